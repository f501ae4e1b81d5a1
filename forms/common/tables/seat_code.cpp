/*
 * Builds and reads seat codes by character position. One test of which codes may be split guards
 * the building, and blank-tolerant helpers let short and padded codes be treated alike.
 */
#include "forms/common/tables/seat_code.h"

#include "platform/text/fit.h"
#include "records/mesas.h"

namespace forms::common {
namespace {

using records::Mesas;

// Positions inside the 20-character code (the record offsets less the status byte).
constexpr std::size_t kMarkAt = Mesas::seatMarkOffset - Mesas::tableCode.offset;
constexpr std::size_t kDigitAt = Mesas::seatDigitOffset - Mesas::tableCode.offset;
constexpr std::size_t kCodeLength = Mesas::tableCode.length;
constexpr std::size_t kSplitLength = Mesas::maxSplitCodeLength;

// Positions past the end read as blanks, so "0012" equals its padded form.
char at(std::string_view code, std::size_t i) { return i < code.size() ? code[i] : ' '; }

bool blankFrom(std::string_view code, std::size_t from) {
    for (std::size_t i = from; i < code.size() && i < kCodeLength; ++i)
        if (code[i] != ' ') return false;
    return true;
}

}  // namespace

bool canTakeSeats(std::string_view tableCode) { return !blankFrom(tableCode, 0) && blankFrom(tableCode, kSplitLength); }

std::optional<std::string> seatCode(std::string_view tableCode, int seat) {
    // The range check also keeps the seat to one digit, as the character arithmetic below needs.
    if (!canTakeSeats(tableCode) || seat < 1 || seat > Mesas::maxSeats) return std::nullopt;
    std::string code = platform::text::fit(tableCode, kCodeLength);
    code[kMarkAt] = Mesas::seatMark;
    code[kDigitAt] = static_cast<char>('0' + seat);
    return code;
}

bool isSeatCode(std::string_view code) { return at(code, kMarkAt) == Mesas::seatMark; }

int seatNumber(std::string_view code) {
    if (!isSeatCode(code)) return 0;
    const char digit = at(code, kDigitAt);
    // A marked code with another character here, such as "0012S9", is still a seat code to
    // isSeatCode but has number 0.
    if (digit < '1' || digit > '0' + Mesas::maxSeats) return 0;
    return digit - '0';
}

// For table "0012", the record "0012" gives 5, "0012S3" gives 3, and "0013S3" or "0012S3X" gives
// 0.
int seatButtonFor(std::string_view tableCode, std::string_view recordCode) {
    if (!blankFrom(tableCode, kSplitLength)) return 0;
    for (std::size_t i = 0; i < kSplitLength; ++i)
        if (at(tableCode, i) != at(recordCode, i)) return 0;
    if (blankFrom(recordCode, kSplitLength)) return kOriginalTableButton;
    // A seat sub-table is blank beyond its seat digit.
    if (!blankFrom(recordCode, kDigitAt + 1)) return 0;
    return seatNumber(recordCode);
}

}  // namespace forms::common
