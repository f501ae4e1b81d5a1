// The floor plan's table buttons: captions built from the table's name, the
// waiter's and customer's first words or the block-until moment, the state
// colour when several states meet, and the block check against the clock.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "forms/floor/floor_painter.h"
#include "platform/text/fit.h"

namespace {

using platform::text::fit;

using namespace forms::floor;

// One row of the caption table: the switches and names going in, the exact text and font size
// coming out. `blocked` feeds showBlock, and `occupied` feeds orderTotalNotZero, so an order with
// a zero total counts as false here.
struct CaptionCase {
    const char* name;
    const char* tableName;
    bool occupied;
    bool showWaiter;
    bool showCustomer;
    const char* waiter;
    const char* customer;
    bool blocked;
    const char* caption;
    double fontSize;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class CaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTest, BuildsTheButtonCaption) {
    const CaptionCase& c = GetParam();
    // The names go through fit with the field widths 30, 30 and 50 before the caption is built, so
    // a case can give them without counting blanks.
    const std::string name = fit(c.tableName, 30);
    const std::string waiter = fit(c.waiter, 30);
    const std::string customer = fit(c.customer, 50);
    CaptionFacts facts;
    facts.tableName = name;
    facts.orderTotalNotZero = c.occupied;
    facts.showWaiter = c.showWaiter;
    facts.showCustomer = c.showCustomer;
    facts.waiterName = waiter;
    facts.customerName = customer;
    facts.showBlock = c.blocked;
    // The block moment is the same in every case and shows only where `blocked` is set: 20261215
    // and 18304500 become 15/12/2026 and 18:30, the seconds and hundredths left out.
    facts.blockUntilDate = "20261215";
    facts.blockUntilTime = "18304500";
    const Caption caption = tableCaption(facts);
    EXPECT_EQ(caption.text, c.caption);
    EXPECT_EQ(caption.fontSize, c.fontSize);
}

// A caption line is 20 characters wide and its break takes two of them, so a word of 18 still
// breaks while words of 19 or more run into the next one. The whole caption stops at 50
// characters, breaks counted: 18+2+11+2 leaves 17 for the waiter's 18 letters and nothing for the
// customer. The smaller 8.25 font goes with a customer's word that was due, even when the cut or
// the block text keeps it from being seen.
INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionTest,
    ::testing::Values(
        CaptionCase{"FreeTable", "MESA 12", false, true, true, "JUAN PEREZ", "ANA MARIA", false, "MESA\r\n12", 9.25},
        CaptionCase{"WaiterShown", "MESA 12", true, true, false, "JUAN PEREZ", "ANA MARIA", false, "MESA\r\n12\r\nJUAN",
                    9.25},
        CaptionCase{"CustomerInSmallerFont", "MESA 12", true, true, true, "JUAN PEREZ", "ANA MARIA", false,
                    "MESA\r\n12\r\nJUAN\r\nANA", 8.25},
        // Line 3 stays blank; line 2 still breaks before the customer's word.
        CaptionCase{"CustomerWithoutWaiter", "MESA 12", true, false, true, "JUAN", "ANA", false, "MESA\r\n12\r\nANA",
                    8.25},
        CaptionCase{"BlankCustomerKeepsFont", "MESA 12", true, true, true, "JUAN", "", false, "MESA\r\n12\r\nJUAN",
                    9.25},
        CaptionCase{"ZeroTotalShowsNoNames", "MESA 12", false, true, true, "JUAN", "ANA", false, "MESA\r\n12", 9.25},
        CaptionCase{"OnlyTwoWordsOfTheName", "MESA DE BILLAR", false, false, false, "", "", false, "MESA\r\nDE", 9.25},
        // Line 2 stays blank; the one-word name still breaks before the waiter.
        CaptionCase{"OneWordNameThenWaiter", "BARRA", true, true, false, "JUAN", "", false, "BARRA\r\nJUAN", 9.25},
        CaptionCase{"DoubleBlankGivesEmptySecondWord", "MESA  12", false, false, false, "", "", false, "MESA", 9.25},
        CaptionCase{"LeadingBlankGivesEmptyFirstWord", " MESA 12", false, false, false, "", "", false, "MESA", 9.25},
        CaptionCase{"LongWordCutWithoutBreak", "ABCDEFGHIJKLMNOPQRSTUVWXY 12", false, false, false, "", "", false,
                    "ABCDEFGHIJKLMNOPQRST12", 9.25},
        CaptionCase{"NineteenCharacterWordTakesNoBreak", "ABCDEFGHIJKLMNOPQRS 12", false, false, false, "", "", false,
                    "ABCDEFGHIJKLMNOPQRS12", 9.25},
        CaptionCase{"EighteenCharacterWordBreaks", "ABCDEFGHIJKLMNOPQR 12", false, false, false, "", "", false,
                    "ABCDEFGHIJKLMNOPQR\r\n12", 9.25},
        CaptionCase{"BlockReplacesNames", "MESA 12", true, true, false, "JUAN", "ANA", true,
                    "MESA\r\n12\r\n15/12/2026\r\n18:30", 9.25},
        CaptionCase{"BlockKeepsCustomerFont", "MESA 12", true, true, true, "JUAN", "ANA", true,
                    "MESA\r\n12\r\n15/12/2026\r\n18:30", 8.25},
        CaptionCase{"CutAtFiftyCharacters", "AAAAAAAAAAAAAAAAAA BBBBBBBBBBB", true, true, true, "CCCCCCCCCCCCCCCCCC",
                    "DDDDDDDDDDDDDDDDDD", false, "AAAAAAAAAAAAAAAAAA\r\nBBBBBBBBBBB\r\nCCCCCCCCCCCCCCCCC", 8.25}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The blank that ends the first word sits at the very last of the 30 positions, so the search for
// the word's end has to include that position and then find nothing left for a second word.
TEST(CaptionLines, TheNameAlsoEndsAtItsLastPosition) {
    // A first word ended by the name's 30th character leaves line 2 blank.
    const std::string name = std::string(29, 'X') + " ";
    CaptionFacts facts;
    facts.tableName = name;
    const CaptionLines lines = captionLines(facts);
    // The 29 letters are cut to the line's 20, and a line without a word comes back as 20 blanks,
    // not as an empty string.
    EXPECT_EQ(lines[0], std::string(20, 'X'));
    EXPECT_EQ(lines[1], std::string(20, ' '));
}

// `facts` names only the states that are on, the rest keeping their defaults. `areaYellow` is what
// the table asks of its area's button, apart from the colour of its own.
struct LookCase {
    const char* name;
    StateFacts facts;
    std::uint32_t colour;
    bool enabled;
    bool areaYellow;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class LookTest : public ::testing::TestWithParam<LookCase> {};

// The states are ranked from silver through yellow, blue, green and red to white, and a later one
// replaces the colour of those before it. Only the colour is replaced: the other two results are
// decided on their own.
TEST_P(LookTest, LaterStatesWin) {
    const LookCase& c = GetParam();
    const TableLook look = tableLook(c.facts);
    EXPECT_EQ(look.colour, c.colour);
    EXPECT_EQ(look.enabled, c.enabled);
    EXPECT_EQ(look.areaYellow, c.areaYellow);
}

// Blue needs all three of an occupied table, a printed pre-bill and the desk's switch; with one
// missing the table stays yellow or silver. A button is disabled only when a pending invoice meets
// the settle bar, and it stays so under the white of a block. The area turns yellow for an
// occupied table whatever colour its own button ends with, as GreenOverBlue and WhiteOverRed show.
INSTANTIATE_TEST_SUITE_P(
    Colours, LookTest,
    ::testing::Values(
        LookCase{"Free", {}, floor_colour::kSilver, true, false},
        LookCase{"Occupied", {.occupied = true}, floor_colour::kYellow, true, true},
        LookCase{
            "PreBillWithoutDeskSwitch", {.occupied = true, .preBillPrinted = true}, floor_colour::kYellow, true, true},
        LookCase{"PreBillBlue",
                 {.occupied = true, .preBillPrinted = true, .blueAfterPreBill = true},
                 floor_colour::kBlue,
                 true,
                 true},
        LookCase{"PreBillOnFreeTable",
                 {.preBillPrinted = true, .blueAfterPreBill = true},
                 floor_colour::kSilver,
                 true,
                 false},
        LookCase{"GreenOverBlue",
                 {.occupied = true, .preBillPrinted = true, .blueAfterPreBill = true, .green = true},
                 floor_colour::kGreen,
                 true,
                 true},
        LookCase{"RedOverGreen", {.green = true, .pendingInvoice = true}, floor_colour::kRed, true, false},
        LookCase{"PendingDisabledForSettleBar",
                 {.pendingInvoice = true, .settleBar = true},
                 floor_colour::kRed,
                 false,
                 false},
        LookCase{"SettleBarAloneDisablesNothing", {.settleBar = true}, floor_colour::kSilver, true, false},
        LookCase{"WhiteOverRed",
                 {.occupied = true, .pendingInvoice = true, .settleBar = true, .blocked = true},
                 floor_colour::kWhite,
                 false,
                 true}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The clock side of the comparison; the block's own moment is fixed in the test body, so each row
// is read against 15/12/2026 18:30:45.00.
struct BlockCase {
    const char* name;
    const char* date;
    const char* time;  // TIEMPO-SISTEMA, 10 characters
    bool runOut;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class BlockTest : public ::testing::TestWithParam<BlockCase> {};

// The block holds through its own last hundredth: at 18304500 it has not run out, at 18304501 it
// has.
TEST_P(BlockTest, ComparesToTheHundredth) {
    const BlockCase& c = GetParam();
    EXPECT_EQ(blockRunOut(c.date, c.time, "20261215", "18304500"), c.runOut);
}

// The date decides before the time. DayAfterAtAnyHour has run out although its time 00000000 is
// below 18304500, and DayBefore has not although 23595999 is above it. The two blanks after the
// eight digits must not disturb the comparison.
INSTANTIATE_TEST_SUITE_P(Blocks, BlockTest,
                         ::testing::Values(BlockCase{"SameMoment", "20261215", "18304500  ", false},
                                           BlockCase{"OneHundredthLater", "20261215", "18304501  ", true},
                                           BlockCase{"EarlierThatDay", "20261215", "09000000  ", false},
                                           BlockCase{"DayAfterAtAnyHour", "20261216", "00000000  ", true},
                                           BlockCase{"DayBefore", "20261214", "23595999  ", false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// The notice takes only the first 20 characters of the table's name, so SALA DE BILLAR NUMERO UNO
// loses its last five.
TEST(BlockTexts, DateAndTimeAsShown) {
    EXPECT_EQ(blockDateText("20261215"), "15/12/2026");
    EXPECT_EQ(blockTimeText("18304500"), "18:30");
    EXPECT_EQ(timeExpiredNotice(fit("SALA DE BILLAR NUMERO UNO", 30)), "Tiempo Vencido de: SALA DE BILLAR NUMER");
}

}  // namespace
