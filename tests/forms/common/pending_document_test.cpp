// The pending document of a table over a small FACTURAS-T: only blank status
// counts, the last in table-and-date order wins, and a neighbouring table's
// headers (a seat sub-table sorts right after its table) never do.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "forms/common/tables/pending_document.h"
#include "forms/common/tables/table_selection.h"
#include "platform/data/indexed_file.h"
#include "records/facturas_t.h"
#include "records/usuarios.h"
#include "tests/forms/floor/floor_records.h"
#include "tests/support/data_context.h"

namespace {

using floortest::document;
using forms::common::pendingDocument;
using platform::data::IndexedFile;
using platform::data::OpenMode;
using records::FacturasT;

class PendingDocument : public ::testing::Test {
protected:
    PendingDocument() { data = ostrel::testing::dataContext(dir); }

    void load(std::initializer_list<std::string> headers) {
        IndexedFile file(data, FacturasT::file);
        ASSERT_TRUE(file.open(OpenMode::Create).ok());
        for (const auto& h : headers) {
            file.setRecord(h);
            ASSERT_TRUE(file.write().ok());
        }
        file.close();
    }

    ostrel::testing::TempWorkdir dir;
    platform::data::DataContext data;
};

TEST_F(PendingDocument, LastBlankStatusOfTheTableOnly) {
    // Written out of date order: the key, not the writing, orders them.
    load({document("0200000003", "0012", "20261212", ' '), document("0100000001", "0012", "20261210", 'C'),
          document("0100000002", "0012", "20261211", ' '), document("0100000009", "0012", "20261213", 'A'),
          document("0100000004", "0012S1", "20261214", ' '), document("0100000005", "0011", "20261214", 'P'),
          document("0100000006", "0011", "20261215", 'C')});
    struct Case {
        std::string_view table;
        std::optional<std::string> pending;
    };
    const Case cases[] = {
        {"0012", "0200000003"},    // paid and annulled headers are passed over
        {"0012S1", "0100000004"},  // the seat's own document, not its table's
        {"0011", std::nullopt},    // sent to receivables or paid: nothing pending
        {"0099", std::nullopt},    // no header at all
        {"001", std::nullopt},     // a code that is only a prefix of others
    };
    IndexedFile documents(data, FacturasT::file);
    ASSERT_TRUE(documents.open(OpenMode::ReadOnly).ok());
    for (const auto& c : cases) {
        EXPECT_EQ(pendingDocument(documents, c.table), c.pending) << c.table;
        EXPECT_EQ(pendingDocument(data, c.table), c.pending) << c.table;
    }
    documents.close();
    EXPECT_EQ(pendingDocument(documents, "0012"), std::nullopt);  // a closed file has none
}

TEST_F(PendingDocument, AMissingFileHasNone) { EXPECT_EQ(pendingDocument(data, "0012"), std::nullopt); }

// What both table-opening roads make of the pending document: the item's
// value, and the settle-tables bar that stops only a table with one.
TEST_F(PendingDocument, SettlementOfBothRoads) {
    load({document("0100000002", "0012", "20261211", ' ')});
    records::Record<records::Usuarios> free;
    records::Record<records::Usuarios> barred;
    barred.setDigit(records::Usuarios::settleTablesBar, 1);
    struct Case {
        std::string_view table;
        const records::Record<records::Usuarios>& user;
        std::string_view document;
        bool pending, isBarred;
    };
    const Case cases[] = {
        {"0012", free, "0100000002", true, false},
        {"0012", barred, "0100000002", true, true},
        {"0020", barred, "0000000000", false, false},  // nothing to settle: the bar does not matter
    };
    for (const auto& c : cases) {
        const auto s = forms::common::settlementOf(data, c.table, c.user);
        EXPECT_EQ(s.document, c.document) << c.table;
        EXPECT_EQ(s.pending, c.pending) << c.table;
        EXPECT_EQ(s.barred, c.isBarred) << c.table;
    }
}

}  // namespace
