// The groups page: the caption rule as a table of names, and the page over a
// real GRUPOS file (deactivated, hidden and other desks' groups left out,
// the twenty lowest codes of what remains).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "forms/order/group_page.h"
#include "platform/data/indexed_file.h"
#include "records/grupos.h"
#include "records/record.h"
#include "tests/support/case_name.h"
#include "tests/support/data_context.h"
#include "tests/support/temp_workdir.h"

namespace {

using forms::order::buttonCaption;
using records::Grupos;

struct CaptionCase {
    const char* name;
    const char* caption;
};

const CaptionCase kGroupPageCaptionsCases[] = {
    {"CAFE CON LECHE", "CAFE\r\nCON\r\nLECHE"},
    {"PASTAS Y PIZZAS", "PASTAS\r\nY\r\nPIZZAS"},
    {"BEBIDAS", "BEBIDAS"},
    {"ABCDEFGHIJKLMNOPQRS X", "ABCDEFGHIJKLMNOPQRSX"},    // 19 characters: no break
    {"ABCDEFGHIJKLMNOPQR X", "ABCDEFGHIJKLMNOPQR\r\nX"},  // 18: a break
    {"A  B", "AB"},                                       // two blanks give an empty word: no break on either side
    {"UNO DOS TRES CUATRO CINCO SEIS", "UNO\r\nDOS\r\nTRES\r\nCUATRO\r\nCINCO"},
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class GroupPageCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(GroupPageCaptions, CaptionsBreakAfterShortWordsOnly) {
    const CaptionCase& c = GetParam();
    std::string name(c.name);
    name.resize(30, ' ');
    EXPECT_EQ(buttonCaption(name, 30), c.caption) << c.name;
}

INSTANTIATE_TEST_SUITE_P(GroupPage, GroupPageCaptions, ::testing::ValuesIn(kGroupPageCaptionsCases),
                         ostrel::testing::CaseNamer());

TEST(GroupPage, TwentyLowestCodesOfTheGroupsForThisDesk) {
    ostrel::testing::TempWorkdir dir;
    const auto data = ostrel::testing::dataContext(dir);
    platform::data::IndexedFile file(data, Grupos::file);
    ASSERT_TRUE(file.open(platform::data::OpenMode::Create).ok());
    // Written from the highest code down: the key, not the writing, orders them.
    for (int code = 30; code >= 1; --code) {
        records::Record<Grupos> g;
        char text[12];
        std::snprintf(text, sizeof text, "%010d", code);
        g.setText(Grupos::groupCode, text);
        g.setText(Grupos::groupName, "GRUPO " + std::to_string(code));
        g.setDigit(Grupos::status, code == 2 ? 1 : 0);  // deactivated
        g.setDigit(Grupos::hidden, code == 3 ? 1 : 0);  // off the grid
        const std::string_view desk = code == 4 ? "02" : code == 5 ? "01" : code == 6 ? "  " : "00";
        std::copy(desk.begin(), desk.end(), g.mutableBytes().begin() + Grupos::desk.offset);
        g.setDigit(Grupos::stayFlag, code == 7 ? 1 : 0);
        file.setRecord(g.bytes());
        ASSERT_TRUE(file.write().ok());
    }
    EXPECT_TRUE(file.close().ok());
    const auto page = forms::order::groupPage(data, "01");
    ASSERT_EQ(page.size(), 20u);
    EXPECT_EQ(page.front().code, "0000000001");
    EXPECT_EQ(page[1].code, "0000000005");  // 2, 3 and desk 02's 4 left out; desk 01's 5 kept
    EXPECT_EQ(page[2].code, "0000000006");  // a blank desk is every desk
    EXPECT_EQ(page[3].stay, 1);
    EXPECT_EQ(page.back().code, "0000000023");
    EXPECT_EQ(page.front().caption, "GRUPO\r\n1");
}

}  // namespace
