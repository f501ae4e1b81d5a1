// Another station holds a record an operation rewrites (the order's header,
// its other line, the document being paid, the customer) while the cashier
// runs the operation: the operation stops before it writes or prints
// anything, told once in the data layer's words (the file and the cause),
// with the files as they were (no line moved, voided, deleted, reduced,
// discounted, re-taxed, regrouped, renumbered or marked sent under a header
// left behind, no ticket printed) and no second box; once the other station
// lets go, the same operation goes through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/values/decimal.h"
#include "records/auditorias.h"
#include "records/clientes.h"
#include "records/comandas_impresion.h"
#include "records/consecutivos.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/monitor.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tests/support/held_elsewhere.h"
#include "tests/support/kill_points.h"
#include "tests/support/station_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationProcess;
using records::PedidosR;

const std::string kLogin =
    "clock 20261214 13000000\n"
    "type txtClave 1234\n"
    "click btnAceptar\n"
    "expect-form frmEscogerMesa\n";

// Table 0002 of the demo: the hamburger (line 001) and the soft drink (line
// 002, which the operations on the first renumber or keep).
const std::string kOpenTable = "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\n";
const std::string kToFloor = "key F2\nexpect-form frmEscogerMesa\n";

const std::string kHeaderHeld = "Problemas al grabar PEDIDOS-T: registro 0002 bloqueado por otra estación (99)!";
const std::string kLineHeld =
    "Problemas al grabar PEDIDOS-R: registro 0002 12151000 bloqueado por otra estación (99)!";

// What another station holds: a file and a record's primary key.
struct Held {
    std::string file;
    std::string key;
};
const Held kHeader{"PEDIDOS-T", "0002"};
const Held kOtherLine{"PEDIDOS-R", "0002                12151000"};

struct HeldCase {
    std::string name;
    Held held;
    std::string told;       // the one box
    std::string steps;      // from the floor plan to the operation
    std::string formAfter;  // where the cashier is once the box is answered
    std::string retry;      // from there, the operation again once the hold ended, and its outcome
    std::string leaving;    // from there back to the floor plan
    // The order as the operation needs it, made before anything is held.
    std::function<void(StationFixture&)> prepare = {};
    // Found held at the operation's own hold (a locking read) before any
    // write is tried; false where the order's header held stands for its
    // lines, and a line held by a process that keeps no order is met at the
    // unit's own write, which then writes nothing.
    bool atItsHold = true;
};

// A record of `file` changed in place by `change` (its primary key kept).
template <class R>
void changeRecord(StationFixture& station, std::string_view key,
                  const std::function<void(records::Record<R>&)>& change) {
    const auto found = station.find(R::file, key);
    ASSERT_TRUE(found) << R::file << " " << key;
    records::Record<R> record(*found);
    change(record);
    station.put(R::file, record.bytes());
}

// A run of the cashier's own beforehand, nothing held.
void runFirst(StationFixture& station, const std::string& steps) {
    const auto run = station.run(kLogin + steps +
                                 "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
}


const std::string kLineEntry = kOpenTable + "type txtProducto CAF01\nkey Enter\n";
const std::string kLineDelete = "key F4\nexpect-form frmEliminarRenglon\nclick btnAcceso(1)\ntype txtMotivo X\n"
                                "click btnAceptar\n";
const std::string kLineMove = "choose ListViewPedidoOrigen 1\n";
const std::string kChooseDestination = "clear txtMesa\ntype txtMesa 0001\nkey Enter\n";
const std::string kToMoveChoice = kOpenTable + "key Ctrl+F5\nexpect-form frmMudarProductoMesa\n";
const std::string kToMove = kToMoveChoice + kChooseDestination + "expect-form frmMudarProducto\n";
const std::string kSplitSeats = "key Ctrl+F4\nexpect-form frmSillas\nclick btnSilla(2)\n";
const std::string kToSplit = kOpenTable + kSplitSeats + "expect-form frmDividirMesa\nclick btnSilla2\n";
const std::string kVoid = "click btnOpciones\nexpect-form frmOpcionesAdicionales\nclick btnAnularPedido\n"
                          "expect-message Desea eliminar pedido?\nanswer yes\n";
const std::string kIssue = "click btnFacturar\n";
// Line 003 of table 0002: two coffees, which the reduce makes one.
const std::string kTwoCoffees = "key F6\nexpect-form frmCantidad\nclick btnAcceso(2)\nclick btnAceptar\n"
                                "type txtProducto CAF01\nkey Enter\nexpect-rows ListViewPedido 3\n";
const std::string kLineReduce = "key Ctrl+F8\nexpect-form frmReducirRenglon\nclick btnAcceso(3)\nclick btnAceptar\n";
const std::string kApplyDiscount = "click btnAplicar\n";
const std::string kDiscount = "click btnDescuento\nexpect-form frmDescuentoTotal\ntype txtDescuento 10,00\n"
                              "key Enter\nkey Enter\n" + kApplyDiscount;
const std::string kKitchenSend = "click btnEnviarComandas\n";
const std::string kDecree = "click btnIva\n";
const std::string kRegroup = "click btnAgruparPedido\nexpect-message Desea agrupar pedido?\nanswer yes\n";
const std::string kToMoveTable = "key Ctrl+F6\nexpect-form frmMudarMesa\n";
std::string moveTo(const std::string& table, bool occupied = false) {
    return "clear txtMesa\ntype txtMesa " + table + "\nkey Enter\n" +
           (occupied ? "expect-message Desea destino tiene un pedido, desea continuar con la mudanza?\nanswer yes\n"
                     : "") +
           "expect-message Desea mudar la mesa?\nanswer yes\n";
}
// The customer on file, given to the order with a new telephone.
const std::string kCustomer = "key F7\nexpect-form frmDatosCliente\ntype txtDatosCliente(1) V12345678\n"
                              "click lblDatosCliente(1)\nclear txtDatosCliente(5)\n"
                              "type txtDatosCliente(5) 0212-5550000\nclick btnAceptar\n";

const std::vector<HeldCase>& cases() {
    static const std::vector<HeldCase> all = [] {
        std::vector<HeldCase> c;
        c.push_back({"LineEntryHeader", kHeader, kHeaderHeld, kLineEntry, "frmPedidos",
                     "clear txtProducto\ntype txtProducto CAF01\nkey Enter\nexpect-rows ListViewPedido 3\n", kToFloor});
        for (const auto& [name, held, told] : {std::tuple{"Header", kHeader, kHeaderHeld},
                                               std::tuple{"OtherLine", kOtherLine, kLineHeld}}) {
            c.push_back({std::string("LineDelete") + name, held, told, kOpenTable + kLineDelete, "frmPedidos",
                         kLineDelete + "expect-form frmPedidos\nexpect-rows ListViewPedido 1\n", kToFloor});
            const std::string moved =
                kLineMove + "expect-rows ListViewPedidoOrigen 1\nexpect-rows ListViewPedidoDestino 1\n";
            const std::string moveLeaving =
                "click btnSalir\nexpect-form frmMudarProductoMesa\nclick btnSalir\nexpect-form frmEscogerMesa\n";
            const std::string splitLeaving = "click btnSalir\nexpect-form frmEscogerMesa\n";
            if (held.file == kHeader.file) {
                // The transfer form shows each side renumbered and its header
                // summed again, under the order's hold: its opening stops.
                c.push_back({std::string("LineMove") + name, held, told, kToMoveChoice + kChooseDestination,
                             "frmMudarProductoMesa", kChooseDestination + "expect-form frmMudarProducto\n" + moved,
                             moveLeaving});
                c.push_back({std::string("Split") + name, held, told, kOpenTable + kSplitSeats, "frmPedidos",
                             kSplitSeats + "expect-form frmDividirMesa\nclick btnSilla2\n" + moved, splitLeaving});
            } else {
                c.push_back({std::string("LineMove") + name, held, told, kToMove + kLineMove, "frmMudarProducto",
                             moved, moveLeaving});
                c.push_back({std::string("Split") + name, held, told, kToSplit + kLineMove, "frmDividirMesa", moved,
                             splitLeaving});
            }
            c.push_back({std::string("WholeOrderVoid") + name, held, told, kOpenTable + kVoid, "frmPedidos",
                         kVoid + "expect-form frmEscogerMesa\n", ""});
            c.push_back({std::string("Issue") + name, held, told, kOpenTable + kIssue, "frmPedidos",
                         kIssue + "expect-form frmEscogerMesa\n", ""});
            // The issue holds the order by its header; the lines it deletes
            // go in its unit, before anything prints.
            if (held.file != kHeader.file) c.back().atItsHold = false;
        }
        c.push_back({"PaymentDocument", {"FACTURAS-T", "0100000001"},
                     "Problemas al grabar FACTURAS-T: registro 0100000001 bloqueado por otra estación (99)!",
                     "type txtMesa 0003\nkey Enter\nexpect-form frmCancelacion\ntype txtMonto(1) 100\nkey Enter\n"
                     "key F10\nexpect-message Desea cancelar el documento?\nanswer yes\n",
                     "frmCancelacion",
                     "key F10\nexpect-message Desea cancelar el documento?\nanswer yes\nexpect-form frmEscogerMesa\n",
                     ""});
        c.push_back({"PreBillHeader", {"PEDIDOS-T", "T03"},
                     "Problemas al grabar PEDIDOS-T: registro T03 bloqueado por otra estación (99)!",
                     "click Ambiente(2)\ntype txtMesa T03\nkey Enter\nexpect-form frmPedidos\nclick BtnPrecuenta\n",
                     "frmPedidos", "click BtnPrecuenta\nexpect-form frmPedidos\n", kToFloor});
        c.push_back({"LineReduceHeader", kHeader, kHeaderHeld, kOpenTable + kLineReduce, "frmReducirRenglon",
                     "click btnAceptar\nexpect-form frmPedidos\nexpect-cell ListViewPedido 3 2 1,000\n", kToFloor,
                     [](StationFixture& s) { runFirst(s, kOpenTable + kTwoCoffees + kToFloor); }});
        c.push_back({"DiscountHeader", kHeader, kHeaderHeld, kOpenTable + kDiscount, "frmDescuentoTotal",
                     kApplyDiscount + "expect-form frmPedidos\nexpect-cell ListViewPedido 1 4 27,00\n", kToFloor});
        c.push_back({"KitchenSendHeader", kHeader, kHeaderHeld, kOpenTable + kKitchenSend, "frmPedidos", kKitchenSend,
                     kToFloor, [](StationFixture& s) {
                         // The soft drink not yet sent to its kitchen printer.
                         changeRecord<PedidosR>(s, kOtherLine.key,
                                                [](auto& line) { line.setDigit(PedidosR::sentFlag1, 0); });
                     }});
        c.push_back({"DecreeHeader", kHeader, kHeaderHeld, kOpenTable + kDecree, "frmPedidos",
                     kDecree + "expect-form frmPedidos\n", kToFloor, [](StationFixture& s) {
                         // The company works with the decree's rates; the order
                         // screen keeps the header with them first.
                         changeRecord<records::Empresas>(
                             s, "1", [](auto& company) { company.setDigit(records::Empresas::decree2602, 1); });
                         runFirst(s, kOpenTable + kToFloor);
                     }});
        c.push_back({"RegroupHeader", kHeader, kHeaderHeld, kOpenTable + kRegroup, "frmPedidos",
                     kRegroup + "expect-rows ListViewPedido 2\n", kToFloor,
                     [](StationFixture& s) {
                         // A second soft drink as the first, sent to the kitchen too; the
                         // order screen then keeps the header's totals with it.
                         auto copy = records::Record<PedidosR>(*s.find(PedidosR::file, kOtherLine.key));
                         copy.setText(PedidosR::entryTime, "12152000");
                         copy.setCode(PedidosR::lineNumber, "003");
                         s.put(PedidosR::file, copy.bytes());
                         runFirst(s, kOpenTable + "expect-rows ListViewPedido 3\n" + kToFloor);
                     }});
        c.push_back({"OrderMoveOrigin", kHeader, kHeaderHeld, kOpenTable + kToMoveTable + moveTo("0001"),
                     "frmMudarMesa", moveTo("0001") + "expect-form frmEscogerMesa\n", ""});
        c.push_back({"OrderMoveDestination", {"PEDIDOS-T", "0005"},
                     "Problemas al grabar PEDIDOS-T: registro 0005 bloqueado por otra estación (99)!",
                     kOpenTable + kToMoveTable + moveTo("0005", true), "frmMudarMesa",
                     moveTo("0005", true) + "expect-form frmEscogerMesa\n", ""});
        c.push_back({"RefreshedLinesHeader", kHeader, kHeaderHeld, "type txtMesa 0002\nkey Enter\n", "frmEscogerMesa",
                     kOpenTable + "expect-cell ListViewPedido 2 1 2\n", kToFloor, [](StationFixture& s) {
                         // The soft drink numbered 005: the showing numbers it 002 again.
                         changeRecord<PedidosR>(s, kOtherLine.key,
                                                [](auto& line) { line.setCode(PedidosR::lineNumber, "005"); });
                     }});
        c.push_back({"KeptHeaderHeader", kHeader, kHeaderHeld, "type txtMesa 0002\nkey Enter\n", "frmEscogerMesa",
                     kOpenTable + "expect-rows ListViewPedido 2\n", kToFloor, [](StationFixture& s) {
                         // A subtotal the lines do not make: the showing sums it again.
                         changeRecord<records::PedidosT>(s, kHeader.key, [](auto& header) {
                             header.move(records::PedidosT::subtotal, platform::values::Decimal{999, 0});
                         });
                     }});
        c.push_back({"CustomerRecord", {"CLIENTES", "V12345678"},
                     "Problemas al grabar CLIENTES: registro V12345678 bloqueado por otra estación (99)!",
                     kOpenTable + kCustomer, "frmPedidos", kCustomer + "expect-form frmPedidos\n", kToFloor});
        c.push_back({"CustomerOrderHeader", kHeader, kHeaderHeld, kOpenTable + kCustomer, "frmPedidos",
                     kCustomer + "expect-form frmPedidos\n", kToFloor});
        return c;
    }();
    return all;
}

using Param = std::tuple<StationProcess, std::size_t>;

std::string caseName(const ::testing::TestParamInfo<Param>& param) {
    return std::string(ostrel::testing::nameOf(std::get<StationProcess>(param.param))) + "_" +
           cases()[std::get<std::size_t>(param.param)].name;
}

class OrderRecordHeldElsewhere : public ostrel::testing::TwoStations<ostrel::testing::StationFixture, Param> {};

// What the operations rewrite: the order and its lines, the documents, the
// counters, the audits, the kitchen tickets in print and their monitor
// records, the customers.
ostrel::testing::Files orderFiles(const platform::data::DataContext& data) {
    return ostrel::testing::filesOf(
        data, {records::PedidosT::file, records::PedidosR::file, records::FacturasT::file, records::FacturasR::file,
               records::Consecutivos::file, records::Auditorias::file, records::ComandasImpresion::file,
               records::Monitor::file, records::Clientes::file});
}

// The files as the box left them are taken once the cashier answered it;
// the other station lets go only then, and the same operation runs again.
TEST_P(OrderRecordHeldElsewhere, TheOperationStopsBeforeItWritesToldOnceAndGoesThroughOnceLetGo) {
    const HeldCase& c = cases()[std::get<std::size_t>(GetParam())];
    if (c.prepare) {
        ASSERT_NO_FATAL_FAILURE(c.prepare(stationA));
    }
    const auto before = orderFiles(stationA.data());
    ASSERT_EQ(stationB().lock(c.held.file, c.held.key), "00");
    const auto held = ostrel::testing::runWhileHeld(
        stationA, {kLogin + c.steps, c.told, c.formAfter, c.retry + c.leaving},
        [&] { return orderFiles(stationA.data()); }, [&] { stationB().release(); });
    const auto& run = held.run;
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // One box tells it; the rest are the questions the script answers.
    EXPECT_EQ(held.failures, std::vector<std::string>{c.told}) << run.transcript;
    EXPECT_EQ(held.told, before);
    // Nothing printed for what did not happen (a void ticket, a document, a
    // pre-bill whose mark could not follow it, a kitchen ticket whose lines
    // could not be marked): no command started or waited for.
    const std::string untilTold = run.transcript.substr(0, run.transcript.find(c.told));
    EXPECT_EQ(untilTold.find("command "), std::string::npos) << untilTold;
    // The record was found held where the operation holds it, at a locking
    // read, before any of its writes was tried.
    if (c.atItsHold) {
        EXPECT_NE(untilTold.find(": leer: 99 "), std::string::npos) << untilTold;
    }
    // The retry changed the files.
    EXPECT_NE(orderFiles(stationA.data()), before);
}

INSTANTIATE_TEST_SUITE_P(Operations, OrderRecordHeldElsewhere,
                         ::testing::Combine(ostrel::testing::bothProcesses(),
                                            ::testing::Range<std::size_t>(0, cases().size())),
                         caseName);

}  // namespace
