// The line operations driven on the real order screen over real files, with
// a frozen clock: delete (its audit record byte for byte, the void tickets,
// combos and attached lines, refusals), reduce and repeat, and a failed read
// after a line dialog's commit telling what was written.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "forms/common/audit_writer.h"
#include "platform/data/store.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "tests/forms/order/line_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/read_faults.h"

namespace {

using namespace linetest;
using records::Cajas;
using records::Empresas;
using records::Usuarios;

// Fits text to a fixed-width field: shorter text gets trailing blanks, longer text is cut at the
// width.
std::string pad(std::string_view text, std::size_t width) {
    std::string out(text);
    out.resize(width, ' ');
    return out;
}

// Holds no authorization step, so it fits only a user whose right lets the dialog open directly
// and a line that may go without asking.
const char* kDeleteThird = "click btnEliminarRenglon\nexpect-form frmEliminarRenglon\nclick btnAcceso(3)\n"
                           "type txtMotivo CLIENTE CAMBIO\nclick btnAceptar\n";

// Only the third line, the one kDeleteThird picks, is marked sent. Its quantity has three decimals
// so that the audit record, which keeps two, shows whether it was cut or rounded.
std::vector<LineSpec> fiveLines() {
    return {{1, "P1"}, {2, "P2"}, {3, "P3", "2.575", "4.35", 1}, {4, "P4"}, {5, "P5"}};
}

TEST(DeleteLine, TheLineGoesWithItsAuditRecordAndTheRestRenumber) {
    LineStation station({.setup = {.user = {{Usuarios::rightDeleteLine, '1'}}}});
    station.lines(fiveLines());
    const auto run = station.order(kDeleteThird);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.summary(),
              (std::vector<std::string>{"001 P1 1.000", "002 P2 1.000", "003 P4 1.000", "004 P5 1.000"}));

    // Quantity cut to two decimals, prices without sign, the line's entry
    // time, the reason; nobody authorized.
    const std::string expected = " 0120261214101500001" + pad("ANA PEREZ", 30) + pad("0012", 20) + pad("P3", 20) +
                                 pad("", 10) + pad("P3", 50) + "0000257" + "0000000000435" + "0000000001120" + "  " +
                                 "10000003" + pad("", 30) + pad("CLIENTE CAMBIO", 120) + pad("", 842);
    ASSERT_EQ(station.audits().size(), 1u);
    // The whole record is compared, so a field that shifts or changes width fails here. The
    // quantity 2.575 is stored as 0000257, the price 4.35 as 0000000000435 and the amount 11.20 as
    // 0000000001120. The authorizer starts at offset 193 and the reason at 223, offsets that later
    // tests use.
    EXPECT_EQ(station.audits()[0], expected);

    // The line and the reason in REG-ANULACION, as its void tickets print them.
    const std::string voided(station.item(items::kRegAnulacion).view());
    EXPECT_EQ(voided.substr(52, 2), "P3");
    EXPECT_EQ(voided.substr(272, 120), pad("CLIENTE CAMBIO", 120));
    EXPECT_EQ(station.item(items::kCajaLectura).view(), "01");
}

// The desk's setting drops only the audit record; the deletion itself still goes through, leaving
// four lines.
TEST(DeleteLine, AuditOfSentLinesOnlySkipsTheRecordOfAnUnsentLine) {
    LineStation station(
        {.setup = {.user = {{Usuarios::rightDeleteLine, '1'}}, .desk = {{Cajas::auditOfSentLinesOnly, '1'}}}});
    auto lines = fiveLines();
    // fiveLines() marks this line as sent, which would earn it an audit record even under this
    // setting.
    lines[2].sent = 0;
    station.lines(lines);
    const auto run = station.order(kDeleteThird);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.lines().size(), 4u);
    EXPECT_TRUE(station.audits().empty());
}

// The parameter is what is entered in the dialog before Enter: the script steps that choose a
// line, or nothing.
class DeleteLineNoSuchLine : public ::testing::TestWithParam<const char*> {};

TEST_P(DeleteLineNoSuchLine, ChangesNothing) {
    const char* keys = GetParam();
    LineStation station({.setup = {.user = {{Usuarios::rightDeleteLine, '1'}}}});
    station.lines(fiveLines());
    // The message must come up at Enter in the line field, before any reason is typed or the
    // deletion accepted.
    const auto run = station.order(std::string("click btnEliminarRenglon\n") + keys +
                                   "key Enter\nexpect-message Renglón no existe!\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.lines().size(), 5u);
    EXPECT_TRUE(station.audits().empty());
}

INSTANTIATE_TEST_SUITE_P(DeleteLine, DeleteLineNoSuchLine,
                         ::testing::Values("click btnAcceso(7)\n", "", "type txtRenglon 1003\n"),
                         [](const ::testing::TestParamInfo<const char*>& named) {
                             // The empty parameter has no text to make a name from, and GoogleTest
                             // needs a non-empty name for each case.
                             return *named.param ? ostrel::testing::caseName(named.param) : std::string("NothingTyped");
                         });

// Lines 2, 3 and 5 are one combo; line 4, attached, follows line 3.
std::vector<LineSpec> comboAndAttached() {
    return {{1, "P1"},
            {2, "P2", "1.000", "9.00", 1, 0, "11111111"},
            {3, "P3", "1.000", "0.00", 1, 0, "11111111"},
            {4, "P4", "1.000", "1.00", 1, 1},
            {5, "P5", "1.000", "0.00", 1, 0, "11111111"},
            {6, "P6"}};
}

TEST(DeleteLine, ACombiAndTheAttachedLineAfterItGoTogetherOrNotAtAll) {
    // With the right at '0' and deletion by kitchen mark on, the dialog opens without a
    // supervisor, and the question moves to the sent lines once the deletion is accepted.
    const ordertest::Setup setup{.user = {{Usuarios::rightDeleteLine, '0'}},
                                 .desk = {{Cajas::linkedLineDeletion, '1'}, {Cajas::lineDeletionByKitchenMark, '1'}},
                                 .company = {{Empresas::dependentLines, '1'}}};
    const std::string typeTwo =
        "click btnEliminarRenglon\nexpect-form frmEliminarRenglon\nclick btnAcceso(2)\nclick btnAceptar\n";
    {
        // Four sent lines: four authorizations, all granted.
        LineStation station({.setup = setup});
        station.lines(comboAndAttached());
        const auto run = station.order(typeTwo + kGrant + kGrant + kGrant + kGrant);
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        EXPECT_EQ(station.summary(), (std::vector<std::string>{"001 P1 1.000", "002 P6 1.000"}));
        // One record for each deleted line, the attached one included; a combo is not summed up in
        // one record.
        EXPECT_EQ(station.audits().size(), 4u);
        // The supervisor is named in every record after the authorization.
        for (const std::string& audit : station.audits()) EXPECT_EQ(audit.substr(193, 10), "CARLA JEFE");
    }
    {
        // The third authorization refused: nothing at all is deleted.
        LineStation station({.setup = setup});
        station.lines(comboAndAttached());
        // Two lines are already authorized when the third is refused. That all six remain, with no
        // audit, shows that nothing is written until the whole set has been authorized.
        const auto run = station.order(typeTwo + kGrant + kGrant + kRefuse);
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        EXPECT_EQ(station.lines().size(), 6u);
        EXPECT_TRUE(station.audits().empty());
    }
    {
        // An attached line chosen alone closes the dialog, deleting nothing.
        LineStation station({.setup = setup});
        station.lines(comboAndAttached());
        const auto run = station.order(
            "click btnEliminarRenglon\nclick btnAcceso(4)\nclick btnAceptar\nexpect-form frmPedidos\n");
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        EXPECT_EQ(station.lines().size(), 6u);
    }
}

// The audit record and the deletion stand or fall together: when AUDITORIAS cannot take the
// record, the line must stay on the table.
TEST(DeleteLine, ARefusedAuditWriteLeavesTheLine) {
    LineStation station({.setup = {.user = {{Usuarios::rightDeleteLine, '1'}}}});
    station.lines(fiveLines());
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "a damaged file on this machine";
    // An AUDITORIAS the station cannot read.
    platform::data::drainStorePool();
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the station runs. Truncating leaves none of the earlier content behind it.
    std::ofstream(station.workdir().path() / "DATA" / "AUDITORIAS.DAT", std::ios::binary | std::ios::trunc)
        << "no es un archivo de datos, sino texto que lo reemplaza por completo";
    const auto run = station.order(std::string(kDeleteThird) +
                                   "expect-message Problemas al leer AUDITORIAS: archivo dañado (93)!\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.lines().size(), 5u);
}

// Another station holds the line: the delete stops before anything is
// written (no audit record), told once in the data layer's words.
TEST(DeleteLine, ALineHeldElsewhereStopsTheDeleteBeforeItsAudit) {
    LineStation station({.setup = {.user = {{Usuarios::rightDeleteLine, '1'}}}});
    station.lines(fiveLines());
    // The copied context opens the same files under another station name, so its lock counts as
    // held by someone else.
    platform::data::DataContext other = station.data();
    other.station = "OTRA";
    platform::data::IndexedFile held(other, PedidosR::file);
    ASSERT_TRUE(held.open(platform::data::OpenMode::Update).ok());
    held.setRecord(line(fiveLines()[2]));
    ASSERT_TRUE(held.read(0, platform::data::LockMode::With).ok());

    // The message names the record by its key, table 0012 and entry time 10000003. The script
    // holds a single box, so a second one would break the run.
    const auto run = station.order(std::string(kDeleteThird) +
                                   "expect-message Problemas al grabar PEDIDOS-R: registro 0012 10000003 bloqueado por "
                                   "otra estación (99)!\nanswer ok\n");
    // The lock has to last through the station's run, so the file is closed only after it.
    EXPECT_TRUE(held.close().ok());
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.lines().size(), 5u);
    EXPECT_TRUE(station.audits().empty());
}

// The user's digit for deleting lines, the desk's digit that lets unsent lines go, and whether
// opening the dialog must ask for a supervisor.
struct DeleteLineRightsCase {
    char digit;
    char unsentMayGo;
    bool asks;
};

// GoogleTest prints the parameter through this. A blank digit is spelled out because a space would
// not show in the text.
void PrintTo(const DeleteLineRightsCase& c, std::ostream* os) {
    *os << "right " << (c.digit == ' ' ? std::string("blank") : std::string(1, c.digit)) << " unsent may go "
        << c.unsentMayGo;
}

class DeleteLineRights : public ::testing::TestWithParam<DeleteLineRightsCase> {};

TEST_P(DeleteLineRights, AskOrPass) {
    const DeleteLineRightsCase& c = GetParam();
    LineStation station({.setup = {.user = {{Usuarios::rightDeleteLine, c.digit}},
                                   .desk = {{Cajas::lineDeletionByKitchenMark, c.unsentMayGo}}}});
    station.lines(fiveLines());
    // A name left over from an earlier authorization. It must be gone when the dialog opens, or a
    // deletion that asked nobody could be recorded under that supervisor.
    station.item(items::kUsuarioQueAutoriza).set("ALGUIEN DE ANTES");
    const std::string script = std::string("click btnEliminarRenglon\n") + (c.asks ? kGrant : "") +
                               "expect-form frmEliminarRenglon\nclick btnSalir\n";
    const auto run = station.order(script);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Blank over the full 30 characters when nobody was asked, else the supervisor's name, even
    // though the dialog is then left without deleting.
    EXPECT_EQ(std::string(station.item(items::kUsuarioQueAutoriza).view()), pad(c.asks ? "CARLA JEFE" : "", 30));
}

// A '1' passes by itself. A '0' passes only if the desk lets unsent lines go, while a '2' asks
// even then. A blank asks where '0' would.
INSTANTIATE_TEST_SUITE_P(DeleteLine, DeleteLineRights,
                         ::testing::Values(DeleteLineRightsCase{'1', '0', false}, DeleteLineRightsCase{'0', '1', false},
                                           DeleteLineRightsCase{'0', '0', true}, DeleteLineRightsCase{'2', '1', true},
                                           DeleteLineRightsCase{' ', '0', true}),
                         ostrel::testing::CaseNamer());

// The amount is the field's stored digits with two implied decimals: 0000000000870 is 8.70.
struct ReduceLineCase {
    int line;
    const char* quantity;
    const char* amount;
};

void PrintTo(const ReduceLineCase& c, std::ostream* os) { *os << "line " << c.line; }

class ReduceLineCases : public ::testing::TestWithParam<ReduceLineCase> {};

// Only a line above one unit loses a unit. Lines of 1.000 and 0.500 are accepted without a message
// and keep their quantity, so reducing never removes a line or takes it below zero.
TEST_P(ReduceLineCases, OneUnitOffAndTheAmountCut) {
    const ReduceLineCase& c = GetParam();
    LineStation station({.setup = {.user = {{Usuarios::rightDeleteLine, '1'}}}});
    station.lines({{1, "P1", "3.000", "4.35"},
                   {2, "P2", "2.500", "1.99"},
                   {3, "P3", "1.000", "5.00"},
                   {4, "P4", "0.500", "2.00"}});
    const auto run = station.order("click btnReducirRenglon\nexpect-form frmReducirRenglon\nclick btnAcceso(" +
                                   std::to_string(c.line) + ")\nclick btnAceptar\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto line = station.lines()[static_cast<std::size_t>(c.line - 1)];
    EXPECT_EQ(platform::values::toString(line.number(PedidosR::quantity)), c.quantity);
    EXPECT_EQ(text(line, PedidosR::lineAmount), c.amount);
    // Reducing leaves no audit record, unlike deleting.
    EXPECT_TRUE(station.audits().empty());
}

INSTANTIATE_TEST_SUITE_P(ReduceLine, ReduceLineCases,
                         ::testing::Values(ReduceLineCase{1, "2.000", "0000000000870"},
                                           ReduceLineCase{2, "1.500", "0000000000298"},
                                           ReduceLineCase{3, "1.000", "0000000000500"},
                                           ReduceLineCase{4, "0.500", "0000000000100"}),
                         ostrel::testing::CaseNamer());

TEST(ReduceLine, AMissingLineIsToldAndARefusedSupervisorStillRedraws) {
    LineStation station({.setup = {.user = {{Usuarios::rightDeleteLine, '1'}}}});
    station.lines({{1, "P1", "3.000"}});
    auto run = station.order("click btnReducirRenglon\nclick btnAcceso(9)\nclick btnAceptar\n"
                             "expect-message Renglón no existe!\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_NE(run.transcript.find("message style=0 "), std::string::npos);
    EXPECT_EQ(station.summary(), (std::vector<std::string>{"001 P1 3.000"}));

    // A digit of 2 asks; the refusal still redraws (the gap in the numbers closes).
    LineStation refused({.setup = {.user = {{Usuarios::rightDeleteLine, '2'}}}});
    refused.lines({{1, "P1", "3.000"}, {3, "P3", "3.000"}});
    // The question comes as soon as the button is clicked, before the reduce form opens, so the
    // refusal is the script's last step and the redraw is the only thing left to change the file.
    run = refused.order(std::string("click btnReducirRenglon\n") + kRefuse);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(refused.summary(), (std::vector<std::string>{"001 P1 3.000", "002 P3 3.000"}));
}

// A line dialog's change committed, a read after it failing (the dialog's
// own, the order screen's showing the table again): the box says what was
// written, before the failure. Every read after the commit fails once.
struct CommittedThenFailedCase {
    const char* name;
    // Called anew for each run, so that each failing read starts from the same untouched files.
    // The cases pass lambdas without captures, which convert to this plain pointer.
    std::unique_ptr<LineStation> (*station)();  // the station with the right or button the change needs
    std::string action;
    const char* told;
    // Compared with number, product, quantity and unit price together, as in "001 P1 2.000 10.00",
    // so one text serves a change of quantity and a change of price.
    std::string committedLine;  // the first line's summary once the change is on file, or its unit price
};

void PrintTo(const CommittedThenFailedCase& c, std::ostream* os) { *os << c.name; }

class LineChangeThenFailedRead : public ::testing::TestWithParam<CommittedThenFailedCase> {};

TEST_P(LineChangeThenFailedRead, TheBoxSaysTheChangeWasWritten) {
    const CommittedThenFailedCase& c = GetParam();
    // Runs the change on a new station with read number `fail` failing, or with none failing when
    // it is 0. It hands back the station for its files, the run for its boxes, and the number of
    // reads made.
    const auto change = [&](int fail) {
        auto station = c.station();
        station->lines({{1, "P1", "3.000", "10.00"}});
        ostrel::testing::StationRun run;
        // The order screen is left open: only the change's own action is looked at.
        const int reads = ostrel::testing::readsOf(fail, [&] {
            // The script ends by expecting the order screen. If a box is up instead, the run stops
            // there and its diagnostics quote the box found, which is the text checked further on.
            run = station->run("clock 20261214 10150000\n" + c.action + "expect-form frmPedidos\n", "frmPedidos");
        });
        return std::tuple{std::move(station), run, reads};
    };
    // The table has a single line, so its summary and price show whether the change reached the
    // file.
    const auto firstLine = [](const LineStation& station) {
        const auto line = station.lines().at(0);
        return station.summary().at(0) + " " + platform::values::toString(line.number(PedidosR::unitPrice));
    };
    // The run without failures sets the baseline: it gives the count of reads to go through and
    // proves that the script really makes the change.
    const auto [clean, ran, reads] = change(0);
    ASSERT_NE(ran.diagnostics.find("found form frmPedidos still waiting"), std::string::npos) << ran.diagnostics;
    ASSERT_EQ(firstLine(*clean), c.committedLine);
    // The callback answers whether the change was on file in spite of the failed read. A read that
    // fails before the commit leaves the old line and returns false, and its message is not
    // checked here.
    const int after = ostrel::testing::failEachReadAfterCommit(reads, [&](int fail) {
        const auto [station, run, counted] = change(fail);
        if (firstLine(*station) != c.committedLine) return false;
        // Both halves are required in one box: first what was written, then why the station could
        // not go on. Told only of the failure, a waiter might make the change a second time.
        EXPECT_NE(
            run.diagnostics.find(std::string("found message \"") + c.told + "; no se pudo seguir: Problemas al leer "),
            std::string::npos)
            << "read " << fail << ": " << run.transcript << run.diagnostics;
        return true;
    });
    // Without this the test would pass with no message checked at all, if no read came after the
    // commit.
    EXPECT_GT(after, 0) << "no read after the commit";
}

// The two changes touch different fields of the line of 3.000 at 10.00: reducing leaves 2.000 at
// the same price, while the 10 percent discount leaves the quantity and brings the price to 9.00.
INSTANTIATE_TEST_SUITE_P(
    LineDialogs, LineChangeThenFailedRead,
    ::testing::Values(
        CommittedThenFailedCase{
            "reduce",
            [] {
                return std::make_unique<LineStation>(Shape{.setup = {.user = {{Usuarios::rightDeleteLine, '1'}}}});
            },
            "click btnReducirRenglon\nexpect-form frmReducirRenglon\nclick btnAcceso(1)\n"
            "click btnAceptar\n",
            "Renglón reducido", "001 P1 2.000 10.00"},
        CommittedThenFailedCase{
            "discount",
            [] {
                return std::make_unique<LineStation>(Shape{.setup = {.desk = {{Cajas::discountButton, '1'}}}});
            },
            "click btnDescuento\nexpect-form frmDescuentoTotal\ntype txtDescuento 10,00\n"
            "click btnAplicar\n",
            "Descuento de la mesa 0012 grabado", "001 P1 3.000 9.00"}),
    ostrel::testing::CaseNamer());

// Products P1-P3 and P6 belong to a main group, P4 and P5 to an attached one.
void productsAndGroups(LineStation& station) {
    // The inner lambda outlives this call, so it captures the pointer by value; the literals it
    // points to last for the whole program.
    const auto in = [](const char* group) {
        return [group](Record<Productos>& p) { p.setText(Productos::groupCode, group); };
    };
    // The second argument tells the groups apart: 0 for the main group G0, 1 for the attached
    // group G1. Repeating a line enters its product again, so the products and their groups must
    // be on file.
    station.load("GRUPOS", {group("G0", 0), group("G1", 1)});
    station.load("PRODUCTOS", {product("P1", "UNO", "1.00", in("G0")), product("P2", "DOS", "2.00", in("G0")),
                               product("P3", "TRES", "3.00", in("G0")), product("P4", "CUATRO", "4.00", in("G1")),
                               product("P5", "CINCO", "5.00", in("G1")), product("P6", "SEIS", "6.00", in("G0"))});
}

TEST(RepeatLine, TheProductOfTheLineAgainWithItsQuantity) {
    LineStation station;
    productsAndGroups(station);
    station.lines({{1, "P1"}, {2, "P2", "2.500"}, {3, "P3"}, {4, "P4", "1.000", "4.00", 0, 1}, {5, "P5"}});
    auto run = station.order("key Ctrl+F7\nexpect-form frmRepetirRenglon\nclick btnAcceso(2)\nclick btnAceptar\n"
                             "key Ctrl+F7\nclick btnAcceso(7)\nclick btnAceptar\nexpect-message Renglón no existe!\n"
                             "answer ok\nkey Ctrl+F7\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    ASSERT_EQ(station.lines().size(), 6u);
    EXPECT_EQ(station.summary().back(), "006 P2 2.500");
    // One unit with three implied decimals. The 2.500 taken for the repeat must not stay behind as
    // the default for the next product entered.
    EXPECT_EQ(station.item(items::kCantidadDefecto).view(), "00001000");
}

TEST(RepeatLine, WithAttachedLinesARunEntersTheMainLineAndItsAttachedLines) {
    const Shape attached{.setup = {.company = {{Empresas::dependentLines, '1'}}}};
    const std::vector<LineSpec> order = {
        {1, "P1"}, {2, "P2"}, {3, "P3", "2.000"}, {4, "P4", "3.000", "4.00", 0, 1}, {5, "P5", "1.500", "5.00", 0, 1},
        {6, "P6"}};
    {
        LineStation station(attached);
        productsAndGroups(station);
        station.lines(order);
        // The first repeat brings the table to nine lines, so a single 9 would now find one;
        // pressing the button twice asks for 99, which does not exist.
        const auto run = station.order("key Ctrl+F7\nclick btnAcceso(3)\nclick btnAceptar\n"
                                       // An attached line alone, and a missing one: nothing, no message.
                                       "key Ctrl+F7\nclick btnAcceso(4)\nclick btnAceptar\n"
                                       "key Ctrl+F7\nclick btnAcceso(9)\nclick btnAcceso(9)\nclick btnAceptar\n");
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        const auto all = station.summary();
        // Six lines and the three of the repeated run; the two later attempts added nothing.
        ASSERT_EQ(all.size(), 9u);
        EXPECT_EQ(std::vector<std::string>(all.begin() + 6, all.end()),
                  (std::vector<std::string>{"007 P3 2.000", "008 P4 3.000", "009 P5 1.500"}));
    }
    {
        // Repeat last: from the last main line, the default quantity first, then one unit.
        LineStation station(attached);
        productsAndGroups(station);
        station.lines({{1, "P1"}, {2, "P3"}, {3, "P4", "2.000", "4.00", 0, 1}});
        // Three units, set before the order screen opens, to show that this older default does not
        // reach the repeated lines.
        station.item(items::kCantidadDefecto).set("00003000");
        const auto run = station.run("clock 20261214 10150000\nkey F9\nexpect-form frmPedidos\nclick BtnMesas\n",
                                     "frmPedidos");
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        const auto all = station.summary();
        ASSERT_EQ(all.size(), 5u);
        EXPECT_EQ(all[3], "004 P3 1.000");  // the opening set the default back to one unit
        EXPECT_EQ(all[4], "005 P4 1.000");
    }
}

TEST(RepeatLast, WithoutAttachedLinesTheLastLineOrTheMessage) {
    LineStation station;
    productsAndGroups(station);
    // The company does not use dependent lines here, so the attached digit is ignored: P4 is
    // repeated alone, without going back to P1, and with one unit instead of 2.000.
    station.lines({{1, "P1"}, {2, "P4", "2.000", "4.00", 0, 1}});
    auto run = station.order("key F9\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.summary().back(), "003 P4 1.000");

    // A table with no lines has nothing to repeat: the key gives the message and enters no line.
    LineStation empty;
    run = empty.order("key F9\nexpect-message Renglón no existe!\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(empty.lines().empty());
}

}  // namespace

namespace {

// Kind-2 records (the whole-order void) shift their hundredths by the
// station's count, and any record that meets another of its moment takes
// the next free hundredth.
TEST(AuditWriter, OrderVoidsShiftTheirHundredthsAndClashesMoveOn) {
    LineStation station;
    // The clock stands still, so the calls below share one moment and their keys differ only by
    // the shift, the kind and the clashes.
    platform::values::FixedClock clock("20261214", "10150098");
    const Record<PedidosR> voided(line({1, "P1", "2.575", "4.35"}));
    const forms::common::AuditFacts facts{"01", "20261214", "ANA PEREZ", "0012", "CARLA JEFE", "MOTIVO"};
    // `n` is the station's count, added to the clock's hundredths. The returned key reads as desk,
    // date, time to the hundredth, and the kind as its last digit.
    const auto kindTwo = [&](int n) {
        return forms::common::writeAudit(station.data(), clock, forms::common::AuditKind::OrderVoided, facts,
                                         records::ConstRecordRef<PedidosR>(voided.bytes()), n)
            .key;
    };
    // 98 + 1 = 99, so the time is 10150099, followed by kind 2.
    EXPECT_EQ(kindTwo(1), "0120261214101500992");
    // The wrap stays within the hundredths: the seconds do not move on, and the key sorts before
    // the one just written.
    EXPECT_EQ(kindTwo(2), "0120261214101500002");  // 98 + 2 wraps to 00
    EXPECT_EQ(kindTwo(2), "0120261214101500012");  // the same moment again: the next hundredth
    // A deleted line passes no count and keeps the clock's own hundredth, 98. Its key ends in kind
    // 1.
    const auto one = forms::common::writeAudit(station.data(), clock, forms::common::AuditKind::LineDeleted, facts,
                                               records::ConstRecordRef<PedidosR>(voided.bytes()));
    EXPECT_EQ(one.key, "0120261214101500981");
    // Kind 2 names neither a supervisor nor a reason.
    const auto records = station.audits();
    // The clash took a new key instead of replacing the record already there, so all four writes
    // are on file.
    ASSERT_EQ(records.size(), 4u);
    // In key order the first record is the order void at hundredth 00. Offset 193 covers the
    // authorizer's 30 characters and the reason's 120, blank although the facts carried both.
    EXPECT_EQ(records[0].substr(193, 150), std::string(150, ' '));
    // The quantity is cut to two decimals in this kind too, 2.575 to 2.57.
    EXPECT_EQ(records[0].substr(150, 7), "0000257");
}

}  // namespace
