// The seat sub-table code rule: only codes of at most four characters take
// seats, so a split never writes over another table's code, and the seat
// picker takes exactly the table and its seats 1 to 4.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "forms/common/tables/seat_code.h"
#include "platform/text/fit.h"

namespace {

using platform::text::fit;

using forms::common::canTakeSeats;
using forms::common::seatButtonFor;
using forms::common::seatCode;

TEST(SeatCode, SeatCodesOfTablesThatTakeSeats) {
    struct Case {
        std::string_view table;
        int seat;
        std::optional<std::string_view> code;
    };
    const std::array cases{
        Case{"0012", 1, "0012S1"},
        Case{"0012", 4, "0012S4"},
        Case{"12", 3, "12  S3"},
        Case{"0012                ", 2, "0012S2"},
        Case{"0012", 0, std::nullopt},
        Case{"0012", 5, std::nullopt},
        // Longer codes would lose their own characters to the seat mark.
        Case{"MESA10", 1, std::nullopt},
        Case{"00123", 1, std::nullopt},
        Case{"", 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " seat " + std::to_string(c.seat));
        const auto code = seatCode(c.table, c.seat);
        ASSERT_EQ(code.has_value(), c.code.has_value());
        if (code) {
            EXPECT_EQ(*code, fit(*c.code, 20));
        }
        EXPECT_EQ(canTakeSeats(c.table),
                  c.table.find_first_not_of(' ') != std::string_view::npos && c.table.find_last_not_of(' ') < 4);
    }
}

TEST(SeatCode, SeatPickerButtons) {
    struct Case {
        std::string_view table;
        std::string_view record;
        int button;
    };
    const std::array cases{
        Case{"0012", "0012", 5},   Case{"0012", "0012S1", 1}, Case{"0012", "0012S4", 4},   Case{"0012", "0013", 0},
        Case{"0012", "0012S5", 0}, Case{"0012", "0012X1", 0}, Case{"0012", "00123", 0},    Case{"0012", "0012S1X", 0},
        Case{"12", "12  S2", 2},   Case{"12", "12", 5},       Case{"MESA10", "MESA10", 0}, Case{"0012S1", "0012S1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " / " + std::string(c.record));
        EXPECT_EQ(seatButtonFor(fit(c.table, 20), fit(c.record, 20)), c.button);
    }
}

}  // namespace
