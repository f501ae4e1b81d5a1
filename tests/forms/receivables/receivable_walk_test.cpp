// The walk over one customer's movements against the hand-computed fixture:
// every movement, the balance per reference with its first record's fields,
// the totals and the overdue count; the customer text as a whole; a missing
// file and a damaged one; the scripts' value formats.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "forms/receivables/receivable_walk.h"
#include "forms/receivables/receivables_scripts.h"
#include "platform/data/failure.h"
#include "platform/data/indexed_file.h"
#include "platform/operation/operation.h"
#include "tests/forms/receivables/receivables_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/data_context.h"
#include "tests/support/temp_workdir.h"

namespace {

using namespace receivablestest;
using forms::receivables::ReceivableRow;
using forms::receivables::WalkResult;

// Gives each test its own directory and reads the rows back as short texts, so that a whole walk
// is compared in one expectation that also fixes the order of the rows.
class Walk : public ::testing::Test {
protected:
    Walk() : data(ostrel::testing::dataContext(dir)) {}
    // Creates the file and writes the records in the order given. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void load(const std::vector<std::string>& records) {
        platform::data::IndexedFile file(data, CuentasPorCobrar::file);
        ASSERT_TRUE(file.open(platform::data::OpenMode::Create).ok());
        for (const auto& r : records) {
            file.setRecord(r);
            ASSERT_TRUE(file.write().ok());
        }
        EXPECT_TRUE(file.close().ok());
    }
    // A row reads document, type, a blank and the signed amount, as in "00000002CA -30.00". The
    // totals come back only to a caller that passes a result.
    std::vector<std::string> movements(std::string_view customer, WalkResult* result = nullptr) {
        std::vector<std::string> rows;
        const auto r = forms::receivables::walkMovements(data, customer, [&](const ReceivableRow& row) {
            rows.push_back(row.document + row.type + toString(row.amount));
        });
        if (result) *result = r;
        return rows;
    }
    // Adds the issue date to the row, since a balance takes its date and type from the first
    // record of its reference. The working date is fixed at 14 December 2026, so what is overdue
    // does not depend on the day of the run.
    std::vector<std::string> balances(std::string_view customer, WalkResult* result = nullptr) {
        std::vector<std::string> rows;
        const auto r = forms::receivables::walkBalances(data, customer, "20261214", [&](const ReceivableRow& row) {
            rows.push_back(row.document + row.type + row.issueDate + toString(row.amount));
        });
        if (result) *result = r;
        return rows;
    }
    // Hides the platform's function of the same name inside the class, hence the qualified call.
    static std::string toString(platform::values::Decimal v) { return " " + platform::values::toString(v); }

    // Must stay declared before data: members are initialised in order of declaration, and the
    // constructor builds data from dir.
    ostrel::testing::TempWorkdir dir;
    platform::data::DataContext data;
};

TEST_F(Walk, EveryMovementOfTheCustomerAndNoOtherWithUnsignedTotals) {
    load(fixture());
    WalkResult result;
    EXPECT_EQ(movements("C1", &result),
              (std::vector<std::string>{"00000001FA 100.00", "00000001CA -100.00", "00000002FA 100.00",
                                        "00000002CA -30.00", "00000003FA 50.00", "00000003CA -60.00", "00000004FA 0.00",
                                        "00000005CA -20.00", "00000005FA 70.50", "00000006FA 0.50"}));
    // Debits are 100.00 + 100.00 + 50.00 + 70.50 + 0.50 and credits 100.00 + 30.00 + 60.00 +
    // 20.00. Credits carry a minus sign in the rows but are summed here without it, so the balance
    // is 321.00 - 210.00.
    EXPECT_EQ(result.totals.debits, d("321.00"));
    EXPECT_EQ(result.totals.credits, d("210.00"));
    EXPECT_EQ(result.totals.balance(), d("111.00"));
    EXPECT_EQ(movements("C2"), std::vector<std::string>{"00000007FA 5.00"});  // the file's last customer
}

TEST_F(Walk, OneBalancePerReferenceFromItsFirstRecordWithTheOverdueOnes) {
    load(fixture());
    WalkResult result;
    // References 00000001 (100.00 - 100.00) and 00000004 (0.00) come to zero and give no row.
    // 00000005 shows CA although it ends as a debit of 50.50, because its first record is the
    // payment.
    EXPECT_EQ(balances("C1", &result),
              (std::vector<std::string>{"00000002FA20261214 70.00", "00000003FA20261213 -10.00",
                                        "00000005CA20261210 50.50", "00000006FA20261214 0.50"}));
    // Totals are now of balances: 70.00 + 50.50 + 0.50 against 10.00. Both sides shrink by the
    // 200.00 that was settled, so the balance matches that of the movements.
    EXPECT_EQ(result.totals.debits, d("121.00"));
    EXPECT_EQ(result.totals.credits, d("10.00"));
    EXPECT_EQ(result.totals.balance(), d("111.00"));
    // Due before the working date: the credit of 00000003 (13th) and 00000005 (10th).
    EXPECT_EQ(result.totals.overdue, d("60.50"));
    EXPECT_EQ(result.totals.overdueCount, 2);
    // A second run, and another customer in between, give the same.
    balances("C2");
    EXPECT_EQ(balances("C1").size(), 4u);
}

struct CodeCase {
    const char* code;
    std::size_t movements;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside its
// type.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << "code " << ostrel::testing::blanksSaid(c.code); }
// A movement carries no issuing desk beside its number: documents of two
// desks with one number are one reference for the customer.
TEST_F(Walk, DocumentsOfTwoDesksWithOneNumberMerge) {
    load({movement({"C3", "00000009", "08000000", "FA", "40.00"}),
          movement({"C3", "00000009", "09000000", "FA", "60.00"}),
          movement({"C3", "00000009", "10000000", "CA", "-40.00"})});
    // 40.00 + 60.00 - 40.00 leaves 60.00 in a single row, with the type of the first record.
    EXPECT_EQ(balances("C3"), std::vector<std::string>{"00000009FA20261201 60.00"});
}

// WithParamInterface is used because Walk is already a Test; TestWithParam would bring in a second
// Test base.
class CustomerText : public Walk, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CustomerText, MatchesTheTwelveCharacterCodeAsAWhole) {
    load(fixture());
    // "C1" and "C1" with ten blanks are the same twelve characters. A thirteenth character is not
    // cut off but makes the code match nothing, and C10 has its own movement that C1 does not take
    // in.
    EXPECT_EQ(movements(GetParam().code).size(), GetParam().movements);
}

INSTANTIATE_TEST_SUITE_P(Codes, CustomerText,
                         ::testing::Values(CodeCase{"C1", 10u}, CodeCase{"C1          ", 10u},
                                           CodeCase{"C1          X", 0u}, CodeCase{"C10", 1u}, CodeCase{"", 0u},
                                           CodeCase{"ZZZ", 0u}),
                         ostrel::testing::CaseNamer());

// Run as every caller runs it, inside an operation: a damaged file ends it
// with the data layer's failure.
TEST_F(Walk, AMissingFileHasNoMovementsADamagedOneEndsTheOperation) {
    platform::operation::Scope operation;
    // Nothing has been loaded yet, so this reads a directory without the file. It has to come
    // before the damaged one is written below.
    EXPECT_TRUE(movements("C1").empty());
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "a damaged file on this machine";
    const auto path = dir.path() / "DATA" / "CUENTASPORCOBRAR.DAT";
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
    // before the walk opens the file.
    std::ofstream(path, std::ios::binary) << "esto no es un archivo de datos";
    try {
        // Reaching the next line means that no exception came. One of another type is not caught
        // here and fails the test through GoogleTest.
        balances("C1");
        ADD_FAILURE() << "the walk went on past a damaged file";
    } catch (const platform::data::FileFailed& failed) {
        EXPECT_EQ(std::string(failed.what()), "Problemas al leer CUENTASPORCOBRAR: archivo dañado (93)!");
    }
}

struct Format {
    const char* value;
    const char* showing;
    const char* blank;
};

void PrintTo(const Format& f, std::ostream* os) { *os << "amount " << ostrel::testing::signsSaid(f.value); }

class ScriptFormats : public ::testing::TestWithParam<Format> {};

TEST_P(ScriptFormats, ZeroShowingAndZeroBlankAmounts) {
    // Both formats fill 18 characters, group thousands and drop the sign, so -75.00 reads as
    // 75.00. They part below one: 0.50 becomes "0.50" or ".50", and zero becomes "0.00" or all
    // blanks.
    EXPECT_EQ(forms::receivables::amountShowingZero(d(GetParam().value)), GetParam().showing);
    EXPECT_EQ(forms::receivables::amountBlankWhenZero(d(GetParam().value)), GetParam().blank);
}

INSTANTIATE_TEST_SUITE_P(Amounts, ScriptFormats,
                         ::testing::Values(Format{"1234.50", "          1,234.50", "          1,234.50"},
                                           Format{"0.50", "              0.50", "               .50"},
                                           Format{"0", "              0.00", "                  "},
                                           Format{"-75.00", "             75.00", "             75.00"},
                                           Format{"999999999999.99", "999,999,999,999.99", "999,999,999,999.99"}),
                         ostrel::testing::CaseNamer());

// A plain TEST may share this name because the parameterised cases run under the suite
// Amounts/ScriptFormats, so the two fixtures never meet in one suite.
TEST(ScriptFormats, CountsAndDates) {
    EXPECT_EQ(forms::receivables::countText(0), "  0");
    EXPECT_EQ(forms::receivables::countText(1), "  1");
    EXPECT_EQ(forms::receivables::countText(999), "999");
    // The count has three places; a number that needs a fourth is shown as asterisks, not cut to
    // "000".
    EXPECT_EQ(forms::receivables::countText(1000), "***");
    EXPECT_EQ(forms::receivables::scriptDateText("20261214"), "14/12/2026");
}

}  // namespace
