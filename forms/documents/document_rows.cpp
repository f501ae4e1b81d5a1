// The rows and filters of the document browsers; see document_rows.h.
#include "forms/documents/document_rows.h"

#include <cctype>

#include "forms/common/sales/foreign_amounts.h"
#include "platform/text/fit.h"
#include "platform/values/date.h"
#include "records/payment_row.h"
#include "platform/values/whole_number.h"

namespace forms::documents {

namespace {

using records::FacturasT;
using records::PaymentRow;

// False for an empty string as well as for any other character. The cast matters: isdigit is
// undefined for negative values, and an accented letter is one where char is signed.
bool allDigits(std::string_view s) {
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return !s.empty();
}

// The slot a payment type writes: its place in the 17 characters and its text.
struct Slot {
    std::size_t at;
    std::string_view text;
};

// The first five types each own three characters, at 0, 3, 6, 9 and 12. Type 6 and the two
// currencies share the last two, at 15, so the later payment row shows there. A type not listed
// gives nothing and documentRow skips its row.
std::optional<Slot> slotOf(int type) {
    switch (type) {
        case 1: return Slot{0, "EF/"};
        case 2: return Slot{3, "CH/"};
        case 3: return Slot{6, "TD/"};
        case 4: return Slot{9, "TC/"};
        case 5: return Slot{12, "BA/"};
        case 6: return Slot{15, "OT"};
        case PaymentRow::currency1: return Slot{15, "D1"};
        case PaymentRow::currency2: return Slot{15, "D2"};
        default: return std::nullopt;
    }
}

}  // namespace

DocumentRow documentRow(const records::ConstRecordRef<FacturasT>& header, Decimal conversionAddend) {
    DocumentRow row;
    row.number = Decimal{platform::values::wholeNumber(header.code(FacturasT::documentNumber)).value_or(0), 0};
    // The field starts with the date as YYYYMMDD, the same eight characters
    // DocumentFilter::matches compares.
    row.date = platform::values::dateToDisplay(header.text(FacturasT::dateAndId).substr(0, 8),
                                               platform::values::DateParts::AsStored);
    row.table = std::string(header.text(FacturasT::tableCode));
    const Decimal waiter = header.number(FacturasT::waiterCode);
    if (waiter > Decimal{}) row.waiter = waiter;
    row.total = platform::values::abs(header.number(FacturasT::total));
    row.status = std::string(header.text(FacturasT::status));
    row.fiscal = std::string(header.text(FacturasT::fiscalNumber));
    // With nothing received the row ends here: paid stays false and the payment cells stay empty.
    if (platform::values::isZero(header.number(FacturasT::amountReceived))) return row;

    row.paid = true;
    // Seventeen blanks first, so each replace swaps equal lengths and the columns keep their
    // places: types 1 and 4 give "EF/", six blanks, "TC/", five blanks.
    row.paymentKinds.assign(17, ' ');
    const Decimal factor1 = header.number(FacturasT::referenceValue);
    const Decimal factor2 = header.number(FacturasT::currency2Factor);
    for (int n = 1; n <= FacturasT::paymentRows; ++n) {
        const auto rowFields = FacturasT::paymentRow(n);
        const Decimal amount = header.number(rowFields.amountPaid);
        if (platform::values::isZero(amount)) continue;
        const int type = header.digit(rowFields.type);
        const auto slot = slotOf(type);
        if (!slot) continue;
        row.paymentKinds.replace(slot->at, slot->text.size(), slot->text);
        if (type != PaymentRow::currency1 && type != PaymentRow::currency2) continue;
        const bool first = type == PaymentRow::currency1;
        // One currency is converted per call, the other amount passed as zero, so a row fills only
        // its own DIVISA.
        const auto foreign = common::foreignAmounts(first ? amount : Decimal{}, first ? Decimal{} : amount, factor1,
                                                    factor2, conversionAddend);
        // The kind's text is already in its slot by now; only the converted amount is left out,
        // and the remaining rows are still read.
        if (!foreign) {
            row.zeroFactor = true;
            continue;
        }
        if (first) row.currency1 = platform::values::abs(foreign->d1);
        else row.currency2 = platform::values::abs(foreign->d2);
    }
    const std::string_view time = header.text(FacturasT::documentTime);
    row.time = std::string(time.substr(0, 2)) + ":" + std::string(time.substr(2, 2));
    return row;
}

// Both accepted forms give the same text: "05/03/2024" and "05032024" become "20240305".
std::optional<std::string> dateOfBox(std::string_view text) {
    std::string day, month, year;
    if (text.size() == 10 && text[2] == '/' && text[5] == '/') {
        day = text.substr(0, 2);
        month = text.substr(3, 2);
        year = text.substr(6, 4);
    } else if (text.size() == 8) {
        day = text.substr(0, 2);
        month = text.substr(2, 2);
        year = text.substr(4, 4);
    } else {
        return std::nullopt;
    }
    // Length alone lets "5/3/2024" through as eight characters; its day would be "5/", which is
    // refused here.
    if (!allDigits(day) || !allDigits(month) || !allDigits(year)) return std::nullopt;
    const auto d = platform::values::wholeNumber(day).value_or(0), m = platform::values::wholeNumber(month).value_or(0);
    if (d < 1 || d > 31 || m < 1 || m > 12) return std::nullopt;
    return year + month + day;
}

DocumentFilter documentFilter(std::string_view dateBox, std::string_view tableBox, std::string_view waiterBox,
                              Decimal waiterNumber) {
    DocumentFilter filter;
    // Trailing blanks go first, since dateOfBox tells its two forms apart by exact length.
    const std::string_view date = platform::text::trimRight(dateBox);
    if (!platform::text::isBlank(date)) {
        filter.date = dateOfBox(date);
        // Text that gives no date is kept apart from an empty box: the first matches no document,
        // the second filters nothing.
        filter.dateUnreadable = !filter.date;
    }
    if (!platform::text::isBlank(tableBox)) filter.table = std::string(platform::text::trimRight(tableBox));
    // The text decides whether to filter, the number what to look for, so a typed zero still
    // filters.
    if (!platform::text::isBlank(waiterBox)) filter.waiter = waiterNumber;
    return filter;
}

bool DocumentFilter::matches(const records::ConstRecordRef<FacturasT>& header) const {
    if (dateUnreadable) return false;
    if (date && header.text(FacturasT::dateAndId).substr(0, 8) != *date) return false;
    if (table) {
        // The whole text equals the code followed by blanks: exact over 20.
        const auto width = static_cast<std::size_t>(FacturasT::tableCode.length);
        if (table->size() > width || platform::text::fit(*table, width) != header.text(FacturasT::tableCode))
            return false;
    }
    if (waiter && !(header.number(FacturasT::waiterCode) == *waiter)) return false;
    return true;
}

std::string documentIdOf(std::string_view desk, Decimal number) {
    // The remainder keeps at most eight digits, so the padding count below cannot go below zero.
    // Desk "01" and number 123 give "0100000123"; a negative number gives the same id as its
    // absolute value.
    std::string digits = std::to_string(platform::values::wholePart(platform::values::abs(number)) % 100000000);
    return std::string(desk) + std::string(8 - digits.size(), '0') + digits;
}

}  // namespace forms::documents
