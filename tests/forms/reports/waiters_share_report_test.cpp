// The sales-by-waiter report over hand-made waiters and headers: the waiters'
// percentage cut to cents per waiter, the range of waiters, the desk, only
// paid documents, waiters missing from MESONEROS and the waiter 000, the
// totals left out on request, negative subtotals; the station's settings
// lines.
#include <ostream>
#include <string>
#include <vector>

#include "forms/reports/waiter_settings.h"
#include "forms/reports/waiters_share_report.h"
#include "records/facturas_t.h"
#include "records/mesoneros.h"
#include "tests/forms/reports/report_fixture.h"

namespace ostrel::testing::reports {
namespace {

using forms::reports::WaitersShareRequest;
using platform::values::Decimal;
using records::FacturasT;

// The status is written straight into the first byte of the record, while the code and the name go
// through their fields. The bytes are copied into a string because `r` ends with the call.
std::string waiter(char status, std::string_view code, std::string_view name) {
    records::Record<records::Mesoneros> r;
    r.mutableBytes()[0] = status;
    r.setCode(records::Mesoneros::waiterCode, code);
    r.setText(records::Mesoneros::waiterName, name);
    return std::string(r.bytes());
}

// Every document gets the waiter date 16/03/2025, so a request for that single day leaves the
// choice to the status, the desk and the waiter. The subtotal comes in cents: 3333 becomes 33.33,
// and a negative number makes a credit.
std::string document(char status, std::string_view desk, std::string_view number, std::string_view waiterCode,
                     long long subtotalCents) {
    records::Record<FacturasT> r;
    r.mutableBytes()[0] = status;
    r.setCode(FacturasT::issuingDesk, desk);
    r.setCode(FacturasT::documentNumber, number);
    r.setCode(FacturasT::waiterCode, waiterCode);
    r.setDate(FacturasT::waiterDate, "20250316");
    r.move(FacturasT::signedSubtotal, Decimal{subtotalCents, 2});
    return std::string(r.bytes());
}

// One expected line of the report. The amount is the text exactly as printed, so a share of -10,00
// is written here as "10.00".
struct Share {
    const char* code;
    const char* name;
    const char* amount;
};

// The name column is 17 characters wide: `resize` fills "PEDRO" with blanks and cuts "ANA MARIA
// RODRIGUEZ PEREZ" to "ANA MARIA RODRIGU". The cases can therefore give a name in full, as it is
// on file.
std::string shareLine(const Share& s) {
    std::string name(s.name);
    name.resize(17, ' ');
    return pad("  " + std::string(s.code) + "  " + name + " " + right(s.amount, 17));
}

// The whole file for `shares` under the title of `desk`: the total line and
// its blank line when there is a `total`, then the end line.
std::vector<std::string> sharesFile(const std::string& desk, std::string_view period, const std::vector<Share>& shares,
                                    const char* total) {
    auto out = ReportFixture::heading("** Ventas por Mesoneros..:   " + desk + "**", {std::string(period)},
                                      {"Mesonero                           Monto"}, 40);
    for (const auto& s : shares) out.push_back(shareLine(s));
    if (total) {
        // The label's 15 characters and the 10 blanks make 25, the same as the 2 + 3 + 2 + 17 + 1
        // that shareLine puts before its amount, so the total stands right under the shares.
        out.insert(out.end(), {"", pad("       Totales:" + std::string(10, ' ') + right(total, 17))});
        append(out, blankAfter(1));
    }
    append(out, blankAfter(10));
    return out;
}

// A range of 0 to 0 and the desk "00" set no limit: the cases that use them expect the waiters of
// both desks.
struct WaitersCase {
    const char* name;
    const char* percentage;
    int first, last;
    const char* desk;
    bool printTotal;
    std::vector<Share> shares;  // none: an empty file
    const char* total;          // nullptr: no total line
};

// googletest finds this by the argument's namespace and uses it to show the case when a test
// fails, so it has to stay in the same namespace as the struct.
void PrintTo(const WaitersCase& c, std::ostream* os) { *os << c.name; }

struct WaitersShareReport : ReportFixture {
    WaitersShareReport() {
        station.load("MESONEROS", {waiter(' ', "005", "ANA MARIA RODRIGUEZ PEREZ"), waiter('A', "010", "PEDRO")});
        // Only the documents with status C count. Waiter 005 has 100,00 + 33,33 = 133,33, as the A
        // document is left out; waiter 010 has the 200,00 of desk 02, without the P and blank
        // ones; waiter 015 has 80,00. If the A document counted, 005 would have 183,33 and a share
        // of 22.91 instead of 16.66.
        station.load("FACTURAS-T",
                     {document('C', "01", "00000001", "005", 10000), document('C', "01", "00000002", "005", 3333),
                      document('C', "02", "00000003", "010", 20000), document('P', "01", "00000004", "010", 5000),
                      document(' ', "01", "00000005", "010", 5000), document('A', "01", "00000006", "005", 5000),
                      document('C', "01", "00000007", "000", 4000), document('C', "01", "00000008", "015", 8000)});
    }
};

class WaitersShare : public WaitersShareReport, public ::testing::WithParamInterface<WaitersCase> {};

TEST_P(WaitersShare, EachWaitersShareIsCutToCentsAndTheTotalAddsThePrintedShares) {
    const auto& c = GetParam();
    WaitersShareRequest r;
    r.desk = c.desk;
    r.dateFromText = r.dateToText = "16/03/2025";
    // The result is dereferenced at once, so the text of a case must be one that waiterPercentage
    // accepts. Zero is accepted and gives shares of 0.00.
    r.percentage = *forms::reports::waiterPercentage(c.percentage);
    r.firstWaiter = c.first;
    r.lastWaiter = c.last;
    r.printTotal = c.printTotal;
    ASSERT_TRUE(forms::reports::buildWaitersShareReport(station.context(), r));
    std::vector<std::string> expected;
    // A case without shares expects a file with no lines at all, not even the heading, and the
    // build still has to return true.
    if (!c.shares.empty()) expected = sharesFile(c.desk, "Desde: 16/03/2025 al 16/03/2025", c.shares, c.total);
    EXPECT_EQ(lines("VMESONEROS"), expected);
}

// The range is matched against the code in the document, not the one printed: 015 falls within 10
// to 20 and is listed, though its line says 000. At zero per cent the waiters keep their lines,
// but a total of zero prints no total line. With the desk "02" only the 200,00 of waiter 010 is
// left, and 12,50 % of it is 25.00.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaitersShare,
    ::testing::Values(
        // 133,33 × 12,50 % = 16,66625: 16.66; waiter 015 is not on file (000,
        // no name); the documents of waiter 000 add to nobody.
        WaitersCase{"TwelveAndAHalfPercent",
                    "12,50",
                    0,
                    0,
                    "00",
                    true,
                    {{"005", "ANA MARIA RODRIGUEZ PEREZ", "16.66"}, {"010", "PEDRO", "25.00"}, {"000", "", "10.00"}},
                    "51.66"},
        WaitersCase{"PercentageZero",
                    "0",
                    0,
                    0,
                    "00",
                    true,
                    {{"005", "ANA MARIA RODRIGUEZ PEREZ", "0.00"}, {"010", "PEDRO", "0.00"}, {"000", "", "0.00"}},
                    nullptr},
        WaitersCase{
            "Waiters010To020", "12,50", 10, 20, "00", true, {{"010", "PEDRO", "25.00"}, {"000", "", "10.00"}}, "35.00"},
        WaitersCase{"ReversedRange", "12,50", 20, 10, "00", true, {}, nullptr},
        WaitersCase{"OneDesk", "12,50", 0, 0, "02", true, {{"010", "PEDRO", "25.00"}}, "25.00"},
        WaitersCase{"WithoutTotals",
                    "12,50",
                    0,
                    0,
                    "00",
                    false,
                    {{"005", "ANA MARIA RODRIGUEZ PEREZ", "16.66"}, {"010", "PEDRO", "25.00"}, {"000", "", "10.00"}},
                    nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

// Here the file is not empty as it is for a reversed range: the heading and the end line are
// there, with no share between them. The request leaves the desk and the dates at their defaults,
// which come out as blanks in the heading.
TEST_F(WaitersShareReport, OnlyWaiter000GivesTheHeadingAndTheEndLine) {
    station.load("FACTURAS-T", {document('C', "01", "00000007", "000", 4000)});
    WaitersShareRequest r;
    r.percentage = Decimal{1000, 2};
    ASSERT_TRUE(forms::reports::buildWaitersShareReport(station.context(), r));
    auto expected = heading("** Ventas por Mesoneros..:     **", {"Desde:            al"},
                            {"Mesonero                           Monto"}, 40);
    append(expected, blankAfter(10));
    EXPECT_EQ(lines("VMESONEROS"), expected);
}

// Credits (subtotals with the minus zone) at 12,50 %: waiter 005's 100,00 and
// -100,00 add up to zero and print no line; waiter 010's 50,00 and -130,00
// make -80,00, whose share -10,00 prints without its sign and lowers the
// total; waiter 015 (not on file: "000", no name) adds `otherCents`.
struct NegativeCase {
    const char* name;
    long long otherCents;
    std::vector<Share> shares;
    const char* total;  // nullptr: the shares add up to zero, no total line
};

void PrintTo(const NegativeCase& c, std::ostream* os) { *os << c.name; }

class WaitersNegative : public WaitersShareReport, public ::testing::WithParamInterface<NegativeCase> {};

TEST_P(WaitersNegative, ZeroSumsPrintNoLineAndNegativeSharesLowerTheTotal) {
    // This load takes the place of the fixture's documents. If those stayed, waiter 005 would
    // still have 133,33 and print a line, and the zero sum could not be seen.
    station.load("FACTURAS-T",
                 {document('C', "01", "00000001", "005", 10000), document('C', "01", "00000002", "005", -10000),
                  document('C', "01", "00000003", "010", 5000), document('C', "01", "00000004", "010", -13000),
                  document('C', "01", "00000005", "015", GetParam().otherCents)});
    // The range of waiters and `printTotal` keep their defaults, which list every waiter and print
    // the total; the expected lines depend on both.
    WaitersShareRequest r;
    r.desk = "01";
    r.dateFromText = r.dateToText = "16/03/2025";
    r.percentage = Decimal{1250, 2};
    ASSERT_TRUE(forms::reports::buildWaitersShareReport(station.context(), r));
    EXPECT_EQ(lines("VMESONEROS"),
              sharesFile("01", "Desde: 16/03/2025 al 16/03/2025", GetParam().shares, GetParam().total));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitersNegative,
    ::testing::Values(
        // -10,00 + 4000 × 12,50 % = -10,00 + 5,00 = -5,00, printed "5.00".
        NegativeCase{"ANegativeSum", 4000, {{"010", "PEDRO", "10.00"}, {"000", "", "5.00"}}, "5.00"},
        // -10,00 + 8000 × 12,50 % = 0: no total line, no blank line.
        NegativeCase{"SharesAddingToZero", 8000, {{"010", "PEDRO", "10.00"}, {"000", "", "10.00"}}, nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

// The lines are applied in order to one settings object. `percentage` is written for parseDecimal,
// with a point, while the settings lines themselves use a comma.
struct SettingCase {
    const char* name;
    std::vector<const char*> lines;
    const char* percentage;
    int first, last;
};

void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }

class WaiterSettingsLines : public ::testing::TestWithParam<SettingCase> {};

// The settings start out at zero, so a line that is refused and a line that is not recognised look
// the same here.
TEST_P(WaiterSettingsLines, DigitsAndADecimalCommaOnlyAnythingElseReadsZero) {
    forms::reports::WaiterSettings settings;
    for (const char* line : GetParam().lines) forms::reports::applyWaiterSettingLine(settings, line);
    EXPECT_EQ(settings.percentage, *platform::values::parseDecimal(GetParam().percentage));
    EXPECT_EQ(settings.firstWaiter, GetParam().first);
    EXPECT_EQ(settings.lastWaiter, GetParam().last);
}

// Blanks after the colon may be many or none, and a setting without a line stays 0. The comma is
// the one decimal mark, so "12.50" reads zero. A percentage with three digits before the comma and
// a waiter with four digits read zero too, even when the value would be small enough, as in
// "0200". The keyword must be in capitals.
INSTANTIATE_TEST_SUITE_P(
    Lines, WaiterSettingsLines,
    ::testing::Values(
        SettingCase{
            "AllThree", {"PORCENTAJE MESONEROS: 12,50", "MESONERO DESDE: 010", "MESONERO HASTA: 020"}, "12.50", 10, 20},
        SettingCase{"BlanksAfterTheColon", {"PORCENTAJE MESONEROS:     7", "MESONERO DESDE:001"}, "7", 1, 0},
        SettingCase{"ALaterLineOverrides", {"MESONERO HASTA: 020", "MESONERO HASTA: 030"}, "0", 0, 30},
        SettingCase{"PointOrSignReadsZero", {"PORCENTAJE MESONEROS: 12.50", "MESONERO DESDE: -10"}, "0", 0, 0},
        SettingCase{"TooManyDigits", {"PORCENTAJE MESONEROS: 100,00", "MESONERO HASTA: 0200"}, "0", 0, 0},
        SettingCase{"OtherLinesIgnored", {"CAJA POR DEFECTO: 03", "porcentaje mesoneros: 5"}, "0", 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ostrel::testing::reports
