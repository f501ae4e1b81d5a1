/*
 * Joins one reading of the desk's sales with a walk of the waiters in code order. The sales come
 * back as two maps keyed by waiter code, one of quantities by product and one of document sums,
 * and each active waiter is looked up in both. The sales must be read before the first line is
 * written, because a failure there abandons the report.
 */
#include "forms/closing/frmRepVentasProdMeson.h"

#include <set>
#include <string>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "forms/common/reports/report_heading.h"
#include "forms/common/reports/report_masks.h"
#include "forms/common/reports/waiter_sales.h"
#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/cajas.h"
#include "records/items/startup.h"
#include "records/mesoneros.h"
#include "records/record.h"

namespace forms::closing {

using common::ReportLine;
using platform::data::Spacing;
using platform::values::Decimal;
using records::Mesoneros;

namespace {

constexpr std::size_t kWaiterSalesRule = 38;

// The label takes columns 3 to 12, the quantity 14 to 22 and the amount 24 to 40.
ReportLine figuresLine(std::string_view label, const Decimal& quantity, const Decimal& amount) {
    return ReportLine()
        .put(3, 12, label)
        .put(14, common::printed(quantity, common::kMaskQuantity9))
        .put(24, common::printed(amount, common::kMaskAmount17));
}

}  // namespace

void FrmRepVentasProdMeson::frmRepVentasProdMeson_Opened() {
    CONSTRUYEREPORTE();
    closeForm();
}

void FrmRepVentasProdMeson::CONSTRUYEREPORTE() {
    const common::ReportHeading heading = common::reportHeading(context());
    const auto& data = context().service<platform::data::DataContext>();
    common::ReportFile report(context(), "VPRODMESON");
    const std::string desk(cajaGlobalExternal_.view());
    // The product comes from the station's desk record in the registry, while the sales are those
    // of the desk in cajaGlobalExternal_; the two desks need not be the same.
    const records::ConstRecordRef<records::Cajas> station(
        context().service<platform::items::Registry>().bind(records::items::kReg07Par).view());
    const std::string single(station.text(records::Cajas::singleProduct));

    common::SalesProblem problem;
    // Fifteen spaces pad the station's short code to the width of a full product code: five
    // characters become 20. The set passed holds this single code.
    const auto sales = common::readDeskSales(data, desk, {single + std::string(15, ' ')}, problem);
    if (!sales) return report.abandon(problem.what);

    common::OpenFile waiters(data, Mesoneros::file);
    Decimal quantity{0, 3};
    Decimal amount{0, 2};
    bool any = false;
    if (waiters.ok()) {
        common::KeyOrder<Mesoneros> all(waiters.file(), "000");
        while (const auto* w = all.next()) {
            // Status 1 leaves the waiter out, before the heading is considered, so the flag any
            // means that at least one active waiter was printed.
            if (w->digit(Mesoneros::status) == 1) continue;
            if (!any) {
                std::string title = "** Ventas Producto x Mesonero:     **";
                // The title shows just the first three characters of the code, placed one space
                // after the colon (offset 31).
                title.replace(31, 3, single.substr(0, 3));
                common::writeDeskHeading(report, heading, title, "Nombre             Cant.    Porcentaje",
                                         kWaiterSalesRule);
                any = true;
            }
            const std::string code(w->code(Mesoneros::waiterCode));
            Decimal waiterQuantity{0, 3};
            // Looked up with find, so a waiter without sales of the product keeps a quantity of
            // zero and still gets his line.
            if (const auto sold = sales->products.find(code); sold != sales->products.end())
                for (const auto& [product, figures] : sold->second) waiterQuantity = waiterQuantity + figures.quantity;
            const auto headers = sales->headers.find(code);
            // This is the service sum of the waiter's documents, not the price of the product
            // sold; no document sums count as 0.00.
            const Decimal waiterAmount = headers == sales->headers.end() ? Decimal{0, 2} : headers->second.service;
            quantity = quantity + waiterQuantity;
            amount = amount + waiterAmount;
            report.write(figuresLine(w->text(Mesoneros::waiterName).substr(0, 10), waiterQuantity, waiterAmount),
                         Spacing::One);
        }
    }
    if (any) {
        report.write(ReportLine().put(3, std::string(40, '-')), Spacing::One);
        // The amount column of the quantity total shows zero, as it always has.
        report.write(ReportLine()
                         .put(3, "Total.....")
                         .put(14, common::printed(quantity, common::kMaskQuantity9))
                         .put(37, "0.00"),
                     Spacing::One);
        // The sum of the service amounts gets a line of its own, in the same amount column as the
        // waiters' lines.
        report.write(ReportLine().put(3, "Porcentaje").put(24, common::printed(amount, common::kMaskAmount17)),
                     Spacing::One);
        report.feed(Spacing::Ten);
        report.feed(Spacing::Ten);
    }
    report.finish();
}

const platform::forms::EventTable<FrmRepVentasProdMeson> FrmRepVentasProdMeson::events = {
    {on::frmRepVentasProdMeson_Opened, &FrmRepVentasProdMeson::frmRepVentasProdMeson_Opened},
};

}  // namespace forms::closing

OSTREL_FORM_PROGRAM(forms::closing::FrmRepVentasProdMeson);
