#include "forms/receivables/receivables_list.h"

#include "forms/common/file_problem.h"
#include "forms/common/message_title.h"
#include "forms/receivables/receivables_scripts.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/text/cp1252.h"
#include "records/cuentasporcobrar.h"
#include "platform/values/whole_number.h"

namespace forms::receivables {

using platform::values::Decimal;

std::string listDate(std::string_view yyyymmdd) { return scriptDateText(yyyymmdd); }

WalkResult showReceivables(platform::forms::Form& form, const ListControls& c, const Walk& walk) {
    c.list.clearItems();
    WalkResult result = walk([&](const ReceivableRow& r) {
        const int row = c.list.addItem();
        if (row <= 0) return;
        c.list.setCellNumber(
            row, 1, Decimal{platform::values::wholeNumber(r.document.substr(0, r.document.find_first_not_of("0123456789"))).value_or(0), 0});
        c.list.setCell(row, 2, r.type);
        c.list.setCell(row, 3, listDate(r.issueDate));
        c.list.setCell(row, 4, listDate(r.dueDate));
        c.list.setCell(row, 5, r.description);
        c.list.setCellNumber(row, r.amount > Decimal{} ? 6 : 7, r.amount);
    });
    if (result.unreadable()) {
        c.list.clearItems();
        result.totals = {};
        form.showFailure(
            platform::text::cp(common::readProblemMessage(records::CuentasPorCobrar::file, result.outcome)),
            common::kMessageTitle, platform::forms::kStyleStop);
    }
    c.debits.setNumber(result.totals.debits);
    c.credits.setNumber(result.totals.credits);
    c.balance.setNumber(result.totals.balance());
    c.list.setFocus();
    return result;
}

}  // namespace forms::receivables
