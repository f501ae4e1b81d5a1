/*
 * Prints a block of products for each active waiter who sold something, followed by the sums of
 * his documents. Product names and codes are loaded first, since the codes are what the sales
 * reading is asked for and the names label its results. The waiters are then walked in code order
 * and matched to the sales by waiter code. Headings and blocks are opened late, when the first
 * line that needs them is due.
 */
#include "forms/closing/frmRepVentasProdsMesons.h"

#include <map>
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
#include "records/empresas.h"
#include "records/items/startup.h"
#include "records/mesoneros.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::closing {

using common::ReportLine;
using platform::data::Spacing;
using platform::values::Decimal;
using records::Mesoneros;
using records::Productos;

namespace {

constexpr std::size_t kWaitersSalesRule = 40;

// Without a quantity, columns 16 to 24 stay blank; the lines for service, tax and total use this.
// The amount starts at column 26 in either case.
ReportLine waitersFiguresLine(std::string_view label, const std::optional<Decimal>& quantity, const Decimal& amount) {
    ReportLine line;
    line.put(3, 14, label);
    if (quantity) line.put(16, common::printed(*quantity, common::kMaskQuantity9));
    return line.put(26, common::printed(amount, common::kMaskAmount17));
}

}  // namespace

void FrmRepVentasProdsMesons::frmRepVentasProdsMesons_Opened() {
    CONSTRUYEREPORTE();
    closeForm();
}

// One read of each file: the product names, the desk's sales by waiter and
// product, then the waiters in code order.
void FrmRepVentasProdsMesons::CONSTRUYEREPORTE() {
    const common::ReportHeading heading = common::reportHeading(context());
    const auto& data = context().service<platform::data::DataContext>();
    common::ReportFile report(context(), "VPRODSMESONS");
    const std::string desk(cajaGlobalExternal_.view());

    // Names and codes are filled from the same records in the same loop. The name lookup further
    // down dereferences its result unchecked and relies on this: a code asked for must have a name
    // here.
    std::map<std::string, std::string, std::less<>> names;  // product code -> name
    std::set<std::string, std::less<>> codes;
    {
        // The block limits the product file's use to this one pass, before the sales are read.
        common::OpenFile products(data, Productos::file);
        if (products.ok()) {
            // Twenty spaces sort before any code made of letters or digits, so the walk begins at
            // the first product.
            common::KeyOrder<Productos> all(products.file(), std::string(20, ' '));
            while (const auto* p = all.next()) {
                codes.emplace(p->text(Productos::productCode));
                // Twelve characters are what the label columns 3 to 14 hold.
                names.emplace(p->text(Productos::productCode), p->text(Productos::productName).substr(0, 12));
            }
        }
    }
    common::SalesProblem problem;
    const auto sales = common::readDeskSales(data, desk, codes, problem);
    // Nothing has been written yet at this point, so the abandoned report holds no partial
    // content.
    if (!sales) return report.abandon(problem.what);

    const records::ConstRecordRef<records::Empresas> company(
        context().service<platform::items::Registry>().bind(records::items::kRegEmpPar).view());
    // When the company's switch is 1, each product takes two lines: its full code, then its name
    // and figures.
    const bool codeLines = company.digit(records::Empresas::productCodesInSalesReports) == 1;
    common::OpenFile waiters(data, Mesoneros::file);
    // Two separate facts: heading8 is set by the first active waiter, anyProduct by the first
    // block printed. Active waiters without sales therefore give a report with just the heading
    // and no closing feed.
    bool heading8 = false;
    bool anyProduct = false;
    if (waiters.ok()) {
        common::KeyOrder<Mesoneros> all(waiters.file(), "000");
        while (const auto* w = all.next()) {
            if (w->digit(Mesoneros::status) == 1) continue;
            if (!heading8) {
                common::writeDeskHeading(report, heading, "** Ventas Productos x Mesoneros  **",
                                         "Nombre             Cant.           Monto", kWaitersSalesRule);
                heading8 = true;
            }
            const std::string code(w->code(Mesoneros::waiterCode));
            const auto sold = sales->products.find(code);
            // A waiter without products is passed over here even if his documents have sums.
            if (sold == sales->products.end()) continue;
            Decimal waiterQuantity{0, 3};
            bool block = false;
            for (const auto& [product, figures] : sold->second) {
                waiterQuantity = waiterQuantity + figures.quantity;
                // A zero quantity gets no line; it was already added above, which leaves the sum
                // unchanged.
                if (platform::values::isZero(figures.quantity)) continue;
                // The waiter's code and name wait for his first non-zero product, so a waiter
                // whose quantities are all zero leaves no empty block.
                if (!block) {
                    report.feed(Spacing::One);
                    report.write(ReportLine().put(3, code).put(8, 37, w->text(Mesoneros::waiterName)), Spacing::One);
                    block = true;
                }
                if (codeLines) report.write(ReportLine().put(3, product), Spacing::One);
                report.write(waitersFiguresLine(names.find(product)->second, figures.quantity, figures.amount),
                             Spacing::One);
            }
            if (!block) continue;
            anyProduct = true;
            const auto found = sales->headers.find(code);
            // A waiter with products but no document sums prints his totals from a default
            // WaiterHeaderSums.
            const common::WaiterHeaderSums sums = found == sales->headers.end() ? common::WaiterHeaderSums{}
                                                                                 : found->second;
            report.write(ReportLine().put(3, std::string(kWaitersSalesRule, '-')), Spacing::One);
            // The quantity is the sum of the lines above, but the subtotal comes from the document
            // headers. The product amounts are not added up here, so the two need not agree.
            report.write(waitersFiguresLine("Cant. - Subt", waiterQuantity, sums.subtotal), Spacing::One);
            report.write(waitersFiguresLine("Porcentaje..", std::nullopt, sums.service), Spacing::One);
            report.write(waitersFiguresLine("Iva.........", std::nullopt, sums.tax), Spacing::One);
            report.write(waitersFiguresLine("Total.......", std::nullopt, sums.total), Spacing::One);
            report.feed(Spacing::One);
        }
    }
    if (anyProduct) report.feed(Spacing::Ten);
    report.finish();
}

const platform::forms::EventTable<FrmRepVentasProdsMesons> FrmRepVentasProdsMesons::events = {
    {on::frmRepVentasProdsMesons_Opened, &FrmRepVentasProdsMesons::frmRepVentasProdsMesons_Opened},
};

}  // namespace forms::closing

OSTREL_FORM_PROGRAM(forms::closing::FrmRepVentasProdsMesons);
