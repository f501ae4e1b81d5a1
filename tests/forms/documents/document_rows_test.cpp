// The document list's cells and filters as rules: the payment kinds in
// their slots, the foreign-currency cells (worked examples), the empty
// payment cells of an unpaid document, and the three filters.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/documents/document_rows.h"
#include "tests/forms/documents/browser_records.h"

namespace {

using namespace browsertest;
using forms::documents::documentFilter;
using forms::documents::documentIdOf;
using forms::documents::documentRow;

// Checks how a header becomes a row of the document list and which headers a filter lets through.
// The payment cases write payments and factors into a header, build its row and compare the kinds
// text and the two currency cells; one more test covers the remaining cells and the way back from
// a number to an id. The filter cases hold one fixed document against different box contents.
// Expected values are worked out by hand, so a change in rounding or slot order shows up as a
// failing named case.
struct RowCase {
    const char* name;
    std::vector<Payment> payments;
    // All three in hundredths: the first goes into referenceValue and the second into
    // currency2Factor, while the addend is handed to documentRow beside the header.
    std::int64_t factor1Cents, factor2Cents, addendCents;
    const char* kinds;  // 17 characters; "" when no payment cells
    // In hundredths; no value means that the cell must stay empty, which is not the same as zero.
    std::optional<std::int64_t> d1, d2;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class DocumentRowCells : public ::testing::TestWithParam<RowCase> {};

TEST_P(DocumentRowCells, ShowKindsAndCurrencies) {
    const RowCase& c = GetParam();
    // Made without payments, so the rows and the received amount come from the case alone. The
    // factors that header sets, 36,50 and 4,50, are overwritten below.
    auto h = header("0100000001", 'C', 36500);
    int n = 1;
    std::int64_t paid = 0;
    for (const Payment& p : c.payments) {
        const auto row = FacturasT::paymentRow(n++);
        h.setDigit(row.type, p.type);
        h.move(row.amountPaid, Decimal{p.cents, 2});
        paid += p.cents;
    }
    h.move(FacturasT::amountReceived, Decimal{paid, 2});
    h.move(FacturasT::referenceValue, Decimal{c.factor1Cents, 2});
    h.move(FacturasT::currency2Factor, Decimal{c.factor2Cents, 2});
    const auto row = documentRow(records::ConstRecordRef<FacturasT>(h.bytes()), Decimal{c.addendCents, 2});
    // Made a std::string so that the contents are compared and not the pointers.
    EXPECT_EQ(row.paid, std::string(c.kinds) != "");
    EXPECT_EQ(row.paymentKinds, c.kinds);
    // Presence is checked first and the value only when both sides have one, so a missing cell
    // fails the test without reading an empty optional.
    EXPECT_EQ(row.currency1.has_value(), c.d1.has_value());
    if (c.d1 && row.currency1) {
        EXPECT_EQ(*row.currency1, (Decimal{*c.d1, 2}));
    }
    EXPECT_EQ(row.currency2.has_value(), c.d2.has_value());
    if (c.d2 && row.currency2) {
        EXPECT_EQ(*row.currency2, (Decimal{*c.d2, 2}));
    }
}

// The last slot is shared by types 6, 7 and 8, and the later row takes it. A currency cell divides
// by the first factor, cuts to three decimals and then goes on: 10,01 / 3,00 is 3,336 and rounds
// to 3,34. With the second currency the cut comes before the product: 100,00 / 36,50 is 2,739,
// times 4000,00 gives 10956,00, where the uncut quotient would give 10958,90. The addend comes on
// top, 10,00 + 1,50 = 11,50. A second row of type 7 replaces the first, 20,00 and not 30,00.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentRowCells,
    ::testing::Values(
        RowCase{"CashAndDebit", {{1, 1000}, {3, 500}}, 3650, 450, 0, "EF/   TD/        ", {}, {}},
        RowCase{"CreditThenCash", {{4, 1000}, {1, 500}}, 3650, 450, 0, "EF/      TC/     ", {}, {}},
        RowCase{
            "EverySlot", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}, 3650, 450, 0, "EF/CH/TD/TC/BA/OT", {}, {}},
        RowCase{"ZeroAmountMarksNothing", {{1, 1000}, {2, 0}}, 3650, 450, 0, "EF/              ", {}, {}},
        RowCase{"Currency1At3650", {{7, 10000}}, 3650, 400000, 0, "               D1", 274, {}},
        RowCase{"Currency2At3650And450", {{8, 36500}}, 3650, 450, 0, "               D2", {}, 4500},
        RowCase{"Currency2WithFactor4000", {{8, 10000}}, 3650, 400000, 0, "               D2", {}, 1095600},
        RowCase{"Currency1CutThenRounded", {{7, 1001}}, 300, 450, 0, "               D1", 334, {}},
        RowCase{"Currency1ThirdDecimalLow", {{7, 1000}}, 300, 450, 0, "               D1", 333, {}},
        RowCase{"Currency1WithAddend", {{7, 36500}}, 3650, 450, 150, "               D1", 1150, {}},
        RowCase{"LaterCurrencyRowWins", {{7, 36500}, {7, 73000}}, 3650, 450, 0, "               D1", 2000, {}},
        RowCase{"OthersAfterCurrency1", {{7, 36500}, {6, 100}}, 3650, 450, 0, "               OT", 1000, {}},
        RowCase{"ZeroFactorLeavesCurrencyEmpty", {{7, 36500}, {8, 100}}, 0, 450, 0, "               D2", {}, {}},
        RowCase{"NothingReceived", {}, 3650, 450, 0, "", {}, {}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(DocumentRow, CellsOneToSevenAndTime) {
    auto h = header("0100000042", 'A', 123456, "MESA 10", "000", {{1, 123456}});
    h.setText(FacturasT::fiscalNumber, "00001234");
    const auto row = documentRow(records::ConstRecordRef<FacturasT>(h.bytes()), Decimal{});
    EXPECT_EQ(row.number, (Decimal{42, 0}));
    EXPECT_EQ(row.date, "14/12/2026");
    EXPECT_EQ(row.table, platform::text::fit("MESA 10", 20));
    EXPECT_FALSE(row.waiter) << "waiter 000 leaves the cell empty";
    EXPECT_EQ(row.total, (Decimal{123456, 2}));
    EXPECT_EQ(row.status, "A");
    EXPECT_EQ(row.fiscal, "00001234");
    EXPECT_EQ(row.time, "12:34");
    // The way back from the row to the key: the number 42 is filled with zeros to eight digits
    // behind the desk's two.
    EXPECT_EQ(documentIdOf("01", row.number), "0100000042");
}

// The box contents of one case and whether the document should pass; an empty text means that this
// filter is not set.
struct FilterCase {
    const char* name;
    const char* date;
    const char* table;
    const char* waiter;
    std::int64_t waiterNumber;  // the box's number, in ten-thousandths
    bool matches;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class DocumentFilters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DocumentFilters, MatchTheDocumentOfTable10Waiter7) {
    const FilterCase& c = GetParam();
    const auto h = header("0100000001", 'C', 100, "10", "007");
    // The waiter comes both as typed and as a number with four decimals. The text tells whether
    // the filter is set, the number what to look for: 70000 is waiter 7, typed as 7 or 007.
    const auto filter = documentFilter(c.date, c.table, c.waiter, Decimal{c.waiterNumber, 4});
    EXPECT_EQ(filter.matches(records::ConstRecordRef<FacturasT>(h.bytes())), c.matches);
}

// A filter that is filled in but makes no sense matches nothing instead of being ignored: letters
// as a date, day zero, waiter 7,5. Table texts count with their leading blanks, and one longer
// than 20 must not be cut, since what remained would be 10 and match. With several filters set,
// one that fails is enough to drop the document.
INSTANTIATE_TEST_SUITE_P(Cases, DocumentFilters,
                         ::testing::Values(FilterCase{"NoFilter", "", "", "", 0, true},
                                           FilterCase{"DateSlashes", "14/12/2026", "", "", 0, true},
                                           FilterCase{"DateDigitsOnly", "14122026", "", "", 0, true},
                                           FilterCase{"OtherDate", "13/12/2026", "", "", 0, false},
                                           FilterCase{"DateOfLetters", "ab/cd/efgh", "", "", 0, false},
                                           FilterCase{"DayZero", "00/12/2026", "", "", 0, false},
                                           FilterCase{"Table10", "", "10", "", 0, true},
                                           FilterCase{"TableWithLeadingBlank", "", " 10", "", 0, false},
                                           FilterCase{"Table100", "", "100", "", 0, false},
                                           FilterCase{"TableLongerThan20", "", "10                   X", "", 0, false},
                                           FilterCase{"Waiter7", "", "", "7", 70000, true},
                                           FilterCase{"Waiter007", "", "", "007", 70000, true},
                                           FilterCase{"WaiterFraction", "", "", "7,5", 75000, false},
                                           FilterCase{"AllThree", "14/12/2026", "10", "7", 70000, true},
                                           FilterCase{"OneOfThreeFails", "14/12/2026", "10", "8", 80000, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
