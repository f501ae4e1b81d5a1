// The demo cash desks: "01", the main desk, "02", the bar counter, whose
// fixed-table switch hands every login straight to its fixed table, "09",
// the desk whose configuration prints compact documents (no station logs in
// at it), "03", the fiscal desk, whose documents print on the fiscal
// printer 010 of station FISC01 (its status checked first, its fiscal number
// read back, printing asked after payment), and "10", the format of the
// pre-bills that desks 01 and 02 name (a template desk: it issues no
// document). Each prints its documents on its own printer with line counts that
// fit its templates (tools/demo/demo_documents.cpp); desk 01 names desk 01
// for print kind "P" and desk 02 for kind "9". Every desk opens its cash
// drawer after a payment; desk 02 also shows the total to pay on its pole
// display and prints the document it has taken the payment of.
// Desks 04 to 08 are the fiscal desks of the other fiscal printer families,
// one each, issuing their own documents on printers 011 to 015
// (tools/demo/demo_fiscal.cpp): 04 a PP9 and 05 a DT 230, both reading the
// fiscal number back, 06 an EPSON, 07 a BMC and 08 a BEMATECH.
#include "records/cajas.h"
#include "records/record.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::startup {

using platform::values::Decimal;
using records::Cajas;

namespace {

Decimal whole(int value) { return Decimal{value, 0}; }

constexpr std::string_view kPreBillDesk = "10";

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
    r.move(Cajas::headerLines, whole(11));
    r.move(Cajas::linesPerItem, whole(1));
    r.move(Cajas::footerLines, whole(13));
    r.move(Cajas::copies, whole(1));
    r.move(Cajas::kitchenTicketSize1, whole(5));
    r.move(Cajas::kitchenTicketSize2, whole(1));
    r.move(Cajas::kitchenTicketSize3, whole(2));
    r.setDigit(Cajas::kitchenTicketDigit, 1);
    r.setCode(Cajas::closingReportPrinter, "001");
    r.move(Cajas::customerLookupSetting, whole(0));
    r.setCode(Cajas::preBillDesk, code);
    r.move(Cajas::productLookupSetting, whole(0));
    r.setCode(Cajas::deskForKindP, code);
    r.setCode(Cajas::deskForKind9, code);
    r.move(Cajas::fiscalField, whole(0));
    for (const auto* on :
         {&Cajas::preBillButton, &Cajas::cashDrawer, &Cajas::documentsPrinted, &Cajas::dependentLinesPrinted,
          &Cajas::kitchenOrdersPrinted, &Cajas::dependentLinesOnKitchenOrders, &Cajas::voidTicketsPrinted,
          &Cajas::productSalesAtClosing, &Cajas::documentSalesAtClosing, &Cajas::expensesAtClosing,
          &Cajas::collectedAmountsShown, &Cajas::floorColours, &Cajas::closingDetail,
          &Cajas::commentProductsOnKitchenOrders})
        r.setDigit(*on, 1);
    return r;
}

// A desk of its own fiscal printer family: its documents are its own and
// print on `printer` through templates of these sizes.
records::Record<Cajas> familyDesk(std::string_view code, std::string_view name, std::string_view printer, int header,
                                  int perItem, int footer) {
    auto r = desk(code, name);
    r.setCode(Cajas::fiscalDesk, code);
    r.setCode(Cajas::documentPrinter, printer);
    r.move(Cajas::headerLines, whole(header));
    r.move(Cajas::linesPerItem, whole(perItem));
    r.move(Cajas::footerLines, whole(footer));
    r.move(Cajas::fiscalField, whole(20));  // a document on credit
    // Lines carry the products' tax; the document prints once paid.
    r.setDigit(Cajas::vatSwitch, 1);
    r.setDigit(Cajas::printQuestionA, 1);
    return r;
}

}  // namespace

void addCashDesks(const platform::data::DataContext& data) {
    auto main = desk("01", "CAJA PRINCIPAL");
    // Customers: the national registry consulted, a default address, ten in the look-up's first list.
    main.setDigit(Cajas::registryLookup, 1);
    main.setText(Cajas::defaultCustomerAddress, "AV. URDANETA, ESQUINA DE PELOTA, CARACAS");
    main.move(Cajas::customerLookupSetting, whole(10));
    // Weighed products are weighed on the desk's scale, and their quantities
    // show three decimals on screen and on paper.
    main.setDigit(Cajas::scaleReading, 1);
    main.setDigit(Cajas::quantityDecimals, 1);
    // Lines added at this desk carry the products' tax.
    main.setDigit(Cajas::vatSwitch, 1);
    // The whole-order discount is given at this desk.
    main.setDigit(Cajas::discountButton, 1);

    // The sales-by-product report lists what the open tables hold and the
    // plates of the plate products.
    main.setDigit(Cajas::openOrdersSection, 1);
    main.setDigit(Cajas::platesLine, 1);

    // The product-per-waiter report counts the natural juice.
    main.setText(Cajas::singleProduct, "JUG01");
    // The closing report of the desk by table type, by user, with the kitchen
    // counts and the day's logins; expenses come off the computer total.
    for (const auto* on : {&Cajas::tableTypeSummary, &Cajas::salesByUser, &Cajas::userLogInClosing,
                           &Cajas::kitchenOrderNumbersInClosing})
        main.setDigit(*on, 1);

    main.setCode(Cajas::deskForKindP, "01");
    main.setCode(Cajas::deskForKind9, "02");

    auto counter = desk(kCounterDesk, "CAJA BARRA");
    counter.setDigit(Cajas::fixedTableSwitch, 1);
    counter.setText(Cajas::fixedTable, kCounterTable);
    counter.setCode(Cajas::documentPrinter, "002");
    counter.move(Cajas::headerLines, whole(12));
    counter.move(Cajas::linesPerItem, whole(2));
    counter.move(Cajas::footerLines, whole(14));
    counter.setDigit(Cajas::poleDisplay, 1);
    counter.setDigit(Cajas::printQuestionA, 1);
    counter.setCode(Cajas::closingReportPrinter, "002");
    counter.setText(Cajas::singleProduct, "000  ");         // no product-per-waiter report
    counter.setDigit(Cajas::expensesFromDocumentTotal, 1);  // expenses come off the counted cash
    counter.setDigit(Cajas::vatSwitch, 1);                  // lines carry the products' tax

    auto compact = desk("09", "CAJA DOCUMENTO COMPACTO");
    compact.setCode(Cajas::documentPrinter, "002");
    compact.move(Cajas::headerLines, whole(7));
    compact.move(Cajas::linesPerItem, whole(1));
    compact.move(Cajas::footerLines, whole(6));

    auto fiscal = desk("03", "CAJA FISCAL");
    fiscal.setCode(Cajas::fiscalDesk, "03");
    fiscal.setCode(Cajas::documentPrinter, "010");
    fiscal.move(Cajas::headerLines, whole(8));
    fiscal.move(Cajas::linesPerItem, whole(2));
    fiscal.move(Cajas::footerLines, whole(9));
    fiscal.move(Cajas::fiscalField, whole(20));  // the fiscal printer's code for a document on credit
    for (const auto* on : {&Cajas::fiscalOption, &Cajas::fiscalStatusCheck, &Cajas::printQuestionA, &Cajas::vatSwitch})
        fiscal.setDigit(*on, 1);

    auto preBill = desk(kPreBillDesk, "FORMATO PRECUENTA");
    preBill.move(Cajas::headerLines, whole(14));
    preBill.move(Cajas::linesPerItem, whole(2));
    preBill.move(Cajas::footerLines, whole(14));
    preBill.setDigit(Cajas::quantityDecimals, 1);  // desk 01's weighed quantities
    main.setCode(Cajas::preBillDesk, kPreBillDesk);
    counter.setCode(Cajas::preBillDesk, kPreBillDesk);

    // The Bixolon-design desks read the fiscal number back into the header.
    auto pp9 = familyDesk("04", "CAJA FISCAL PP9", "011", 9, 2, 8);
    pp9.setDigit(Cajas::fiscalOption, 1);
    auto dt230 = familyDesk("05", "CAJA FISCAL DT230", "012", 8, 2, 9);
    dt230.setDigit(Cajas::fiscalOption, 1);
    const auto epson = familyDesk("06", "CAJA FISCAL EPSON", "013", 4, 2, 4);
    const auto bmc = familyDesk("07", "CAJA FISCAL BMC", "014", 4, 2, 5);
    const auto bematech = familyDesk("08", "CAJA FISCAL BEMATECH", "015", 3, 2, 3);

    writeRecords(data, Cajas::file,
                 {std::string(main.bytes()), std::string(counter.bytes()), std::string(compact.bytes()),
                  std::string(fiscal.bytes()), std::string(preBill.bytes()), std::string(pp9.bytes()),
                  std::string(dt230.bytes()), std::string(epson.bytes()), std::string(bmc.bytes()),
                  std::string(bematech.bytes())});
}

}  // namespace tools::demo::startup
