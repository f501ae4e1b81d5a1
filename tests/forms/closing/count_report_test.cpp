// frmRepContarDinero opened by the test caller for a desk: the count file
// byte for byte over a count with its edge cases (labels of slots whose
// stored face value is not the drawn one, high digits lost, foreign currency
// truncated), a desk without a count, and an unreadable count file.
#include <gtest/gtest.h>

#include "records/conteodinero.h"
#include "records/empresas.h"
#include "records/record.h"
#include "tests/forms/closing/report_station.h"

namespace {

using namespace ostrel::testing::closing;
using platform::values::Decimal;
using records::ConteoDinero;
using records::CountRow;

class CountReport : public ::testing::Test, public ReportStation {
protected:
    // Desk 01's count: the demo's denominations in slots 1 to 12 except slot
    // 11, counted as a 0.20 coin, and slot 6, a note of 500 in its place.
    std::string count() {
        records::Record<ConteoDinero> c;
        c.setCode(ConteoDinero::deskCode, "01");
        const Decimal faces[] = {{100, 0}, {50, 0},  {20, 0},    {10, 0},  {5, 0},  {500, 0},
                                 {1, 0},   {5, 1},   {25, 2},    {125, 3}, {20, 2}, {5, 2}};
        for (int slot = 1; slot <= 14; ++slot) {
            records::RecordRef<CountRow> row(c.mutableBytes().subspan(
                static_cast<std::size_t>(ConteoDinero::rowAt(slot)), CountRow::length));
            row.move(CountRow::quantity, Decimal{slot == 1 ? 12 : slot, 0});
            row.move(CountRow::faceValue, slot <= 12 ? faces[slot - 1] : Decimal{1000, 0});
        }
        c.move(ConteoDinero::fixedFund, Decimal{10000, 2});
        c.move(ConteoDinero::cash, Decimal{123456789, 2});           // 1,234,567.89
        c.move(ConteoDinero::cheques, Decimal{0, 2});
        c.move(ConteoDinero::creditCards, Decimal{100000012345, 2});  // 1,000,000,123.45: the high digit lost
        c.move(ConteoDinero::debitCards, Decimal{50, 2});
        c.move(ConteoDinero::foodVouchers, Decimal{99999999999, 2});
        c.move(ConteoDinero::others, Decimal{123450, 2});
        c.move(ConteoDinero::foreignCurrency, Decimal{1050, 2});  // x 35.27 = 370.335, printed 370.33
        c.move(ConteoDinero::countTotal, Decimal{98765432, 2});
        return std::string(c.bytes());
    }
    void exchangeFactor(Decimal factor) {
        records::Record<records::Empresas> company(station.item(records::items::kRegEmpPar).view());
        company.move(records::Empresas::currency1ExchangeFactor, factor);
        station.item(records::items::kRegEmpPar).set(company.bytes());
    }
};

TEST_F(CountReport, TheDesksCountIsWrittenLineByLine) {
    station.load("CONTEODINERO", {count()});
    exchangeFactor({3527, 2});
    const auto run = report("frmRepContarDinero", "01");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(output("CONTEO"), golden("CONTEO.TXT"));
}

TEST_F(CountReport, ADeskWithoutACountGivesAnEmptyFileInPlaceOfAnEarlierOne) {
    station.load("CONTEODINERO", {count()});
    earlierReport("CONTEO");
    ASSERT_EQ(report("frmRepContarDinero", "02").exitStatus, 0);
    EXPECT_EQ(output("CONTEO"), "");

    station.load("CONTEODINERO", {});
    ASSERT_EQ(report("frmRepContarDinero", "01").exitStatus, 0);
    EXPECT_EQ(output("CONTEO"), "");
}

TEST_F(CountReport, AnUnreadableCountFileLeavesNoReport) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "a damaged file on this machine";
    earlierReport("CONTEO");
    damage("CONTEODINERO");
    const auto run = reportOfUnreadable("frmRepContarDinero", "01", "CONTEODINERO");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(output("CONTEO"), std::nullopt);
    EXPECT_NE(run.transcript.find("REPORTES\\CONTEO.TXT"), std::string::npos) << run.transcript;
}

}  // namespace
