// The pickers' table-button caption from the table's 30-character name.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "forms/transfers/destination_plan.h"
#include "platform/text/fit.h"
#include "tests/support/case_name.h"

namespace {

struct PlanCaptionsCase {
    const char* name;
    const char* caption;
};
const std::array kPlanCaptionsCases{
    PlanCaptionsCase{"MESA 1", "MESA\r\n1"},
    PlanCaptionsCase{"BARRA", "BARRA"},
    PlanCaptionsCase{"MESA  VIP", "MESAVIP"},  // two blanks: an empty word, no break
    PlanCaptionsCase{" MESA", "MESA"},         // a leading blank: an empty first word
    PlanCaptionsCase{"A B C D E F G", "A\r\nB\r\nC\r\nD\r\nE"},
    PlanCaptionsCase{"", ""},
    PlanCaptionsCase{"ABCDEFGHIJKLMNOPQRS T", "ABCDEFGHIJKLMNOPQRS\r\nT"},  // 19 characters: the whole break follows
    PlanCaptionsCase{"ABCDEFGHIJKLMNOPQRST U", "ABCDEFGHIJKLMNOPQRSTU"},    // 20 characters: no room for a break
};

void PrintTo(const PlanCaptionsCase& c, std::ostream* os) { *os << ostrel::testing::blanksSaid(c.name); }

class PlanCaptions : public ::testing::TestWithParam<PlanCaptionsCase> {};

TEST_P(PlanCaptions, WordsAndLineBreaks) {
    const PlanCaptionsCase& c = GetParam();
    EXPECT_EQ(forms::transfers::planCaption(platform::text::fit(c.name, 30)), c.caption);
}

INSTANTIATE_TEST_SUITE_P(PlanCaption, PlanCaptions, ::testing::ValuesIn(kPlanCaptionsCases),
                         ostrel::testing::CaseNamer());

}  // namespace
