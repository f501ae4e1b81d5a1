// The demo cash desks: "01", the main desk, and "02", the bar counter, whose
// fixed-table switch hands every login straight to its fixed table.
#include "records/cajas.h"
#include "records/record.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::startup {

using platform::values::Decimal;
using records::Cajas;

namespace {

Decimal whole(int value) { return Decimal{value, 0}; }

records::Record<Cajas> desk(std::string_view code, std::string_view name) {
    records::Record<Cajas> r;
    // Every switch written as the back office writes it, "0" or "1".
    for (const auto& field : Cajas::fields)
        if (field.kind == records::FieldKind::Digit && field.offset != Cajas::status.offset)
            r.mutableBytes()[field.offset] = '0';
    r.setCode(Cajas::deskCode, code);
    r.setText(Cajas::deskName, name);
    r.move(Cajas::defaultServicePercentage, whole(10));
    r.setCode(Cajas::deskWaiter, kDeskWaiter);
    r.setCode(Cajas::fiscalDesk, "01");
    r.setText(Cajas::defaultCustomerAddress, "CARACAS");
    r.setText(Cajas::drawerPort, "LPT1");
    r.setCode(Cajas::documentPrinter, "001");
    r.move(Cajas::documentSize1, whole(10));
    r.move(Cajas::documentSize2, whole(30));
    r.move(Cajas::documentSize3, whole(10));
    r.move(Cajas::documentCopies, whole(1));
    r.move(Cajas::kitchenTicketSize1, whole(5));
    r.move(Cajas::kitchenTicketSize2, whole(20));
    r.move(Cajas::kitchenTicketSize3, whole(5));
    r.setDigit(Cajas::kitchenTicketDigit, 1);
    r.setCode(Cajas::secondPrinter, "001");
    r.move(Cajas::customerLookupSetting, whole(0));
    r.move(Cajas::preBillNumber, whole(1));
    r.move(Cajas::productLookupSetting, whole(0));
    r.move(Cajas::documentFieldA, whole(0));
    r.move(Cajas::documentFieldB, whole(0));
    r.move(Cajas::fiscalField, whole(0));
    for (const auto* on : {&Cajas::preBillButton, &Cajas::cashDrawer, &Cajas::documentsPrinted,
                           &Cajas::dependentLinesPrinted, &Cajas::kitchenOrdersPrinted,
                           &Cajas::dependentLinesOnKitchenOrders, &Cajas::voidTicketsPrinted,
                           &Cajas::productSalesAtClosing, &Cajas::documentSalesAtClosing, &Cajas::expensesAtClosing,
                           &Cajas::collectedAmountsShown, &Cajas::floorColours, &Cajas::closingDetail,
                           &Cajas::commentProductsOnKitchenOrders})
        r.setDigit(*on, 1);
    return r;
}

}  // namespace

void addCashDesks(const platform::data::DataContext& data) {
    auto main = desk("01", "CAJA PRINCIPAL");
    // Customers: the national registry consulted, a default address, ten in the look-up's first list.
    main.setDigit(Cajas::registryLookup, 1);
    main.setText(Cajas::defaultCustomerAddress, "AV. URDANETA, ESQUINA DE PELOTA, CARACAS");
    main.move(Cajas::customerLookupSetting, whole(10));

    auto counter = desk(kCounterDesk, "CAJA BARRA");
    counter.setDigit(Cajas::fixedTableSwitch, 1);
    counter.setText(Cajas::fixedTable, kCounterTable);

    writeRecords(data, Cajas::file, {std::string(main.bytes()), std::string(counter.bytes())});
}

}  // namespace tools::demo::startup
