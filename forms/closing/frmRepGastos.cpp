/*
 * Lists one desk's expenses in a single keyed walk and adds them up while printing. The walk
 * starts at the lowest key of the desk and ends at the first record of another desk. The heading
 * waits for the first expense, and the same flag later decides whether a total and the closing
 * feeds are written.
 */
#include "forms/closing/frmRepGastos.h"

#include <string>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "forms/common/reports/report_heading.h"
#include "forms/common/reports/report_masks.h"
#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
#include "records/gastos.h"

namespace forms::closing {

using common::ReportLine;
using platform::data::Spacing;
using platform::values::Decimal;
using records::Gastos;

namespace {

constexpr std::size_t kExpensesRule = 38;

// Concept or total, the amount's magnitude and, at 40, its sign.
ReportLine expenseAmountLine(std::string_view text, std::size_t textWidth, const Decimal& amount) {
    // textWidth counts columns from column 3: 22 covers 3 to 24, 11 covers 3 to 13. The sign is
    // printed apart, right after the 14 columns of the amount (26 to 39).
    return ReportLine()
        .put(3, 2 + textWidth, text)
        .put(26, common::printed(amount, common::kMaskAmount14))
        .put(40, common::printedSign(amount, common::kMaskAmount14));
}

}  // namespace

void FrmRepGastos::frmRepGastos_Opened() {
    CONSTRUYEREPORTE();
    closeForm();
}

void FrmRepGastos::CONSTRUYEREPORTE() {
    const common::ReportHeading heading = common::reportHeading(context());
    common::ReportFile report(context(), "GASTOS");
    common::OpenFile file(context().service<platform::data::DataContext>(), Gastos::file);
    const std::string desk(cajaGlobalExternal_.view());
    Decimal total{0, 2};
    bool any = false;
    if (file.ok()) {
        // Desk "03" starts at key "0300000000". Keys begin with the desk code, so its expenses lie
        // together and the loop can break, not skip, at another desk.
        common::KeyOrder<Gastos> expenses(file.file(), desk + "00000000");
        while (const auto* expense = expenses.next()) {
            if (expense->text(Gastos::expenseKey).substr(0, Gastos::deskCodeLength) != desk) break;
            if (!any) {
                std::string title = "** Reporte de Gastos Caja:     **";
                // Offset 26 is the place just after "Caja:"; a two-character desk replaces two of
                // the five spaces and keeps the title's length.
                title.replace(26, 2, desk);
                common::writeDeskHeading(report, heading, title, std::string("Concepto").append(25, ' ') + "Monto",
                                         kExpensesRule);
                any = true;
            }
            const Decimal amount = expense->number(Gastos::amount);
            total = total + amount;
            report.write(expenseAmountLine(expense->text(Gastos::description), 22, amount), Spacing::One);
        }
    }
    if (any) {
        report.write(ReportLine().put(3, std::string(kExpensesRule, '-')), Spacing::One);
        report.write(expenseAmountLine("Total.....:", 11, total), Spacing::One);
        report.feed(Spacing::Ten);
        report.feed(Spacing::Ten);
    }
    report.finish();
}

const platform::forms::EventTable<FrmRepGastos> FrmRepGastos::events = {
    {on::frmRepGastos_Opened, &FrmRepGastos::frmRepGastos_Opened},
};

}  // namespace forms::closing

OSTREL_FORM_PROGRAM(forms::closing::FrmRepGastos);
