// The expense, audit and per-waiter reports opened by the test caller for a
// desk: each file byte for byte over a small fixture of its edge cases (or
// the demo's documents), the empty report of a desk with nothing to list,
// and no file at all when a data file cannot be read.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "records/auditorias.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/gastos.h"
#include "records/record.h"
#include "tests/forms/closing/report_station.h"
#include "tests/support/case_name.h"

namespace {

using namespace ostrel::testing::closing;
using platform::values::Decimal;
using records::Auditorias;
using records::Gastos;
using records::Record;

// Shared by every suite below: the helpers only prepare data or the station's items, so a test
// calls them before report(), then compares the file that the run wrote.
class DeskReports : public ::testing::Test, public ReportStation {
protected:
    void expenses() {
        auto expense = [](std::string_view key, std::string_view text, Decimal amount) {
            Record<Gastos> g;
            g.setText(Gastos::expenseKey, key);
            g.setText(Gastos::description, text);
            g.move(Gastos::amount, amount);
            // Copied into a string because the record is local to the lambda and its bytes end
            // with it.
            return std::string(g.bytes());
        };
        // The first two characters of a key are the desk. 0110000000 comes after 0112000000 in
        // this list, so the list is not in key order.
        station.load("GASTOS",
                     {expense("0108000000", "HIELO Y AGUA PARA LA BARRA DEL DIA", {10000, 2}),
                      expense("0109300012", "AJUSTE DE CAJA", {-3000, 2}), expense("0111000000", "PROPINA", {50, 2}),
                      expense("0112000000", "COMPRA GRANDE", {99999999999, 2}),
                      expense("0110000000", "DE OTRA CAJA", {500, 2})});
        // The last one's key is desk 01's as well; desk 02 has one of its own.
        station.put("GASTOS", expense("0209000000", "DE LA CAJA 02", {700, 2}));
    }
    // Four records under desk 01 and one under 02. A key such as 0120261214101500012 splits into
    // 01, 20261214, 10150001 and 2, so the first two records are a hundredth of a second apart.
    // The second is the only one with status "*", and the third the only one with a reason and a
    // supervisor.
    void audits() {
        struct A {
            const char* key;  // desk, date, time, kind
            const char* status;
            const char* product;
            Decimal quantity, amount;
            const char* reason;
            const char* supervisor;
        };
        std::vector<std::string> records;
        for (const A& a : {A{"0120261214101500002", " ", "HAMBURGUESA ESPECIAL", {150, 2}, {50, 2}, "", ""},
                           A{"0120261214101500012", "*", "APARTADO", {100, 2}, {100, 2}, "", ""},
                           A{"0120261214113045501",
                             " ",
                             "REFRESCO",
                             {50, 2},
                             {123450, 2},
                             "EL CLIENTE CAMBIO DE OPINION ANTES DE SERVIR",
                             "SUPERVISOR MARIA"},
                           A{"0120261214120000001", " ", "CAFE", {1000000, 2}, {10012345678, 2}, "", ""},
                           A{"0220261214090000001", " ", "DE LA CAJA 02", {100, 2}, {100, 2}, "", ""}}) {
            Record<Auditorias> r;
            r.setKey(0, a.key);
            r.setText(Auditorias::status, a.status);
            r.setText(Auditorias::userName, "ANA PEREZ");
            r.setText(Auditorias::tableCode, "0012");
            r.setText(Auditorias::productText, a.product);
            r.move(Auditorias::quantity, a.quantity);
            r.move(Auditorias::lineAmount, a.amount);
            // The same for all the records and different from the time in each key, which keeps
            // the two times distinguishable.
            r.setText(Auditorias::entryTime, "09454500");
            r.setText(Auditorias::reason, a.reason);
            r.setText(Auditorias::authorizingUser, a.supervisor);
            records.emplace_back(r.bytes());
        }
        station.load("AUDITORIAS", records);
    }
    // Changes one field of the desk record in the station's shared item and sets the whole record
    // back, so its other fields stay as they were. The data file is not touched.
    void singleProduct(std::string_view code) {
        Record<records::Cajas> desk(station.item(records::items::kReg07Par).view());
        desk.setText(records::Cajas::singleProduct, code);
        station.item(records::items::kReg07Par).set(desk.bytes());
    }
};

// Both runs write the same report name, so each is compared before the next replaces it. The
// second gives the form name in capitals, which must open the same form.
TEST_F(DeskReports, ExpensesOfTheDeskWithTheirSignedTotal) {
    expenses();
    ASSERT_EQ(report("frmRepGastos", "01").exitStatus, 0);
    expectGolden("GASTOS", "GASTOS_01.TXT");
    ASSERT_EQ(report("FRMREPGASTOS", "02").exitStatus, 0);
    expectGolden("GASTOS", "GASTOS_02.TXT");
}

TEST_F(DeskReports, AuditsOfTheDeskPassingOverTheSetAsideOnes) {
    audits();
    ASSERT_EQ(report("frmRepAuditorias", "01").exitStatus, 0);
    expectGolden("AUDITORIAS", "AUDITORIAS_01.TXT");
}

// The parameter is a digit character because it serves twice: as the value of the company's switch
// and as part of the golden file's name.
class ProductsSoldPerWaiter : public DeskReports, public ::testing::WithParamInterface<char> {};

TEST_P(ProductsSoldPerWaiter, OverTheDemoDocuments) {
    const char codes = GetParam();
    Record<records::Empresas> company(station.item(records::items::kRegEmpPar).view());
    // '0' and '1' become the numbers 0 and 1 here, while the character itself goes into the name
    // below: '1' gives VPRODSMESONS_02_1.TXT.
    company.setDigit(records::Empresas::productCodesInSalesReports, codes - '0');
    station.item(records::items::kRegEmpPar).set(company.bytes());
    ASSERT_EQ(report("frmRepVentasProdsMesons", "02").exitStatus, 0);
    expectGolden("VPRODSMESONS", std::string("VPRODSMESONS_02_") + codes + ".TXT");
}

INSTANTIATE_TEST_SUITE_P(DeskReports, ProductsSoldPerWaiter, ::testing::Values('0', '1'),
                         [](const ::testing::TestParamInfo<char>& named) {
                             // Anything but '1' gets the second name, so a third value would need
                             // its own: gtest does not accept two tests of a suite with the same
                             // name.
                             return std::string(named.param == '1' ? "WithProductCodes" : "WithoutProductCodes");
                         });

TEST_F(DeskReports, TheSingleProductPerWaiterOverTheDemoDocuments) {
    singleProduct("JUG01");
    ASSERT_EQ(report("frmRepVentasProdMeson", "02").exitStatus, 0);
    expectGolden("VPRODMESON", "VPRODMESON_02.TXT");
}

// A report form, the report it writes and the data file it reads.
struct ReportCase {
    const char* form;
    const char* name;
    // The file a case empties or damages; for one form it can differ between the two suites, as
    // MESONEROS and FACTURAS-R do for frmRepVentasProdsMesons.
    const char* file;
};

// gtest finds this by the argument's namespace, so it has to stay in the same one as ReportCase.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.form << " " << c.file; }

// Each suite derives its own class from this one, since a list of cases is instantiated per class
// and the two lists differ.
class DeskReportCases : public DeskReports, public ::testing::WithParamInterface<ReportCase> {};

// Nothing to list gives an empty file in place of an earlier report.
class EmptyDeskReports : public DeskReportCases {};

TEST_P(EmptyDeskReports, ReplaceTheEarlierReportWithAnEmptyFile) {
    const ReportCase& c = GetParam();
    earlierReport(c.name);
    station.load(c.file, {});
    ASSERT_EQ(report(c.form, "07").exitStatus, 0);
    // An empty string means the file exists with nothing in it; a missing file would be nullopt
    // and fail here.
    EXPECT_EQ(output(c.name), "");
}

INSTANTIATE_TEST_SUITE_P(DeskReports, EmptyDeskReports,
                         ::testing::Values(ReportCase{"frmRepGastos", "GASTOS", "GASTOS"},
                                           ReportCase{"frmRepAuditorias", "AUDITORIAS", "AUDITORIAS"},
                                           ReportCase{"frmRepVentasProdsMesons", "VPRODSMESONS", "MESONEROS"},
                                           ReportCase{"frmRepVentasProdMeson", "VPRODMESON", "MESONEROS"}),
                         ostrel::testing::CaseNamer());

// A data file that cannot be read leaves no file at all and is named in a message.
class UnreadableDeskReports : public DeskReportCases {};

TEST_P(UnreadableDeskReports, LeaveNoFileAndNameTheDataFile) {
    // The damage is done to a file on this machine, so the case does not apply when a test server
    // is set.
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "a damaged file on this machine";
    const ReportCase& c = GetParam();
    earlierReport(c.name);
    damage(c.file);
    const auto run = reportOfUnreadable(c.form, "02", c.file);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript;
    // The earlier report was put there first, so nullopt shows that the run removed it and did not
    // merely fail to write a new one.
    EXPECT_EQ(output(c.name), std::nullopt);
    EXPECT_NE(run.transcript.find(c.file), std::string::npos) << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(DeskReports, UnreadableDeskReports,
                         ::testing::Values(ReportCase{"frmRepGastos", "GASTOS", "GASTOS"},
                                           ReportCase{"frmRepAuditorias", "AUDITORIAS", "AUDITORIAS"},
                                           ReportCase{"frmRepVentasProdsMesons", "VPRODSMESONS", "FACTURAS-R"},
                                           ReportCase{"frmRepVentasProdMeson", "VPRODMESON", "FACTURAS-T"}),
                         ostrel::testing::CaseNamer());

}  // namespace
