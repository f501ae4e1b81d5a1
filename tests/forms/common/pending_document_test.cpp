// The pending document of a table over a small FACTURAS-T: only blank status
// counts, the last in table-and-date order wins, and a neighbouring table's
// headers (a seat sub-table sorts right after its table) never do.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "forms/common/tables/pending_document.h"
#include "forms/common/tables/table_selection.h"
#include "platform/data/indexed_file.h"
#include "records/facturas_t.h"
#include "records/usuarios.h"
#include "tests/forms/floor/floor_records.h"
#include "tests/support/case_name.h"
#include "tests/support/data_context.h"

namespace {

using floortest::document;
using forms::common::pendingDocument;
using platform::data::IndexedFile;
using platform::data::OpenMode;
using records::FacturasT;

// Gives each test its own work directory, empty until load() writes FACTURAS-T there. The
// directory is declared ahead of the data context because the context is built from it.
class PendingDocument : public ::testing::Test {
protected:
    PendingDocument() { data = ostrel::testing::dataContext(dir); }

    // Creates the file and writes the headers in the order given. A failed ASSERT leaves this
    // function, not the test that called it; from SetUp, GoogleTest then skips the test body.
    void load(std::initializer_list<std::string> headers) {
        IndexedFile file(data, FacturasT::file);
        ASSERT_TRUE(file.open(OpenMode::Create).ok());
        for (const auto& h : headers) {
            file.setRecord(h);
            ASSERT_TRUE(file.write().ok());
        }
        // Closed here because the tests open the file again through handles of their own.
        EXPECT_TRUE(file.close().ok());
    }

    ostrel::testing::TempWorkdir dir;
    platform::data::DataContext data;
};

// Headers of two tables and a seat, written out of date order: the key, not
// the writing, orders them.
class PendingOfATable : public PendingDocument {
protected:
    void SetUp() override {
        // Arguments are number, table, date and status; by the case names below, C is paid, A
        // annulled and P sent to receivables. For table 0012 the expected header is written first,
        // and a later annulled one follows it by date, so neither the last written nor the latest
        // of any status would do.
        load({document("0200000003", "0012", "20261212", ' '), document("0100000001", "0012", "20261210", 'C'),
              document("0100000002", "0012", "20261211", ' '), document("0100000009", "0012", "20261213", 'A'),
              document("0100000004", "0012S1", "20261214", ' '), document("0100000005", "0011", "20261214", 'P'),
              document("0100000006", "0011", "20261215", 'C')});
    }
};

struct PendingCase {
    const char* what;
    std::string_view table;
    std::optional<std::string> pending;
};

void PrintTo(const PendingCase& c, std::ostream* os) { *os << c.what; }

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class LastBlankStatus : public PendingOfATable, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(LastBlankStatus, OfTheTableOnly) {
    const PendingCase& c = GetParam();
    IndexedFile documents(data, FacturasT::file);
    ASSERT_TRUE(documents.open(OpenMode::ReadOnly).ok());
    EXPECT_EQ(pendingDocument(documents, c.table), c.pending) << c.table;
    // The overload taking the data context opens the file for itself, here while the handle above
    // is still open, and has to agree with the one given an open file.
    EXPECT_EQ(pendingDocument(data, c.table), c.pending) << c.table;
}

// The whole table code has to match. Seat 0012S1 has a blank header of a later date than those of
// 0012, so a prefix match would answer 0100000004 for the table, and "001" would pick up headers
// of 0011 or 0012.
INSTANTIATE_TEST_SUITE_P(
    PendingDocument, LastBlankStatus,
    ::testing::Values(PendingCase{"paid and annulled headers are passed over", "0012", "0200000003"},
                      PendingCase{"the seat's own document not its table's", "0012S1", "0100000004"},
                      PendingCase{"sent to receivables or paid nothing pending", "0011", std::nullopt},
                      PendingCase{"no header at all", "0099", std::nullopt},
                      PendingCase{"a code that is only a prefix of others", "001", std::nullopt}),
    ostrel::testing::CaseNamer());

TEST_F(PendingOfATable, AClosedFileHasNone) {
    IndexedFile documents(data, FacturasT::file);
    ASSERT_TRUE(documents.open(OpenMode::ReadOnly).ok());
    // Shows that the handle finds the document while open, so the empty answer below comes from
    // closing it and not from the data.
    ASSERT_EQ(pendingDocument(documents, "0012"), "0200000003");
    EXPECT_TRUE(documents.close().ok());
    EXPECT_EQ(pendingDocument(documents, "0012"), std::nullopt);
}

// Runs on the base fixture, where load() has not been called and FACTURAS-T does not exist: a
// missing file is an ordinary "none", not an error.
TEST_F(PendingDocument, AMissingFileHasNone) { EXPECT_EQ(pendingDocument(data, "0012"), std::nullopt); }

// What both table-opening roads make of the pending document: the item's
// value, and the settle-tables bar that stops only a table with one.
struct SettlementCase {
    const char* what;
    std::string_view table;
    bool userBarred;  // the user's settle-tables bar
    std::string_view document;
    // The expected results: barred needs both the user's bar and a pending document, so the bar in
    // userBarred can be set while isBarred is false.
    bool pending, isBarred;
};

void PrintTo(const SettlementCase& c, std::ostream* os) { *os << c.what; }

class SettlementOfBothRoads : public PendingDocument, public ::testing::WithParamInterface<SettlementCase> {};

TEST_P(SettlementOfBothRoads, ValueAndBar) {
    const SettlementCase& c = GetParam();
    // One blank header for 0012 is enough: the row for table 0020 finds nothing pending in the
    // same file.
    load({document("0100000002", "0012", "20261211", ' ')});
    records::Record<records::Usuarios> user;
    if (c.userBarred) user.setDigit(records::Usuarios::settleTablesBar, 1);
    const auto s = forms::common::settlementOf(data, c.table, user);
    EXPECT_EQ(s.document, c.document) << c.table;
    EXPECT_EQ(s.pending, c.pending) << c.table;
    EXPECT_EQ(s.barred, c.isBarred) << c.table;
}

INSTANTIATE_TEST_SUITE_P(
    PendingDocument, SettlementOfBothRoads,
    ::testing::Values(SettlementCase{"a free user settles", "0012", false, "0100000002", true, false},
                      SettlementCase{"a barred user is stopped", "0012", true, "0100000002", true, true},
                      SettlementCase{"nothing to settle the bar does not matter", "0020", true, "0000000000", false,
                                     false}),
    ostrel::testing::CaseNamer());

}  // namespace
