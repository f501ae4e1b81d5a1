// The pre-bill's value pass over record views of the demo restaurant with
// amounts and factors of the test's own: the IGTF total and its rounding,
// the conversions with their zero divisors, the printed forms, and the value
// groups of the order's lines with their skip rules.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/common/printing/print_values.h"
#include "forms/printing/prebill_values.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "tests/support/case_name.h"
#include "tests/support/decimals.h"
#include "tests/support/station_fixture.h"

namespace {

using forms::printing::Decimal;
using records::Cajas;
using records::Empresas;
using records::PedidosR;
using records::PedidosT;

using ostrel::testing::d;

// One order of table "X1" over the demo's files; the test sets its amounts,
// the company's factors and switches, and the lines of its table.
struct ValuePass {
    // The station record copies read here start out with the demo's own contents; what the
    // constructor then sets, or a test changes later, goes into the members. Each find is
    // dereferenced unchecked, so the demo must hold all four records.
    ValuePass()
        : company(*station.find("EMPRESAS", "1")),
          formatDesk(*station.find("CAJAS", "10")),
          stationDesk(*station.find("CAJAS", "01")),
          user(*station.find("USUARIOS", "1111")) {
        // Gives each non-text field of the order a numeric zero in its own decimals and sign, so a
        // test needs to set only the amounts it checks.
        for (const records::FieldInfo& f : PedidosT::fields)
            if (f.kind != records::FieldKind::Text)
                platform::values::moveNumeric(Decimal{}, order.mutableBytes().subspan(f.offset, f.length),
                                              {f.decimals, f.isSigned});
        // Must equal the table code that line() writes, since the lines are matched to the order
        // by it.
        order.setText(PedidosT::tableCode, "X1");
        order.setCode(PedidosT::waiterCode, "002");
        // Hours, minutes, seconds and two further digits: field 35 shows 21:07:45 and the closing
        // 30 is not part of it.
        order.setText(PedidosT::createdTime, "21074530");
        // Defaults are rounding off and reference equivalent on; tests that depend on either
        // switch set it again before fill().
        company.setDigit(Empresas::roundPreBillSurcharge, 0);
        company.setDigit(Empresas::referenceEquivalentShown, 1);
    }

    // Stores one line of table X1 in the station at once, so it counts in each later fill(). The
    // time decides the line's place among the groups, not the order of the calls. Without a
    // listPrice the unit price serves as both.
    void line(const char* time, const char* code, const char* quantity, const char* price, const char* rate = "16",
              int groupFlag = 0, const char* listPrice = nullptr) {
        records::Record<PedidosR> r;
        r.setText(PedidosR::tableCode, "X1");
        r.setText(PedidosR::entryTime, time);
        r.setText(PedidosR::lineTableCode, "X1");
        r.setText(PedidosR::productCode, code);
        r.setText(PedidosR::productText, std::string("PRODUCTO ") + code);
        r.move(PedidosR::quantity, d(quantity));
        r.move(PedidosR::unitPrice, d(price));
        // Rounded here, while the printed amount is expected cut: 0.335 at 1.01 is 0.33835, stored
        // as 0.34 but shown as 0.33 in relative field 8.
        r.move(PedidosR::lineAmount, platform::values::roundHalfAway(d(price) * d(quantity), 2));
        r.move(PedidosR::taxRate, d(rate));
        r.move(PedidosR::listPrice, d(listPrice ? listPrice : price));
        r.setDigit(PedidosR::groupFlag, groupFlag);
        station.put("PEDIDOS-R", r.bytes());
    }

    // Runs the value pass and returns its line count, or an empty optional. Clearing first lets a
    // test call it again after changing a switch without texts of the previous run showing
    // through.
    std::optional<int> fill() {
        values.clear();
        // The order, company and desks are handed over from the members, so setters on them take
        // effect directly; the lines come from station.data(), which is why line() has to put them
        // there.
        return forms::printing::fillPreBillValues(
            station.data(), {order, formatDesk, stationDesk.bytes(), company.bytes(), user, "20250305", "0200001234"},
            values);
    }
    // A field as printed, trailing blanks dropped.
    std::string shown(int field) const { return std::string(platform::text::trimRight(values.entry(field))); }

    // Must stay declared before the records and the user: members are built in declaration order,
    // and those are read from it.
    ostrel::testing::StationFixture station;
    records::Record<PedidosT> order;
    records::Record<Empresas> company;
    records::Record<Cajas> formatDesk;
    records::Record<Cajas> stationDesk;
    std::string user;
    // Room for entries up to 600, each 50 characters wide: 100 heading entries plus 50 line groups
    // of ten.
    forms::common::ValueTable values{600, 50};
};

struct PreBillIgtfCase {
    const char* total;
    const char* factor1;
    bool rounded;
    const char* withIgtf;     // field 022
    const char* inCurrency1;  // field 023
};
// The surcharge is 3 percent, rounded: 0.50 gives 0.515 and prints 0.52. The conversion is cut:
// 74.00 / 36.50 is 2.027 and gives 2.02. With rounding on, cents from three up go to the next
// whole, so 2.03 becomes 3.00 while 2.02 stays. A zero factor yields 0.00 instead of a division.
const PreBillIgtfCase kPreBillIgtfCases[] = {
    {"100.00", "36.50", false, "103.00", "2.82"}, {"100.00", "36.50", true, "103.00", "3.00"},
    {"0.50", "36.50", false, "0.52", "0.01"},     {"72.04", "36.50", false, "74.20", "2.03"},
    {"72.04", "36.50", true, "74.20", "3.00"},    {"71.84", "36.50", false, "74.00", "2.02"},
    {"71.84", "36.50", true, "74.00", "2.02"},    {"72.04", "0.00", true, "74.20", "0.00"},
};

void PrintTo(const PreBillIgtfCase& c, std::ostream* os) {
    *os << c.total << " at " << c.factor1 << (c.rounded ? " rounded" : "");
}

class PreBillIgtf : public ::testing::TestWithParam<PreBillIgtfCase> {};

TEST_P(PreBillIgtf, TotalWithIgtfAndItsFirstCurrencyRounding) {
    const PreBillIgtfCase& c = GetParam();
    ValuePass p;
    p.order.move(PedidosT::total, d(c.total));
    p.company.move(Empresas::currency1ExchangeFactor, d(c.factor1));
    p.company.setDigit(Empresas::roundPreBillSurcharge, c.rounded ? 1 : 0);
    // Tests only that the optional holds a count; a count of zero passes too, and this test enters
    // no lines.
    ASSERT_TRUE(p.fill());
    // The number ends at position 14 of 15, the last one being the sign's, blank here and trimmed
    // by shown(). For 103.00 that is 8 blanks and 6 characters.
    EXPECT_EQ(p.shown(22), std::string(15 - std::string(c.withIgtf).size() - 1, ' ') + c.withIgtf);
    EXPECT_EQ(platform::text::trimRight(p.values.entry(23)).substr(p.shown(23).find_first_not_of(' ')), c.inCurrency1);
}

INSTANTIATE_TEST_SUITE_P(PreBillValues, PreBillIgtf, ::testing::ValuesIn(kPreBillIgtfCases),
                         ostrel::testing::CaseNamer());

struct RoundingCase {
    const char* in;
    const char* out;
};

// No cents leaves the amount alone, and so does a negative sign. The last row is the upper edge:
// the next whole, 1000000000, has ten integer digits, and the nine that remain are zeros.
const RoundingCase kPreBillIgtfRoundingCases[] = {{"12.00", "12.00"}, {"-12.50", "-12.50"}, {"999999999.50", "0.00"}};

void PrintTo(const RoundingCase& c, std::ostream* os) {
    const bool negative = c.in[0] == '-';
    *os << (negative ? "minus " : "") << (c.in + (negative ? 1 : 0)) << " to " << c.out;
}

class PreBillIgtfRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(PreBillIgtfRounding, REDONDEARIGTFRaisesCentsFromThreeUpOnNonNegativeAmounts) {
    const RoundingCase& c = GetParam();
    EXPECT_EQ(forms::printing::REDONDEARIGTF(d(c.in)), d(c.out)) << c.in;
}

INSTANTIATE_TEST_SUITE_P(PreBillValues, PreBillIgtfRounding, ::testing::ValuesIn(kPreBillIgtfRoundingCases),
                         ostrel::testing::CaseNamer());

struct PreBillConversionsCase {
    const char* name;
    const char* factor1;
    const char* referenceValue;
    const char* addend;
    int referenceShown;
    const char* f049;
    const char* f013;
    const char* f082;
    const char* f023;
};
// All rows convert 100.00. Field 049 is 100 / 36.50 = 2.7397, rounded to 2.74, plus the addend.
// Field 013 equals 4000 times 2.739, the same quotient cut to three decimals, so it is not 4000
// times the printed 2.74. Field 082 is 100 / 40 = 2.50 plus the addend. Field 023 starts from
// 103.00 and ignores the addend. A zero divisor or the switched-off reference prints 0.00, not
// blanks.
const PreBillConversionsCase kPreBillConversionsCases[] = {
    {"worked example", "36.50", "40.00", "0.00", 1, "2.74", "10,956.00", "2.50", "2.82"},
    {"reference off", "36.50", "40.00", "0.00", 0, "2.74", "10,956.00", "0.00", "2.82"},
    {"addend 0.50", "36.50", "40.00", "0.50", 1, "3.24", "10,956.00", "3.00", "2.82"},
    {"first factor zero", "0.00", "40.00", "0.00", 1, "0.00", "0.00", "2.50", "0.00"},
    {"reference value zero", "36.50", "0.00", "0.00", 1, "2.74", "10,956.00", "0.00", "2.82"},
};

void PrintTo(const PreBillConversionsCase& c, std::ostream* os) { *os << c.name; }

class PreBillConversions : public ::testing::TestWithParam<PreBillConversionsCase> {};

TEST_P(PreBillConversions, WithTheCompanysFactors) {
    const PreBillConversionsCase& c = GetParam();
    ValuePass p;
    p.order.move(PedidosT::total, d("100.00"));
    p.company.move(Empresas::currency1ExchangeFactor, d(c.factor1));
    // Enters only field 013; another value here means recomputing that column of the table.
    p.company.move(Empresas::currency2ExchangeFactor, d("4000.00"));
    p.company.move(Empresas::referenceValue, d(c.referenceValue));
    p.company.move(Empresas::equivalentAdjustment, d(c.addend));
    p.company.setDigit(Empresas::referenceEquivalentShown, c.referenceShown);
    ASSERT_TRUE(p.fill());
    const auto trimmed = [&](int f) {
        const std::string s = p.shown(f);
        // Drops the leading blanks. On an entirely blank field find_first_not_of returns npos and
        // substr throws, so use this only for fields that must carry a number.
        return s.substr(s.find_first_not_of(' '));
    };
    EXPECT_EQ(trimmed(49), c.f049);
    EXPECT_EQ(trimmed(13), c.f013);
    EXPECT_EQ(trimmed(82), c.f082);
    EXPECT_EQ(trimmed(23), c.f023);
}

INSTANTIATE_TEST_SUITE_P(PreBillValues, PreBillConversions, ::testing::ValuesIn(kPreBillConversionsCases),
                         ostrel::testing::CaseNamer());

TEST(PreBillValues, HeadingFieldsAndTheirPrintedForms) {
    ValuePass p;
    p.order.move(PedidosT::servicePercentage, Decimal{10, 0});
    p.order.move(PedidosT::subtotal, d("1234.50"));
    p.order.move(PedidosT::tax, d("0"));
    p.order.setText(PedidosT::customerCode, "V12345678");
    p.line("12000000", "A", "1.000", "10.00", "0");  // exempt: 047 stays blank
    ASSERT_EQ(p.fill(), 1);
    EXPECT_EQ(p.values.entry(2).substr(0, 10), "05-03-2025");
    EXPECT_EQ(p.values.entry(35).substr(0, 8), "21:07:45");
    // A whole number also ends at position 14, leaving position 15 for the sign.
    EXPECT_EQ(p.values.entry(30).substr(0, 15), std::string(12, ' ') + "10 ");
    EXPECT_EQ(p.values.entry(45).substr(0, 15), "      1,234.50 ");
    EXPECT_EQ(p.shown(47), "");
    EXPECT_EQ(p.shown(48), "34");
    EXPECT_EQ(p.shown(5), "X1");
    EXPECT_EQ(p.shown(6), "???..");
    EXPECT_EQ(p.shown(8), "ANA MARIA TORRES");
    EXPECT_EQ(p.shown(51), "ANA MARIA GONZALEZ");
    EXPECT_EQ(p.shown(34), "");

    // Second pass on the same order: a zero percentage prints as blanks rather than 0, and a
    // customer code without a record blanks the customer fields but does not fail the pass. Field
    // 51 held a name a moment ago, so this also relies on fill() clearing the table.
    p.order.move(PedidosT::servicePercentage, Decimal{0, 0});
    p.order.setText(PedidosT::customerCode, "NOEXISTE");
    ASSERT_EQ(p.fill(), 1);
    EXPECT_EQ(p.values.entry(30).substr(0, 15), std::string(15, ' '));
    for (int field : {50, 51, 54, 56, 59, 60, 62}) EXPECT_EQ(p.shown(field), "") << field;
}

// Five lines entered out of time order: after midnight, a cut, a group line,
// a zero-priced line and a late one.
void enterGroupLines(ValuePass& p) {
    // Put first but expected last, as 23000000 is the highest time; 00100000 is the lowest and
    // leads, although it was entered after it.
    p.line("23000000", "LATE", "3.000", "1.99");
    p.line("00100000", "AFTERMIDNIGHT", "0.500", "1.00");
    p.line("12000000", "CUT", "0.335", "1.01", "12");
    p.line("12000100", "GROUP", "1.000", "5.00", "16", 1);
    p.line("12000200", "ZERO", "2.125", "0.00", "0");
}

struct LineGroupCase {
    const char* name;
    // 1 prints quantities with two decimals, 0 their whole part. The codes checked in this test do
    // not depend on it.
    int wholeQuantity;               // format desk byte 45
    int groupLinesPrinted;           // station desk byte 163
    int zeroLinesLeftOut;            // station desk byte 291
    std::vector<std::string> codes;  // relative field 2 of each group, in order
};

void PrintTo(const LineGroupCase& c, std::ostream* os) { *os << c.name; }

// The GROUP line costs 5.00, so its absence in the second row comes from the group switch alone;
// ZERO stays there because its own switch is off.
const LineGroupCase kLineGroups[] = {
    {"all lines", 1, 1, 0, {"AFTERMIDNIGHT", "CUT", "GROUP", "ZERO", "LATE"}},
    {"group lines out at any price", 1, 0, 0, {"AFTERMIDNIGHT", "CUT", "ZERO", "LATE"}},
    {"zero prices out", 1, 1, 1, {"AFTERMIDNIGHT", "CUT", "GROUP", "LATE"}},
};

class PreBillLineGroups : public ::testing::TestWithParam<LineGroupCase> {};

TEST_P(PreBillLineGroups, InEntryOrderWithTheSkipRules) {
    const LineGroupCase& c = GetParam();
    ValuePass p;
    enterGroupLines(p);
    p.formatDesk.setDigit(Cajas::quantityDecimals, c.wholeQuantity);
    p.stationDesk.setDigit(Cajas::dependentLinesPrinted, c.groupLinesPrinted);
    p.stationDesk.setDigit(Cajas::zeroLinesLeftOut, c.zeroLinesLeftOut);
    ASSERT_EQ(p.fill(), static_cast<int>(c.codes.size()));
    // Group i starts at entry 101 + 10 * i, so its code is at 102 + 10 * i. Skipped lines leave no
    // gap: with GROUP out, ZERO moves from 132 up to 122.
    for (std::size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(p.shown(102 + 10 * static_cast<int>(i)), c.codes[i]);
    EXPECT_EQ(p.shown(101), "") << "relative field 1 is never written";
    EXPECT_EQ(p.shown(110), "");
}

INSTANTIATE_TEST_SUITE_P(PreBillValues, PreBillLineGroups, ::testing::ValuesIn(kLineGroups),
                         ostrel::testing::CaseNamer());

TEST(PreBillValues, LineGroupQuantityForms) {
    ValuePass p;
    enterGroupLines(p);
    p.stationDesk.setDigit(Cajas::dependentLinesPrinted, 1);
    // Quantities: two decimals cut, or the whole part; relative field 8 cut.
    p.stationDesk.setDigit(Cajas::zeroLinesLeftOut, 0);
    p.formatDesk.setDigit(Cajas::quantityDecimals, 1);
    ASSERT_EQ(p.fill(), 5);
    // Entry 104 is relative field 4, the quantity, of the first group. Entry 134 is that of the
    // fourth, ZERO, whose 2.125 is cut to 2.12.
    EXPECT_EQ(p.values.entry(104).substr(0, 14), "         0.50 ");
    EXPECT_EQ(p.values.entry(134).substr(0, 14), "         2.12 ");
    EXPECT_EQ(p.values.entry(118).substr(0, 15), "          0.33 ");
    EXPECT_EQ(p.values.entry(148).substr(0, 15), "          5.97 ");
    // LATE is last in time order and taxed at 16. ZERO before it has rate 0, which does not count
    // as taxed.
    EXPECT_EQ(p.shown(47).substr(p.shown(47).find_first_not_of(' ')), "16.00") << "the last taxed printed line";
    p.formatDesk.setDigit(Cajas::quantityDecimals, 0);
    ASSERT_EQ(p.fill(), 5);
    // The whole part of 0.500 is zero and prints as blanks; 2.125 prints 2.
    EXPECT_EQ(p.values.entry(104).substr(0, 15), std::string(15, ' '));
    EXPECT_EQ(p.values.entry(134).substr(0, 15), std::string(13, ' ') + "2 ");
}

TEST(PreBillValues, NegativeQuantitiesKeepTheirSign) {
    ValuePass p;
    p.line("12000000", "RETURN", "-2.500", "1.00");
    p.line("12000100", "HALF", "-0.500", "1.00");
    p.formatDesk.setDigit(Cajas::quantityDecimals, 0);
    ASSERT_EQ(p.fill(), 2);
    // The minus follows the number, in the position that is blank for positive values.
    EXPECT_EQ(p.values.entry(104).substr(0, 15), std::string(13, ' ') + "2-");
    // The whole part of -0.500 is zero, so neither digit nor minus is printed.
    EXPECT_EQ(p.values.entry(114).substr(0, 15), std::string(15, ' '));
    p.formatDesk.setDigit(Cajas::quantityDecimals, 1);
    ASSERT_EQ(p.fill(), 2);
    EXPECT_EQ(p.values.entry(104).substr(0, 14), "         2.50-");
}

TEST(PreBillValues, LinesPastTheFiftiethCountButWriteNoGroup) {
    ValuePass p;
    for (int i = 0; i < 51; ++i) {
        // Eight digits and the terminator. The counter makes each time distinct and rising, so P1
        // to P51 have a definite order.
        char time[9];
        std::snprintf(time, sizeof time, "12%06d", i);
        p.line(time, ("P" + std::to_string(i + 1)).c_str(), "1.000", "1.00");
    }
    ASSERT_EQ(p.fill(), 51);
    // 102 + 10 * 49 = 592, the code of the fiftieth and last group that fits.
    EXPECT_EQ(p.shown(592), "P50");
    // A fifty-first group would begin here, one past the table's 600 entries; reading it gives a
    // full width of blanks.
    EXPECT_EQ(p.values.entry(601), std::string(50, ' '));
}

}  // namespace
