// The fiscal core's tables: item commands by price digit offset, tax markers
// of both document kinds, the relay's lines and its fiscal station's name,
// the cut commands of every model and the cut printer's look-up.
#include <gtest/gtest.h>

#include <ostream>

#include "forms/common/fiscal/fiscal_cuts.h"
#include "forms/common/fiscal/fiscal_relay.h"
#include "forms/common/fiscal/fiscal_values.h"
#include "platform/data/indexed_file.h"
#include "records/impresoras.h"
#include "records/tasasiva.h"
#include "tests/support/case_name.h"
#include "tests/support/data_context.h"

namespace {

using forms::common::Cut;
using platform::values::Decimal;

// The expected text is 19 characters: the marker, ten price digits and eight quantity digits. The
// rows behave as if the price were thirteen digits ending in the cents, with ten taken from the
// 1-based offset. For 150.50, offset 4 gives 0000015050, offset 3 drops the last digit and gives
// 0000001505, and offset 2 drops both cents and gives 0000000150.
struct PriceDigitsCase {
    int offset;
    std::int64_t cents;
    const char* command;  // marker + price + quantity, or "" when it does not fit
};

// Each lower offset makes room for one more leading digit: 100,000,000.00 is refused at offset 4,
// while at offset 3 the limit is ten times higher. Digits lost on the right are no reason to
// refuse, so 0.10 at offset 2 yields a price of zeros.
const PriceDigitsCase kFiscalItemPriceDigitsCases[] = {
    {4, 15050, "!000001505000002000"},
    {3, 15050, "!000000150500002000"},
    {2, 15050, "!000000015000002000"},
    {4, 9999999999, "!999999999900002000"},
    {4, 10000000000, ""},  // 100,000,000.00: a non-zero digit before the offset
    {3, 99999999999, "!999999999900002000"},
    {3, 100000000000, ""},
    {2, 10, "!000000000000002000"},
};

void PrintTo(const PriceDigitsCase& c, std::ostream* os) { *os << "offset " << c.offset << " cents " << c.cents; }

class FiscalItemPriceDigits : public ::testing::TestWithParam<PriceDigitsCase> {};

// The quantity is 2.000 with three decimals, hence 00002000. The description is longer than 35
// characters, so the case also covers its cut: 19 and 35 make the 54 characters of the whole
// command.
TEST_P(FiscalItemPriceDigits, PriceDigitsFromTheOffsetQuantityAndDescription) {
    const std::string description = "HAMBURGUESA CLASICA CON PAPAS FRITAS Y REFRESCO";
    const PriceDigitsCase& c = GetParam();
    const auto command = forms::common::itemCommand('!', Decimal{c.cents, 2}, Decimal{2000, 3}, description, c.offset);
    // An empty expected text stands for no command at all, so the case ends here and the optional
    // is never dereferenced.
    if (std::string_view(c.command).empty()) {
        EXPECT_FALSE(command) << c.cents;
        return;
    }
    ASSERT_TRUE(command);
    EXPECT_EQ(command->size(), 54u);
    EXPECT_EQ(command->substr(0, 19), c.command) << c.offset << " " << c.cents;
    EXPECT_EQ(command->substr(19), description.substr(0, 35));
}

INSTANTIATE_TEST_SUITE_P(FiscalItemCommand, FiscalItemPriceDigits, ::testing::ValuesIn(kFiscalItemPriceDigitsCases),
                         ostrel::testing::CaseNamer());

// These results are the offsets that itemCommand takes: 11 gives 3, 12 gives 2, and a blank value
// gives 4, which keeps both cents.
TEST(FiscalItemCommand, PriceDigitsFromTheOffsetQuantityAndDescription) {
    const std::string description = "HAMBURGUESA CLASICA CON PAPAS FRITAS Y REFRESCO";
    EXPECT_EQ(forms::common::priceDigitOffset("11"), 3);
    EXPECT_EQ(forms::common::priceDigitOffset("12"), 2);
    EXPECT_EQ(forms::common::priceDigitOffset("  "), 4);
}

// Rates are in hundredths, so 1600 is 16.00 percent.
struct TaxMarkerCase {
    std::int64_t rate;
    char invoice, credit;
};

// The marker follows the field where the rate is found, not its size. In the record set up by the
// test, 16.00 is rate1 and gives ! or 1, 8.00 is rate2 and gives # or 3, and 31.00 is rate3 and
// gives the double quote or 2. Zero has its own pair without being in any of the three fields.
const TaxMarkerCase kFiscalItemTaxMarkersCases[] = {{1600, '!', '1'}, {0, ' ', '0'}, {3100, '"', '2'}, {800, '#', '3'}};

void PrintTo(const TaxMarkerCase& c, std::ostream* os) { *os << "rate " << c.rate; }

class FiscalItemTaxMarkers : public ::testing::TestWithParam<TaxMarkerCase> {};

TEST_P(FiscalItemTaxMarkers, TaxMarkerByRateForInvoicesAndCreditNotes) {
    // The three rates must stay different and match the case table, or a case would pick another
    // field's marker.
    records::Record<records::Tasasiva> rates;
    rates.move(records::Tasasiva::rate1, Decimal{1600, 2});
    rates.move(records::Tasasiva::rate2, Decimal{800, 2});
    rates.move(records::Tasasiva::rate3, Decimal{3100, 2});
    const TaxMarkerCase& c = GetParam();
    EXPECT_EQ(forms::common::taxMarker(Decimal{c.rate, 2}, rates.bytes(), false), c.invoice) << c.rate;
    EXPECT_EQ(forms::common::taxMarker(Decimal{c.rate, 2}, rates.bytes(), true), c.credit) << c.rate;
}

INSTANTIATE_TEST_SUITE_P(FiscalItemCommand, FiscalItemTaxMarkers, ::testing::ValuesIn(kFiscalItemTaxMarkersCases),
                         ostrel::testing::CaseNamer());

TEST(FiscalItemCommand, TaxMarkerByRateForInvoicesAndCreditNotes) {
    records::Record<records::Tasasiva> rates;
    rates.move(records::Tasasiva::rate1, Decimal{1600, 2});
    rates.move(records::Tasasiva::rate2, Decimal{800, 2});
    rates.move(records::Tasasiva::rate3, Decimal{3100, 2});
    // A rate of 12.00 equals none of the three fields, so there is no marker at all rather than a
    // default one.
    EXPECT_FALSE(forms::common::taxMarker(Decimal{1200, 2}, rates.bytes(), false));
    // Two rates alike: the later test wins.
    rates.move(records::Tasasiva::rate2, Decimal{1600, 2});
    // 16.00 now matches both rate1 and rate2, and the answer is the # of rate2 instead of the ! of
    // rate1.
    EXPECT_EQ(forms::common::taxMarker(Decimal{1600, 2}, rates.bytes(), false), '#');
}

// The station field is six characters, so a name of five gets one trailing blank. The prefix comes
// to 15: CLIENT and a blank make 7, the station 6, then a blank and the hash. Given a station,
// fiscalLine returns that prefix followed by the bare command in place of the direct line.
TEST(FiscalRelay, StationNameAndRelayedLines) {
    EXPECT_EQ(forms::common::fiscalStationField("FISC01"), "FISC01");
    EXPECT_EQ(forms::common::fiscalStationField("C-1_a"), "C-1_a ");
    EXPECT_EQ(forms::common::relayPrefix("C1    ").size(), 15u);
    EXPECT_EQ(forms::common::fiscalLine("BIXOLON.EXE    SendFileCmd(X) > x.lst", "SendFileCmd(X) > x.lst",
                                        std::string("C1    ")),
              "CLIENT C1     #SendFileCmd(X) > x.lst");
}

// A station name the relay cannot carry, and what the case shows.
struct BadStation {
    // This text names the case in the test output, so it has to differ from row to row; name is
    // what is passed to the function.
    const char* what;
    const char* name;
};

void PrintTo(const BadStation& c, std::ostream* os) { *os << c.what; }

class BadFiscalStation : public ::testing::TestWithParam<BadStation> {};

TEST_P(BadFiscalStation, IsRefused) {
    EXPECT_FALSE(forms::common::fiscalStationField(GetParam().name)) << GetParam().name;
}

// Each row breaks one rule: a name has one to six characters, with no blank inside and no
// separator, hash or path characters. The hash is also the character that ends the relay prefix.
INSTANTIATE_TEST_SUITE_P(FiscalRelay, BadFiscalStation,
                         ::testing::Values(BadStation{"nothing", ""}, BadStation{"seven characters", "FISC012"},
                                           BadStation{"a blank inside", "F 1"},
                                           BadStation{"a command separator", "F;1"}, BadStation{"a hash", "F#"},
                                           BadStation{"a path", "..\\A"}),
                         ostrel::testing::CaseNamer());

// An empty text means that the model has no such command. The relayedZ column is the Z cut when a
// fiscal station is given.
struct CutCase {
    const char* model;
    const char* x;
    const char* z;
    const char* relayedZ;
};

// The first four models share the SendCmd lines and are the ones a relay changes; the batch file
// models give the same line with or without a station. BMC has a Z cut but no X. BIXOLON 3500 gets
// nothing, which shows that a name merely starting like a known model does not match.
const CutCase kFiscalCutCommandsCases[] = {
    {"BIXOLON 270", "BIXOLON.EXE    SendCmd(I0X)", "BIXOLON.EXE    SendCmd(I0Z)", "CLIENT FISC01 #SendCmd(I0Z)"},
    {"BIXOLON 350", "BIXOLON.EXE    SendCmd(I0X)", "BIXOLON.EXE    SendCmd(I0Z)", "CLIENT FISC01 #SendCmd(I0Z)"},
    {"DT 230", "BIXOLON.EXE    SendCmd(I0X)", "BIXOLON.EXE    SendCmd(I0Z)", "CLIENT FISC01 #SendCmd(I0Z)"},
    {"PP9", "BIXOLON.EXE    SendCmd(I0X)", "BIXOLON.EXE    SendCmd(I0Z)", "CLIENT FISC01 #SendCmd(I0Z)"},
    {"EPSON", "XEPSON.BAT", "ZEPSON.BAT", "ZEPSON.BAT"},
    {"BEMATECH", "XBEMATECH.BAT", "ZBEMATECH.BAT", "ZBEMATECH.BAT"},
    {"BMC", "", "ZBMC.BAT", "ZBMC.BAT"},
    {"THHKA", "", "", ""},
    {"TFHKA", "", "", ""},
    {"<NINGUNA>", "", "", ""},
    {"BIXOLON 3500", "", "", ""},
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << ostrel::testing::blanksSaid(c.model); }

class FiscalCutCommands : public ::testing::TestWithParam<CutCase> {};

TEST_P(FiscalCutCommands, CommandOfEveryModel) {
    const std::optional<std::string> relay = std::string("FISC01");
    // Turns a missing command into an empty text so that it can be compared with the table; an
    // empty command and no command therefore look the same here.
    const auto text = [](const std::optional<std::string>& line) { return line ? *line : std::string(); };
    const CutCase& c = GetParam();
    std::string model(c.model);
    // The model is passed padded with blanks to twenty characters, so the match has to ignore the
    // padding.
    model.resize(20, ' ');
    EXPECT_EQ(text(forms::common::cutCommand(model, Cut::X, std::nullopt)), c.x) << c.model;
    EXPECT_EQ(text(forms::common::cutCommand(model, Cut::Z, std::nullopt)), c.z) << c.model;
    EXPECT_EQ(text(forms::common::cutCommand(model, Cut::Z, relay)), c.relayedZ) << c.model;
}

INSTANTIATE_TEST_SUITE_P(FiscalCuts, FiscalCutCommands, ::testing::ValuesIn(kFiscalCutCommandsCases),
                         ostrel::testing::CaseNamer());

// The printer is stored under 010 and looked up as 10, so the look-up has to put the zero in
// front.
TEST(FiscalCuts, CutPrinterByKeyZeroAndTwoDigits) {
    ostrel::testing::TempWorkdir dir;
    const auto data = ostrel::testing::dataContext(dir);
    records::Record<records::Impresoras> printer;
    printer.setCode(records::Impresoras::printerCode, "010");
    printer.setText(records::Impresoras::model, "BIXOLON 350");
    platform::data::IndexedFile file(data, records::Impresoras::file);
    ASSERT_TRUE(file.open(platform::data::OpenMode::Create).ok());
    file.setRecord(printer.bytes());
    ASSERT_TRUE(file.write().ok());
    EXPECT_TRUE(file.close().ok());
    // Only the eleven characters of the name are compared, which leaves any blanks after it out of
    // the check.
    EXPECT_EQ(forms::common::cutPrinterModel(data, "10").substr(0, 11), "BIXOLON 350");
    // With no record for 011 the look-up answers with the text <NINGUNA>, which cutCommand in turn
    // maps to no command for either cut.
    EXPECT_EQ(forms::common::cutPrinterModel(data, "11"), "<NINGUNA>");
}

}  // namespace
