// The pickers' table-button caption from the table's 30-character name.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "forms/transfers/destination_plan.h"
#include "platform/text/fit.h"

namespace {

TEST(PlanCaption, WordsAndLineBreaks) {
    struct Case {
        const char* name;
        const char* caption;
    };
    const std::array cases{
        Case{"MESA 1", "MESA\r\n1"},
        Case{"BARRA", "BARRA"},
        Case{"MESA  VIP", "MESAVIP"},          // two blanks: an empty word, no break
        Case{" MESA", "MESA"},                 // a leading blank: an empty first word
        Case{"A B C D E F G", "A\r\nB\r\nC\r\nD\r\nE"},
        Case{"", ""},
        Case{"ABCDEFGHIJKLMNOPQRS T", "ABCDEFGHIJKLMNOPQRS\r\nT"},  // 19 characters: the whole break follows
        Case{"ABCDEFGHIJKLMNOPQRST U", "ABCDEFGHIJKLMNOPQRSTU"},    // 20 characters: no room for a break
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(forms::transfers::planCaption(platform::text::fit(c.name, 30)), c.caption);
    }
}

}  // namespace
