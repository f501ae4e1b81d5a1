// The seat sub-table code rule: only codes of at most four characters take
// seats, so a split never writes over another table's code, and the seat
// picker takes exactly the table and its seats 1 to 4.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "forms/common/tables/seat_code.h"
#include "platform/text/fit.h"
#include "tests/support/case_name.h"

namespace {

using platform::text::fit;

using forms::common::canTakeSeats;
using forms::common::seatButtonFor;
using forms::common::seatCode;

// `code` is written without its trailing blanks; nullopt means that the table and seat give no
// code.
struct SeatCodesCase {
    std::string_view table;
    int seat;
    std::optional<std::string_view> code;
};
// The seat mark goes in positions 5 and 6, so the short code "12" is filled to four characters
// first and gives "12  S3". Blanks after the code do not count towards its length. If longer codes
// were taken, MESA10 and MESA11 would both turn into MESAS1.
const std::array kSeatCodesCases{
    SeatCodesCase{"0012", 1, "0012S1"},
    SeatCodesCase{"0012", 4, "0012S4"},
    SeatCodesCase{"12", 3, "12  S3"},
    SeatCodesCase{"0012                ", 2, "0012S2"},
    SeatCodesCase{"0012", 0, std::nullopt},
    SeatCodesCase{"0012", 5, std::nullopt},
    // Longer codes would lose their own characters to the seat mark.
    SeatCodesCase{"MESA10", 1, std::nullopt},
    SeatCodesCase{"00123", 1, std::nullopt},
    SeatCodesCase{"", 1, std::nullopt},
};

void PrintTo(const SeatCodesCase& c, std::ostream* os) {
    *os << "table " << c.table << (c.table.ends_with(' ') ? " padded" : "") << " seat " << c.seat;
}

class SeatCodes : public ::testing::TestWithParam<SeatCodesCase> {};

TEST_P(SeatCodes, OfTablesThatTakeSeats) {
    const SeatCodesCase& c = GetParam();
    const auto code = seatCode(c.table, c.seat);
    // This has to stop the test on a mismatch, since `c.code` is dereferenced below whenever
    // `code` has a value.
    ASSERT_EQ(code.has_value(), c.code.has_value());
    if (code) {
        EXPECT_EQ(*code, fit(*c.code, 20));
    }
    // The seat number plays no part here: 0012 can take seats even in the cases where seat 0 or 5
    // gives no code. The last filled index is counted from 0, so below 4 means four characters at
    // most.
    EXPECT_EQ(canTakeSeats(c.table),
              c.table.find_first_not_of(' ') != std::string_view::npos && c.table.find_last_not_of(' ') < 4);
}

INSTANTIATE_TEST_SUITE_P(SeatCode, SeatCodes, ::testing::ValuesIn(kSeatCodesCases), ostrel::testing::CaseNamer());

// `button` is 1 to 4 for a seat, 5 for the table's own record and 0 for a record that has no place
// in the picker.
struct SeatPickerButtonsCase {
    std::string_view table;
    std::string_view record;
    int button;
};
// The whole record code has to match: a fifth seat, another letter than S, or one more character
// after the seat gives 0. MESA10 and 0012S1 get 0 even for their own record, as codes that long
// take no seats.
const std::array kSeatPickerButtonsCases{
    SeatPickerButtonsCase{"0012", "0012", 5},     SeatPickerButtonsCase{"0012", "0012S1", 1},
    SeatPickerButtonsCase{"0012", "0012S4", 4},   SeatPickerButtonsCase{"0012", "0013", 0},
    SeatPickerButtonsCase{"0012", "0012S5", 0},   SeatPickerButtonsCase{"0012", "0012X1", 0},
    SeatPickerButtonsCase{"0012", "00123", 0},    SeatPickerButtonsCase{"0012", "0012S1X", 0},
    SeatPickerButtonsCase{"12", "12  S2", 2},     SeatPickerButtonsCase{"12", "12", 5},
    SeatPickerButtonsCase{"MESA10", "MESA10", 0}, SeatPickerButtonsCase{"0012S1", "0012S1", 0},
};

void PrintTo(const SeatPickerButtonsCase& c, std::ostream* os) { *os << "table " << c.table << " record " << c.record; }

class SeatPickerButtons : public ::testing::TestWithParam<SeatPickerButtonsCase> {};

// Both codes are filled to 20 characters first, so the match must see past the blanks at the end.
TEST_P(SeatPickerButtons, FollowTheRecord) {
    const SeatPickerButtonsCase& c = GetParam();
    EXPECT_EQ(seatButtonFor(fit(c.table, 20), fit(c.record, 20)), c.button);
}

INSTANTIATE_TEST_SUITE_P(SeatCode, SeatPickerButtons, ::testing::ValuesIn(kSeatPickerButtonsCases),
                         ostrel::testing::CaseNamer());

}  // namespace
