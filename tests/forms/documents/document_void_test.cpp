// A void's writes over real data files: every combination of the company's
// and the station desk's switches on both browsers' file pairs, the
// product-stock arithmetic examples, a movement already reversed left alone,
// the next document untouched, a second void and a voided document sent to
// receivables refused, a header another station holds refused with nothing
// written, a commit not made sure on disk told as unsure, and the history
// pair.
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "forms/documents/document_void.h"
#include "platform/data/fault_seams.h"
#include "platform/data/unit_of_work.h"
#include "platform/data/failure.h"
#include "platform/operation/operation.h"
#include "tests/forms/documents/browser_records.h"
#include "tests/support/armed_faults.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace browsertest;
using forms::documents::DocumentFiles;
using forms::documents::VoidResult;
using forms::documents::voidDocument;
using forms::documents::voidSwitches;
using ostrel::testing::StationFixture;
using platform::text::fit;

// Runs voidDocument against real data files and then reads the records back. Each test builds its
// own VoidFiles, so stocks start from the same figures: 10,00, -0,50 and 9,87 for the products and
// 10 for the item. The switch table first derives the switches from company and desk records and
// then voids with them; the later tests pass both switches on and look at refusals, a held header,
// a failed commit, absent records and the history. What the void returns and what the files hold
// are checked separately, since either could be right alone.
constexpr DocumentFiles kOpenDesk{"FACTURAS-T", "FACTURAS-R", false};
constexpr DocumentFiles kHistory{"HISTORICO-T", "HISTORICO-R", true};

// Document 0100000001 of two lines and two movements (one already "A"), and
// the next document 0100000002 with its own line and movement.
class VoidFiles : public StationFixture {
public:
    // Headers and lines go to the files of the given pair; products, movements and items have the
    // same files for both. The line numbers 1, 2, 4 leave a gap the walk must pass, and document
    // 0100000002 follows with a line and a movement that a walk running too far would touch.
    explicit VoidFiles(const DocumentFiles& files = kOpenDesk) : StationFixture({.demo = false}) {
        load(files.headers,
             {std::string(header("0100000001", 'C', 1150).bytes()), std::string(header("0100000002", ' ', 500).bytes()),
              std::string(header("0100000003", 'P', 500).bytes())});
        load(files.lines, {line("0100000001", 1, "P1", 1505, 1000), line("0100000001", 2, "P2", 500, 150),
                           line("0100000001", 4, "P3", 125, 125), line("0100000002", 1, "P1", 9000, 500)});
        load("PRODUCTOS", {product("P1", 1000), product("P2", -50), product("P3", 987)});
        load("OPERACIONES", {movement("0100000001", 1, "I1", 2), movement("0100000001", 2, "I1", 3, 'A'),
                             movement("0100000002", 1, "I1", 5)});
        load("INVENTARIOS", {stockItem("I1", 10)});
    }

    // Keys are stored at a width of 20, hence fit. The record must exist, because the result of
    // find is used directly.
    Decimal productStock(std::string_view code) {
        return records::Record<records::Productos>(*find("PRODUCTOS", fit(code, 20))).number(records::Productos::stock);
    }
    Decimal itemStock() {
        return records::Record<records::Inventarios>(*find("INVENTARIOS", fit("I1", 20)))
            .number(records::Inventarios::itemStock);
    }
    // The status is the first byte of a record in headers and movements alike. A movement's key is
    // the document id followed by three digits, as in 0100000001001.
    char status(std::string_view file, std::string_view key) { return find(file, key)->at(0); }
};

// The switches that go in and what should come out. company578 is written to inventoryPostingA,
// company800 to inventoryPostingB, desk40 to inventoryPostingC and company1266 to stockControl.
struct SwitchCase {
    const char* name;
    int company578, company800, desk40, company1266;
    bool movements, products;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

// Each case on both browsers' file pairs.
class VoidSwitchTable : public ::testing::TestWithParam<std::tuple<SwitchCase, bool>> {};

TEST_P(VoidSwitchTable, GiveBackWhatTheSwitchesSay) {
    const auto& [c, history] = GetParam();
    const DocumentFiles& pair = history ? kHistory : kOpenDesk;
    records::Record<records::Empresas> company;
    company.setDigit(records::Empresas::inventoryPostingA, c.company578);
    company.setDigit(records::Empresas::inventoryPostingB, c.company800);
    company.setDigit(records::Empresas::stockControl, c.company1266);
    records::Record<records::Cajas> stationDesk;
    stationDesk.setDigit(records::Cajas::inventoryPostingC, c.desk40);
    const auto switches = voidSwitches(company.bytes(), stationDesk.bytes());
    // An assertion that stops the case here: with wrong switches the stocks below would fail
    // without showing why.
    ASSERT_EQ(switches.movements, c.movements);
    ASSERT_EQ(switches.productStock, c.products);

    VoidFiles files(pair);
    const auto done = voidDocument(files.data(), pair, "0100000001", switches);
    ASSERT_EQ(done.result, VoidResult::Voided);
    EXPECT_EQ(files.status(pair.headers, "0100000001"), 'A');
    EXPECT_EQ(files.status("OPERACIONES", "0100000001001"), c.movements ? 'A' : ' ');
    // 10 + 2 = 12; had the second movement, of 3, been reversed again, it would be 15.
    EXPECT_EQ(files.itemStock(), (Decimal{c.movements ? 12 : 10, 0})) << "the movement already \"A\" not again";
    EXPECT_EQ(files.status("OPERACIONES", "0100000002001"), ' ') << "the next document's movement";
    if (c.products) {
        // Quantities have three decimals and stock has two, and the third is cut, not rounded:
        // 11,505 becomes 11,50 and 9,995 becomes 9,99.
        EXPECT_EQ(files.productStock("P1"), (Decimal{1150, 2}));  // 10,00 + 1,505 → 11,50
        EXPECT_EQ(files.productStock("P2"), (Decimal{0, 2}));     // −0,50 + 0,500 → 0,00
        EXPECT_EQ(files.productStock("P3"), (Decimal{999, 2}));   // 9,87 + 0,125 → 9,99
        const auto p2 = *files.find("PRODUCTOS", fit("P2", 20));
        const auto at = static_cast<std::size_t>(records::Productos::stock.offset);
        // Compares the 13 stored bytes, because a zero that kept the minus sign of -0,50 would
        // still compare equal as a number.
        EXPECT_EQ(p2.substr(at, 13), product("P2", 0).substr(at, 13)) << "zero stored as positive";
    } else {
        EXPECT_EQ(files.productStock("P1"), (Decimal{1000, 2}));
    }
    EXPECT_TRUE(done.reversal.problems.empty());
}

// In these cases movements come back when 578 and desk40 are on and 800 is off, while products
// follow 1266 alone. Six cases on two file pairs make twelve tests.
INSTANTIATE_TEST_SUITE_P(
    Switches, VoidSwitchTable,
    ::testing::Combine(::testing::Values(SwitchCase{"AllOn", 1, 0, 1, 1, true, true},
                                         SwitchCase{"NoMovementsBy800", 1, 1, 1, 1, false, true},
                                         SwitchCase{"NoMovementsBy578", 0, 0, 1, 1, false, true},
                                         SwitchCase{"NoMovementsByDesk40", 1, 0, 0, 1, false, true},
                                         SwitchCase{"NoProductsBy1266", 1, 0, 1, 0, true, false},
                                         SwitchCase{"NothingBack", 0, 1, 0, 0, false, false}),
                       ::testing::Bool()),
    [](const auto& tested) {
        // The pair is part of the name, since gtest needs a different name for each of the twelve.
        return std::string(std::get<0>(tested.param).name) + (std::get<1>(tested.param) ? "History" : "OpenDesk");
    });

// Skips voidSwitches, so the tests below do not depend on company or desk records.
constexpr forms::documents::VoidSwitches kAll{.movements = true, .productStock = true};

TEST(DocumentVoid, ASecondVoidAndAReceivableAreRefusedAndChangeNothing) {
    VoidFiles files;
    ASSERT_EQ(voidDocument(files.data(), kOpenDesk, "0100000001", kAll).result, VoidResult::Voided);
    EXPECT_EQ(voidDocument(files.data(), kOpenDesk, "0100000001", kAll).result, VoidResult::AlreadyVoided);
    // A second give-back would take P1 from 11,50 to 13,00.
    EXPECT_EQ(files.productStock("P1"), (Decimal{1150, 2})) << "stock given back once";
    EXPECT_EQ(files.itemStock(), (Decimal{12, 0}));
    EXPECT_EQ(voidDocument(files.data(), kOpenDesk, "0100000003", kAll).result, VoidResult::SentToReceivables);
    EXPECT_EQ(files.status("FACTURAS-T", "0100000003"), 'P');
    // No header with this id was loaded; the result is its own value and not an exception.
    EXPECT_EQ(voidDocument(files.data(), kOpenDesk, "0100000099", kAll).result, VoidResult::Missing);
}

// Run as every caller runs it, inside an operation: the header's locking
// read ends it with the data layer's one failure, before anything is written.
TEST(DocumentVoid, AHeaderHeldByAnotherStationEndsTheVoidWithNothingWritten) {
    VoidFiles files;
    // A copy of the data context under another station name, so that the lock belongs to someone
    // else while the files are the same.
    auto other = files.data();
    other.station = "OTRA";
    {
        forms::common::HeldRecord<records::FacturasT> held(other, "0100000001");
        // Without the lock the void would simply succeed and the test would prove nothing.
        ASSERT_TRUE(held.held());
        platform::operation::Scope operation;
        try {
            (void)voidDocument(files.data(), kOpenDesk, "0100000001", kAll);
            ADD_FAILURE() << "the void went on past the held header";
        } catch (const platform::data::FileFailed& failed) {
            EXPECT_EQ(std::string(failed.what()),
                      "Problemas al grabar FACTURAS-T: registro 0100000001 bloqueado por otra estación (99)!");
        }
    }
    // Read after the inner block has closed, when the other station's hold is over.
    EXPECT_EQ(files.status("FACTURAS-T", "0100000001"), 'C');
    EXPECT_EQ(files.productStock("P1"), (Decimal{1000, 2}));
    EXPECT_EQ(files.status("OPERACIONES", "0100000001001"), ' ');
}

// The commit's sync failed: voided or not, nobody can say, and the void does
// not claim either (the data layer tells the supervisor to have it checked).
TEST(DocumentVoid, ACommitNotMadeSureOnDiskIsUnsureNeverNothingWritten) {
    // The fault acts on the embedded engine's log, so the test is skipped when the run uses a test
    // server.
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    VoidFiles files;
    platform::operation::Scope operation;
    // Armed after the fixture has loaded its files, so that the failing sync is the void's and not
    // one of the loads'.
    ostrel::testing::ArmedSyncFault syncFault(1);
    const auto done = voidDocument(files.data(), kOpenDesk, "0100000001", kAll);
    syncFault.disarm();
    // The order matters: the stopped state is read before resumeWrites ends it, and writes are
    // resumed before the checks so that later tests in this process can write again.
    const bool stopped = platform::data::writesStopped();
    platform::data::resumeWrites();
    EXPECT_EQ(done.result, VoidResult::Unsure);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(done.reversal.problems.empty());
}

TEST(DocumentVoid, MissingItemsAndProductsAreNamedAndTheWalksGoOn) {
    VoidFiles files;
    files.load("INVENTARIOS", {});
    // P2 is left out and P3 is exempt, so of the three products only P1 can get stock back.
    files.load("PRODUCTOS", {product("P1", 1000), product("P3", 987, true)});
    const auto done = voidDocument(files.data(), kOpenDesk, "0100000001", kAll);
    ASSERT_EQ(done.result, VoidResult::Voided);
    using forms::common::ReversalProblem;
    // Order and count both matter: the item's problem comes before the product's, and the movement
    // already 'A' adds no second ItemMissing.
    EXPECT_EQ(done.reversal.problems,
              (std::vector<ReversalProblem>{ReversalProblem::ItemMissing, ReversalProblem::ProductMissing}));
    EXPECT_EQ(files.status("OPERACIONES", "0100000001001"), 'A') << "marked though its item is gone";
    EXPECT_EQ(files.productStock("P1"), (Decimal{1150, 2}));
    EXPECT_EQ(files.productStock("P3"), (Decimal{987, 2})) << "stock-exempt";
}

TEST(DocumentVoid, TheHistoryPairIsVoidedFromItsOwnLines) {
    VoidFiles files(kHistory);
    // Puts a document of the same id among the open desks' headers, so that a void going to the
    // wrong pair would be seen.
    files.load("FACTURAS-T", {std::string(header("0100000001", 'C', 1150).bytes())});
    ASSERT_EQ(voidDocument(files.data(), kHistory, "0100000001", kAll).result, VoidResult::Voided);
    EXPECT_EQ(files.status("HISTORICO-T", "0100000001"), 'A');
    EXPECT_EQ(files.status("FACTURAS-T", "0100000001"), 'C') << "the open desk's document of the same id";
    EXPECT_EQ(files.productStock("P1"), (Decimal{1150, 2}));
}

}  // namespace
