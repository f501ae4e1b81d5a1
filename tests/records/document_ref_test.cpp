// A document's reference: its parts cut from the stored bytes, the stored and
// shown forms, and what a short, long or garbled text gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "records/document_ref.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/record.h"
#include "tests/support/case_name.h"

namespace {

using records::DocumentRef;

struct RefCase {
    std::string_view name;
    std::string_view stored;  // as held in an item or a key
    std::string_view desk, number, lastTwo, shown;
    bool parses;  // exactly ten digits
};

void PrintTo(const RefCase& c, std::ostream* os) { *os << c.name; }

class StoredReference : public ::testing::TestWithParam<RefCase> {};

TEST_P(StoredReference, CutsShowsAndParses) {
    const RefCase& c = GetParam();
    const auto ref = DocumentRef::fromStored(c.stored);
    EXPECT_EQ(ref.desk(), c.desk);
    EXPECT_EQ(ref.number(), c.number);
    EXPECT_EQ(ref.lastTwo(), c.lastTwo);
    EXPECT_EQ(ref.shown(), c.shown);
    // The stored form is the reference's own bytes: the first ten given.
    EXPECT_EQ(ref.stored(), c.stored.substr(0, std::min<std::size_t>(c.stored.size(), DocumentRef::length)));
    EXPECT_EQ(DocumentRef::fromStored(ref.stored()), ref);
    const auto parsed = DocumentRef::parse(c.stored);
    ASSERT_EQ(parsed.has_value(), c.parses);
    if (parsed) {
        EXPECT_EQ(*parsed, ref);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DocumentRef, StoredReference,
    ::testing::Values(RefCase{"issued", "0100000123", "01", "00000123", "23", "01-00000123", true},
                      RefCase{"line key past the id", "0100000123007", "01", "00000123", "23", "01-00000123", false},
                      RefCase{"short number", "0100012", "01", "00012", "", "01-00012", false},
                      RefCase{"nine bytes", "010000012", "01", "0000012", "2", "01-0000012", false},
                      RefCase{"desk only", "0", "0", "", "", "0-", false}, RefCase{"empty", "", "", "", "", "-", false},
                      RefCase{"blanks", "          ", "  ", "        ", "  ", "  -        ", false},
                      RefCase{"letter in the number", "01A0000123", "01", "A0000123", "23", "01-A0000123", false}),
    ostrel::testing::CaseNamer());

TEST(DocumentRef, BuiltFromADeskAndADrawnNumber) {
    const DocumentRef ref("02", "00000457");
    EXPECT_EQ(ref.stored(), "0200000457");
    EXPECT_EQ(ref.shown(), "02-00000457");
    EXPECT_EQ(ref, DocumentRef::fromStored("0200000457"));
    EXPECT_NE(ref, DocumentRef::fromStored("0300000457"));
}

// The parts are the header's own fields: a reference written whole into the
// document id reads back desk by desk field and number by number field.
TEST(DocumentRef, PartsAreTheRecordsFields) {
    const auto ref = DocumentRef::fromStored("0400001234");
    records::Record<records::FacturasT> header;
    header.setCode(records::FacturasT::documentId, ref.stored());
    EXPECT_EQ(header.code(records::FacturasT::issuingDesk), ref.desk());
    EXPECT_EQ(header.code(records::FacturasT::documentNumber), ref.number());
    records::Record<records::FacturasR> line;
    line.setCode(records::FacturasR::issuingDesk, ref.desk());
    line.setCode(records::FacturasR::documentNumber, ref.number());
    EXPECT_EQ(line.code(records::FacturasR::documentId), ref.stored());
}

}  // namespace
