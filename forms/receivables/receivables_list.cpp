#include "forms/receivables/receivables_list.h"

#include <vector>

#include "forms/receivables/receivables_scripts.h"
#include "platform/forms/control.h"
#include "platform/values/whole_number.h"

namespace forms::receivables {

using platform::values::Decimal;

std::string listDate(std::string_view yyyymmdd) { return scriptDateText(yyyymmdd); }

WalkResult showReceivables(const ListControls& c, const Walk& walk) {
    // Nothing of an earlier customer stays while this one is read, and the
    // rows go on the list only once the whole walk is read: a read that
    // fails ends the procedure in the walk, leaving the list empty.
    c.list.clearItems();
    for (platform::forms::Control* total : {&c.debits, &c.credits, &c.balance}) total->setText("");
    std::vector<ReceivableRow> rows;
    const WalkResult result = walk([&](const ReceivableRow& r) { rows.push_back(r); });
    for (const ReceivableRow& r : rows) {
        const int row = c.list.addItem();
        if (row <= 0) continue;
        c.list.setCellNumber(
            row, 1, Decimal{platform::values::wholeNumber(r.document.substr(0, r.document.find_first_not_of("0123456789"))).value_or(0), 0});
        c.list.setCell(row, 2, r.type);
        c.list.setCell(row, 3, listDate(r.issueDate));
        c.list.setCell(row, 4, listDate(r.dueDate));
        c.list.setCell(row, 5, r.description);
        c.list.setCellNumber(row, r.amount > Decimal{} ? 6 : 7, r.amount);
    }
    c.debits.setNumber(result.totals.debits);
    c.credits.setNumber(result.totals.credits);
    c.balance.setNumber(result.totals.balance());
    c.list.setFocus();
    return result;
}

}  // namespace forms::receivables
