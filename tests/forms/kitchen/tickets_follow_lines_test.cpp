// Kitchen tickets in print follow their lines. A kitchen queue that refuses
// every job leaves table K1's ticket in print; then the lines leave the table
// (issued, moved whole or a unit of them, deleted, reopened) or change, the
// queue comes back, and every line prints once, on the ticket it was drawn
// for (same number), wherever it went, and never for the table's next
// customer; a ticket whose lines moved or changed names their table, waiter
// and quantity as they are now.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "forms/documents/document_void.h"
#include "forms/order/invoice_issue.h"
#include "forms/transfers/chosen_line_move.h"
#include "forms/transfers/line_move.h"
#include "forms/transfers/order_move.h"
#include "forms/transfers/table_reopen.h"
#include "platform/data/indexed_file.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "platform/values/clock.h"
#include "records/comandas_impresion.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/usuarios.h"
#include "tests/forms/kitchen/kitchen_fixture.h"
#include "tests/support/armed_faults.h"
#include "tests/support/case_name.h"

namespace {

using namespace kitchentest;
using records::Cajas;
using records::ComandasImpresion;
using records::ConstRecordRef;

const std::string kTicketPrintFailed = "Problemas al imprimir comanda!";

struct Print {
    std::string name;  // "01-03-00000001.TXT"
    std::string bytes;
    bool operator==(const Print&) const = default;
};

void PrintTo(const Print& p, std::ostream* os) { *os << p.name << "\n" << p.bytes; }

const Line kCoffee{"12000001", "001", "CAF01", "CAFE MARRON", "1.000", {"003"}};
const Line kTea{"12000002", "002", "TE01", "TE DE MANZANILLA", "1.000", {"003"}};
const Line kBurger{"12000003", "003", "HAMB01", "HAMBURGUESA", "2.000", {"004"}};

class TicketsFollowTheirLines : public ::testing::Test, public KitchenStation {
protected:
    TicketsFollowTheirLines() : order(*station.find("PEDIDOS-T", "K1")) {
        auto d = desk();
        d.setDigit(Cajas::lineDeletionByKitchenMark, 0);
        d.setDigit(Cajas::voidTicketsPrinted, 1);
        putDesk(d);
        for (const char* code : {"K2"}) {
            records::Record<records::Mesas> table;
            table.setText(records::Mesas::tableCode, code);
            table.setText(records::Mesas::tableName, "SALON K2");
            table.setDigit(records::Mesas::kitchenTicketSwitch, 1);
            table.setCode(records::Mesas::firstKitchenPrinter, "000");
            station.put("MESAS", table.bytes());
        }
        queue(false);
    }

    // The kitchen queue: refusing every job, or printing it (the ticket's
    // name and bytes kept, in order).
    void queue(bool refusing) {
        station.commands().onProgram("PRINT", [this, refusing](const platform::run::CommandLine& c) {
            if (refusing) return 1;
            std::string file = c.args.back();
            std::replace(file.begin(), file.end(), '\\', '/');
            printed.push_back({file.substr(file.find('/') + 1), output(file)});
            return 0;
        });
    }

    // The table's kitchen send (F8 and the like), its message boxes answered.
    StationRun send(std::string_view table = "K1", int messages = 0) {
        station.item(items::kMesaLectura).set(table);
        station.item(items::kTipoFactura).set(items::kKitchenOrders);
        return open("frmImprimirComanda", messages);
    }

    // The issued document's own kitchen send, as F10 runs it.
    StationRun sendDocument(const std::string& id, int messages = 0) {
        station.item(items::kMesaLectura).set("K1");
        station.item(items::kTipoFactura).set(items::kDocumentKitchenOrders);
        station.item(items::kReferencia07).set(id);
        return open("frmImprimirComanda", messages);
    }

    // F10's issue of table K1's order; the document's id.
    std::string issue() {
        platform::values::FixedClock clock("20261214", "12000000");
        const std::string company = station.item(items::kRegEmpPar).text();
        const std::string deskRecord = station.item(items::kReg07Par).text();
        const std::string table = station.item(items::kReg08Par).text();
        const std::string user = station.item(items::kRegUsrPar).text();
        const forms::order::IssueFacts facts{"K1",
                                             "20261214",
                                             ConstRecordRef<records::Empresas>(company),
                                             ConstRecordRef<Cajas>(deskRecord),
                                             ConstRecordRef<records::Mesas>(table),
                                             ConstRecordRef<records::Usuarios>(user)};
        const auto outcome = forms::order::issueDocument(station.data(), clock, facts, [](const forms::common::Words&, int) {});
        EXPECT_TRUE(outcome.issued());
        return outcome.documentId;
    }

    // The test's order header, on `table`, served by `waiter`.
    std::string headerOf(std::string_view table, std::string_view waiter = "001") const {
        records::Record<records::PedidosT> h(order);
        h.setText(records::PedidosT::tableCode, table);
        h.setCode(records::PedidosT::waiterCode, waiter);
        return std::string(h.bytes());
    }

    // A new customer at table K1: a header and `line`.
    void nextCustomer(const Line& line) {
        station.put("PEDIDOS-T", order);
        lines({line});
    }

    // The tickets in print, as "owner slot printer number".
    std::vector<std::string> inPrint() {
        std::vector<std::string> out;
        platform::data::IndexedFile file(station.data(), ComandasImpresion::file);
        if (!file.open(platform::data::OpenMode::ReadOnly).ok()) return out;
        (void)file.start(0, 0);  // an empty file answers "23": read next then ends at once
        while (file.readNext().ok()) {
            const ConstRecordRef<ComandasImpresion> r(file.record());
            out.push_back(std::string(r.text(ComandasImpresion::source)) +
                          std::string(platform::text::trimRight(r.text(ComandasImpresion::owner))) + " " +
                          std::string(r.text(ComandasImpresion::slot)) + " " +
                          std::string(r.text(ComandasImpresion::printer)) + " " +
                          std::string(r.text(ComandasImpresion::ticketNumber)));
        }
        return out;
    }

    // K1's ticket `number` on `printer` (slot 1) made unable to be drawn
    // again: its drawing no longer reads back.
    void spoilDrawing(std::string_view printer, std::string_view number = "00000001") {
        std::string record = *station.find(
            ComandasImpresion::file,
            "P" + platform::text::fit("K1", 20) + "1" + std::string(printer) + std::string(number) + "000");
        const std::size_t mark = record.find("DIBUJO1");
        ASSERT_NE(mark, std::string::npos);
        record[mark + 6] = '9';
        station.put(ComandasImpresion::file, record);
    }

    // The slot flags of `table`'s line entered at `time`.
    std::string sentOn(std::string_view table, std::string_view time) {
        const auto r = station.find("PEDIDOS-R", platform::text::fit(table, 20) + std::string(time));
        if (!r) return "none";
        const ConstRecordRef<records::PedidosR> line(*r);
        return std::to_string(line.digit(records::PedidosR::sentFlag1)) +
               std::to_string(line.digit(records::PedidosR::sentFlag2));
    }

    // The first slot's flag of document `id`'s line `number`.
    std::string documentSent(const std::string& id, std::string_view number) {
        const auto r = station.find("FACTURAS-R", id + std::string(number));
        if (!r) return "none";
        return std::to_string(ConstRecordRef<records::FacturasR>(*r).digit(records::FacturasR::sentFlag1));
    }

    // K1's lines sent with the queue refusing: the ticket(s) stay in print.
    std::string refusedSend(const std::vector<Line>& all, int tickets = 1) {
        lines(all);
        queue(true);
        const auto run = send("K1", tickets);
        EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
        EXPECT_NE(run.transcript.find(message(kTicketPrintFailed)), std::string::npos) << run.transcript;
        EXPECT_EQ(inPrint().size(), static_cast<std::size_t>(tickets));
        queue(false);
        return output("COMANDAS/01-03-00000001.TXT");
    }

    std::string order;
    std::vector<Print> printed;
};

bool holds(const std::string& bytes, std::string_view text) { return bytes.find(text) != std::string::npos; }

// Where the template's place line says the food goes: K1's (waiter 001) as
// drawn, K2's with its own order's waiter 002.
constexpr std::string_view kAtK1 = "MESA: K1   TERRAZA K1   MESONERO: LUIS MARTINE";
constexpr std::string_view kAtK2 = "MESA: K2   SALON K2     MESONERO: ANA MARIA TO";

// `bytes` with every `from` made `to`.
std::string replaced(std::string bytes, std::string_view from, std::string_view to) {
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
    return bytes;
}

struct IssueCase {
    const char* name;
    bool queueBackForTheIssue;  // the queue is back before the document's own send
};

void PrintTo(const IssueCase& c, std::ostream* os) { *os << c.name; }

class TicketsFollowTheIssue : public TicketsFollowTheirLines, public ::testing::WithParamInterface<IssueCase> {};

// F8 refused, F10 issues, the queue is back (before or after the document's
// send), a new customer orders at K1 and F8 sends: the previous customer's
// coffee goes out once, on ticket 00000001 as drawn, marked in the document;
// the new customer's tea on a ticket of its own; nothing is left in print.
TEST_P(TicketsFollowTheIssue, EachCustomerGetsTheirOwnLinesOnceUnderOneNumber) {
    const std::string drawn = refusedSend({kCoffee});
    const std::string id = issue();
    EXPECT_EQ(inPrint(), std::vector<std::string>{"F" + id + " 1 003 00000001"});

    if (!GetParam().queueBackForTheIssue) queue(true);
    ASSERT_EQ(sendDocument(id, GetParam().queueBackForTheIssue ? 0 : 1).exitStatus, 0);
    EXPECT_EQ(counter(3), "00000002");  // no new number for the same lines
    queue(false);

    // The next customer's tea, entered at the same time of day.
    nextCustomer({kCoffee.time, "001", "TE01", "TE DE MANZANILLA", "1.000", {"003"}});
    const auto run = send();
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;

    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], (Print{"01-03-00000001.TXT", drawn}));
    EXPECT_TRUE(holds(drawn, "CAFE MARRON"));
    EXPECT_EQ(printed[1].name, "01-03-00000002.TXT");
    EXPECT_TRUE(holds(printed[1].bytes, "TE DE MANZANILLA"));
    EXPECT_FALSE(holds(printed[1].bytes, "CAFE"));
    EXPECT_EQ(documentSent(id, "001"), "1");
    EXPECT_EQ(sentOn("K1", kCoffee.time), "10");
    EXPECT_EQ(counter(3), "00000003");
    EXPECT_TRUE(inPrint().empty());

    // Nothing prints twice.
    printed.clear();
    ASSERT_EQ(send().exitStatus, 0);
    ASSERT_EQ(sendDocument(id).exitStatus, 0);
    EXPECT_TRUE(printed.empty());
}

INSTANTIATE_TEST_SUITE_P(TicketsFollowTheirLines, TicketsFollowTheIssue,
                         ::testing::Values(IssueCase{"queue back for the issue", true},
                                           IssueCase{"queue back after the issue", false}),
                         ostrel::testing::CaseNamer());

// The ticket goes with the order and is drawn again for the destination's
// table and the waiter of its own order, under its number: the kitchen gets
// nothing else changed.
TEST_F(TicketsFollowTheirLines, AWholeOrderMoveTakesItsTicketsToTheOtherTable) {
    const std::string drawn = refusedSend({kCoffee, kTea});
    ASSERT_TRUE(holds(drawn, kAtK1));
    station.put("PEDIDOS-T", headerOf("K2", "002"));
    records::Record<records::Mesas> k2(*station.find("MESAS", "K2"));
    ASSERT_EQ(forms::transfers::moveOrder(station.data(), "K1", k2, {}), "");
    EXPECT_EQ(inPrint(), std::vector<std::string>{"PK2 1 003 00000001"});

    nextCustomer(kBurger);
    ASSERT_EQ(send("K1").exitStatus, 0);
    ASSERT_EQ(send("K2").exitStatus, 0);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].name, "01-04-00000001.TXT");  // the new customer's burger alone
    EXPECT_EQ(printed[1], (Print{"01-03-00000001.TXT", replaced(drawn, kAtK1, kAtK2)}));
    EXPECT_EQ(counter(3), "00000002");
    EXPECT_EQ(sentOn("K2", kCoffee.time), "10");
    EXPECT_EQ(sentOn("K2", kTea.time), "10");
    EXPECT_TRUE(inPrint().empty());
}

// What one send prints: the ticket's name, a text it holds and one it lacks.
struct Printed {
    std::string name;
    std::string_view holds, lacks;
};

struct UnitMoveCase {
    const char* name;
    std::vector<Line> lines;                // on K1, all in print
    int moved;                              // the line number moved to K2
    std::vector<std::string> inPrintAfter;  // once moved
    std::vector<Printed> printedK1, printedK2;
};

void PrintTo(const UnitMoveCase& c, std::ostream* os) { *os << c.name; }

class TicketsFollowAUnitMove : public TicketsFollowTheirLines, public ::testing::WithParamInterface<UnitMoveCase> {};

// A row moved on the move-products form. A ticket staying behind is drawn
// again for what stays, and the moved line, pending on K2, goes out from
// there on a ticket of its own; a ticket left with nothing goes along,
// drawn again for K2 and K2's waiter.
TEST_P(TicketsFollowAUnitMove, EveryLinePrintsOnceOnATicketOfItsTable) {
    const auto& c = GetParam();
    refusedSend(c.lines, static_cast<int>(c.inPrintAfter.size()));
    station.put("PEDIDOS-T", headerOf("K2", "002"));
    platform::values::FixedClock clock("20261214", "13000000");
    const forms::transfers::SideSettings settings{{}, "001", {}};
    const auto moved = forms::transfers::moveChosenLine(station.data(), clock, {"K1", "K2", c.moved, 0, false, "no"},
                                                        {"K1", settings}, {"K2", settings});
    ASSERT_EQ(moved.problem, "");
    EXPECT_EQ(inPrint(), c.inPrintAfter);
    EXPECT_EQ(sentOn("K2", "13000000"), "00");

    const auto check = [&](std::string_view table, const std::vector<Printed>& expected) {
        SCOPED_TRACE(table);
        ASSERT_EQ(send(table).exitStatus, 0);
        ASSERT_EQ(printed.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(printed[i].name, expected[i].name);
            EXPECT_TRUE(holds(printed[i].bytes, table == "K1" ? kAtK1 : kAtK2)) << printed[i].bytes;
            EXPECT_TRUE(holds(printed[i].bytes, expected[i].holds)) << printed[i].bytes;
            EXPECT_FALSE(holds(printed[i].bytes, expected[i].lacks)) << printed[i].bytes;
        }
        printed.clear();
    };
    check("K1", c.printedK1);
    check("K2", c.printedK2);
    EXPECT_EQ(sentOn("K2", "13000000"), "10");
    EXPECT_TRUE(inPrint().empty());
}

const Line kTwoCoffees{"12000001", "001", "CAF01", "CAFE MARRON", "2.000", {"003"}};

INSTANTIATE_TEST_SUITE_P(TicketsFollowTheirLines, TicketsFollowAUnitMove,
                         ::testing::Values(UnitMoveCase{"one unit of two",
                                                        {kTwoCoffees},
                                                        1,
                                                        {"PK1 1 003 00000001"},
                                                        {{"01-03-00000001.TXT", "     1 CAFE MARRON", "     2 CAFE"}},
                                                        {{"01-03-00000002.TXT", "     1 CAFE MARRON", "TE DE"}}},
                                           UnitMoveCase{"a line whose ticket carries another",
                                                        {kCoffee, kTea},
                                                        1,
                                                        {"PK1 1 003 00000001"},
                                                        {{"01-03-00000001.TXT", "TE DE MANZANILLA", "CAFE"}},
                                                        {{"01-03-00000002.TXT", "     1 CAFE MARRON", "TE DE"}}},
                                           UnitMoveCase{"a line alone on its ticket",
                                                        {kCoffee, kBurger},
                                                        1,
                                                        {"PK1 1 004 00000001", "PK2 1 003 00000001"},
                                                        {{"01-04-00000001.TXT", "     2 HAMBURGUESA", "CAFE"}},
                                                        {{"01-03-00000001.TXT", "     1 CAFE MARRON", "HAMBURGUESA"}}}),
                         ostrel::testing::CaseNamer());

// The rows of the coffee as a ticket of the fixture's templates draws them
// first, and the tea's as second, then first.
constexpr std::string_view kCoffeeRows = "001      1 CAFE MARRON\r\n             11.60\r\n";
constexpr std::string_view kTeaSecond = "002      1 TE DE MANZANILLA";
constexpr std::string_view kTeaFirst = "001      1 TE DE MANZANILLA";

// A deleted line comes off its ticket in print and gets no void ticket (the
// kitchen never had it); the ticket is drawn again and prints for the line
// left alone, under its number; once its last line is deleted it is out of
// print, and nothing prints at all.
TEST_F(TicketsFollowTheirLines, ADeletedLineComesOffItsTicketAndTheLastSettlesIt) {
    const std::string drawn = refusedSend({kCoffee, kTea});
    ASSERT_TRUE(holds(drawn, kCoffeeRows) && holds(drawn, kTeaSecond)) << drawn;
    const auto remove = [&](const char* number) {
        station.item(items::kMesaLectura).set("K1");
        const auto run = station.run(
            "clock 20261214 12300000\ntype txtRenglon " + std::string(number) + "\nclick btnAceptar\n",
            "frmEliminarRenglon");
        ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    };
    remove("1");
    EXPECT_EQ(sentOn("K1", kCoffee.time), "none");
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(inPrint(), std::vector<std::string>{"PK1 1 003 00000001"});

    ASSERT_EQ(send().exitStatus, 0);
    EXPECT_EQ(printed, (std::vector<Print>{
                           {"01-03-00000001.TXT", replaced(replaced(drawn, kCoffeeRows, ""), kTeaSecond, kTeaFirst)}}));
    EXPECT_EQ(counter(3), "00000002");  // no number drawn for a void ticket
    EXPECT_EQ(sentOn("K1", "12000002"), "10");
    EXPECT_TRUE(inPrint().empty());

    // A ticket whose every line goes is settled.
    queue(true);
    lines({kBurger});
    ASSERT_EQ(send("K1", 1).exitStatus, 0);
    EXPECT_EQ(inPrint(), std::vector<std::string>{"PK1 1 004 00000001"});
    queue(false);
    printed.clear();
    remove("3");
    EXPECT_TRUE(inPrint().empty());
    EXPECT_TRUE(printed.empty());
    ASSERT_EQ(send().exitStatus, 0);
    EXPECT_TRUE(printed.empty());
}

struct DeletionCase {
    const char* name;
    std::string_view spoiled;  // the printer whose ticket cannot be drawn again
    bool told;                 // the cashier is told the coffee's ticket goes out as drawn
};

void PrintTo(const DeletionCase& c, std::ostream* os) { *os << c.name; }

class TicketsFollowADeletion : public TicketsFollowTheirLines, public ::testing::WithParamInterface<DeletionCase> {};

// The coffee deleted from K1's coffee and tea ticket while the burger's
// ticket on another printer is also in print. A ticket that cannot be drawn
// again goes out as drawn, and the cashier is told only of the coffee's: the
// burger's had nothing to change.
TEST_P(TicketsFollowADeletion, OnlyTheDeletedLinesTicketIsDrawnAgain) {
    const auto& c = GetParam();
    const std::string drawn = refusedSend({kCoffee, kTea, kBurger}, 2);
    const std::string burger = output("COMANDAS/01-04-00000001.TXT");
    ASSERT_NO_FATAL_FAILURE(spoilDrawing(c.spoiled));

    const std::string told = message(
        "No se pudo actualizar la comanda 00000001 de la impresora 03: se imprimirá como estaba!", 16);
    station.item(items::kMesaLectura).set("K1");
    const auto run = station.run(
        "clock 20261214 12300000\ntype txtRenglon 1\nclick btnAceptar\n" + std::string(c.told ? "answer ok\n" : ""),
        "frmEliminarRenglon");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(holds(run.transcript, told), c.told) << run.transcript;
    EXPECT_FALSE(holds(run.transcript, "No se pudo actualizar la comanda 00000001 de la impresora 04"));
    EXPECT_EQ(inPrint(), (std::vector<std::string>{"PK1 1 003 00000001", "PK1 1 004 00000001"}));

    ASSERT_EQ(send().exitStatus, 0);
    const std::string teaAlone = replaced(replaced(drawn, kCoffeeRows, ""), kTeaSecond, kTeaFirst);
    EXPECT_EQ(printed,
              (std::vector<Print>{{"01-03-00000001.TXT", c.told ? drawn : teaAlone}, {"01-04-00000001.TXT", burger}}));
    EXPECT_EQ(counter(3), "00000002");
    EXPECT_TRUE(inPrint().empty());
}

INSTANTIATE_TEST_SUITE_P(TicketsFollowTheirLines, TicketsFollowADeletion,
                         ::testing::Values(DeletionCase{"its ticket cannot be drawn again", "003", true},
                                           DeletionCase{"another ticket cannot be drawn again", "004", false}),
                         ostrel::testing::CaseNamer());

// The whole-order void with one of its reads failing, at every read: each
// line goes in a unit of its own, so a void stopped partway leaves some of
// the order on the table. Whatever it left, the next send prints each line
// left once, on its ticket in print, and no voided dish.
TEST_F(TicketsFollowTheirLines, AWholeOrderVoidStoppedPartwayPrintsOnlyTheLinesLeft) {
    refusedSend({kCoffee, kTea, kBurger}, 2);
    const std::vector<Line> all{kCoffee, kTea, kBurger};
    records::Record<records::Usuarios> user(station.item(items::kRegUsrPar).text());
    user.setDigit(records::Usuarios::rightVoidTable, 1);  // no supervisor asked
    station.item(items::kRegUsrPar).set(user.bytes());
    std::map<std::string_view, std::vector<std::string>> before;
    for (std::string_view file : {std::string_view("PEDIDOS-R"), std::string_view("PEDIDOS-T"), ComandasImpresion::file,
                                  std::string_view("AUDITORIAS"), std::string_view("CONSECUTIVOS")})
        before[file] = ostrel::testing::allRecords(station.data(), file);
    // A faulted run answers the boxes it shows; one that shows fewer ends
    // its script early, as a station stopped there.
    const auto voidOrder = [&](std::string_view boxes) {
        station.item(items::kMesaLectura).set("K1");
        station.commands().clear();
        return station.run("clock 20261214 12300000\nclick btnAnularPedido\nanswer yes\n" + std::string(boxes),
                           "frmOpcionesAdicionales");
    };

    const auto start = platform::data::readsSoFar();
    const auto whole = voidOrder("");
    ASSERT_EQ(whole.exitStatus, 0) << whole.diagnostics << whole.transcript;
    const int reads = static_cast<int>(platform::data::readsSoFar() - start);
    EXPECT_TRUE(inPrint().empty());
    EXPECT_EQ(sentOn("K1", kCoffee.time), "none");

    int partway = 0;
    for (int n : ostrel::testing::readPoints(reads)) {
        SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(reads) + " failed");
        for (const auto& [file, records] : before) station.load(file, records);
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(n));
        voidOrder("answer ok\nanswer ok\n");
        readFault.disarm();
        std::vector<const Line*> left;
        for (const Line& line : all)
            if (sentOn("K1", line.time) != "none") left.push_back(&line);
        if (left.size() != 0 && left.size() != all.size()) ++partway;

        printed.clear();
        ASSERT_EQ(send().exitStatus, 0);
        for (const Line& line : all) {
            const bool stays = std::find(left.begin(), left.end(), &line) != left.end();
            const auto on = std::count_if(printed.begin(), printed.end(),
                                          [&](const Print& p) { return holds(p.bytes, " " + line.text); });
            EXPECT_EQ(on, stays ? 1 : 0) << line.text;
            EXPECT_EQ(sentOn("K1", line.time), stays ? "10" : "none") << line.text;
        }
        EXPECT_EQ(counter(3), "00000002");  // under the numbers drawn, never a new one
        EXPECT_TRUE(inPrint().empty());
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(partway, 0) << "no run stopped partway";
}

// A void ticket the kitchen queue refused stays due under the table and
// prints at its next send, once, with its number and bytes.
TEST_F(TicketsFollowTheirLines, ARefusedVoidTicketPrintsAtTheTablesNextSendOnce) {
    lines({kCoffee, kTea});
    ASSERT_EQ(send().exitStatus, 0);
    EXPECT_EQ(sentOn("K1", kCoffee.time), "10");
    printed.clear();
    // The kitchen printer down: its command cannot be started.
    const auto command = [&](const char* program) {
        edit<records::Impresoras>("003", [&](auto& r) { r.setText(records::Impresoras::commandBefore, program); });
    };
    command("APAGADA /D:LPT3");
    station.commands().refuseStart("APAGADA");
    station.item(items::kMesaLectura).set("K1");
    const auto removed = station.run("clock 20261214 12300000\ntype txtRenglon 1\nclick btnAceptar\nanswer ok\n",
                                     "frmEliminarRenglon");
    ASSERT_EQ(removed.exitStatus, 0) << removed.diagnostics << removed.transcript;
    EXPECT_NE(removed.transcript.find(message(kTicketPrintFailed)), std::string::npos) << removed.transcript;
    EXPECT_EQ(inPrint(), std::vector<std::string>{"AK1 1 003 00000002"});
    const std::string due = output("COMANDAS/03-00000002.TXT");
    EXPECT_TRUE(holds(due, "ANULACION"));

    command("PRINT /D:LPT3");
    ASSERT_EQ(send().exitStatus, 0);
    EXPECT_EQ(printed, (std::vector<Print>{{"03-00000002.TXT", due}}));
    EXPECT_TRUE(inPrint().empty());
    printed.clear();
    ASSERT_EQ(send().exitStatus, 0);
    EXPECT_TRUE(printed.empty());
}

// A voided document's tickets in print leave print with the void: the
// table's next send prints nothing of it.
TEST_F(TicketsFollowTheirLines, AVoidedDocumentsTicketsLeavePrint) {
    refusedSend({kCoffee});
    const std::string id = issue();
    EXPECT_EQ(inPrint(), std::vector<std::string>{"F" + id + " 1 003 00000001"});
    const auto voided = forms::documents::voidDocument(station.data(),
                                                       {records::FacturasT::file, records::FacturasR::file}, id, {});
    ASSERT_EQ(voided.result, forms::documents::VoidResult::Voided);
    EXPECT_TRUE(inPrint().empty());
    nextCustomer(kTea);
    ASSERT_EQ(send().exitStatus, 0);
    ASSERT_EQ(printed.size(), 1u) << printed[0].name;
    EXPECT_FALSE(holds(printed[0].bytes, "CAFE"));
    EXPECT_TRUE(holds(printed[0].bytes, "TE DE MANZANILLA"));
}

TEST_F(TicketsFollowTheirLines, AReopenBringsTheDocumentsTicketsBackToTheTable) {
    const std::string drawn = refusedSend({kCoffee});
    const std::string id = issue();
    queue(true);
    ASSERT_EQ(sendDocument(id, 1).exitStatus, 0);
    queue(false);
    platform::values::FixedClock clock("20261214", "12400000");
    const auto reopened = forms::transfers::reopenDocument(station.data(), clock, id, "K1", {});
    ASSERT_TRUE(reopened.annulled);
    EXPECT_EQ(inPrint(), std::vector<std::string>{"PK1 1 003 00000001"});

    ASSERT_EQ(send().exitStatus, 0);
    EXPECT_EQ(printed, (std::vector<Print>{{"01-03-00000001.TXT", drawn}}));
    EXPECT_EQ(sentOn("K1", kCoffee.time), "10");
    EXPECT_TRUE(inPrint().empty());
}

// A ticket in print that cannot be read back is told, and its printer's
// lines stay in print: none goes out under another number.
TEST_F(TicketsFollowTheirLines, ATicketThatCannotBeReadBackKeepsItsLinesInPrint) {
    refusedSend({kCoffee});
    std::string record = *station.find(ComandasImpresion::file,
                                       "P" + platform::text::fit("K1", 20) + "1003" + "00000001" + "000");
    record.replace(static_cast<std::size_t>(ComandasImpresion::used.offset), 4, "0003");  // cut short
    station.put(ComandasImpresion::file, record);
    lines({kTea});

    const platform::log::Capture log;
    const auto run = send("K1", 1);
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_NE(run.transcript.find(message(kTicketPrintFailed)), std::string::npos) << run.transcript;
    EXPECT_TRUE(log.contains("impresora 03, comanda 00000001 de K1")) << log.text();
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(counter(3), "00000002");
    EXPECT_EQ(sentOn("K1", kCoffee.time), "00");
    EXPECT_EQ(sentOn("K1", kTea.time), "00");
    EXPECT_EQ(inPrint().size(), 1u);
}

struct ReducedCase {
    const char* name;
    bool drawingKept;  // false: the ticket's drawing cannot be read back
};

void PrintTo(const ReducedCase& c, std::ostream* os) { *os << c.name; }

class TicketsFollowAReducedQuantity : public TicketsFollowTheirLines,
                                      public ::testing::WithParamInterface<ReducedCase> {};

// One unit off a line in print (frmReducirRenglon): its ticket prints the
// new quantity and amount under its number. A ticket that cannot be drawn
// again prints as it was drawn, and the cashier is told.
TEST_P(TicketsFollowAReducedQuantity, TheTicketPrintsTheQuantityLeft) {
    const std::string drawn = refusedSend({kTwoCoffees, kTea});
    ASSERT_TRUE(holds(drawn, "     2 CAFE MARRON") && holds(drawn, "23.20")) << drawn;
    if (!GetParam().drawingKept) {
        ASSERT_NO_FATAL_FAILURE(spoilDrawing("003"));
    }

    const std::string told = message(
        "No se pudo actualizar la comanda 00000001 de la impresora 03: se imprimirá como estaba!", 16);
    station.item(items::kMesaLectura).set("K1");
    const auto run = station.run("clock 20261214 12300000\ntype txtRenglon 1\nclick btnAceptar\n" +
                                     std::string(GetParam().drawingKept ? "" : "answer ok\n"),
                                 "frmReducirRenglon");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(holds(run.transcript, told), !GetParam().drawingKept) << run.transcript;
    EXPECT_EQ(inPrint(), std::vector<std::string>{"PK1 1 003 00000001"});

    ASSERT_EQ(send().exitStatus, 0);
    const std::string reduced = replaced(replaced(drawn, "     2 CAFE MARRON", "     1 CAFE MARRON"), "23.20", "11.60");
    EXPECT_EQ(printed, (std::vector<Print>{{"01-03-00000001.TXT", GetParam().drawingKept ? reduced : drawn}}));
    EXPECT_EQ(counter(3), "00000002");
    EXPECT_EQ(sentOn("K1", kTwoCoffees.time), "10");
    EXPECT_TRUE(inPrint().empty());
}

INSTANTIATE_TEST_SUITE_P(TicketsFollowTheirLines, TicketsFollowAReducedQuantity,
                         ::testing::Values(ReducedCase{"drawn again", true}, ReducedCase{"drawing unreadable", false}),
                         ostrel::testing::CaseNamer());

}  // namespace
