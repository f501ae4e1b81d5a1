// Another station holds a record an operation rewrites (the order's header,
// its other line, the document being paid) while the cashier runs the
// operation: the operation stops before it writes anything, told once in
// the data layer's words (the file and the cause), with the files as they
// were (no line moved, voided or deleted under a header left behind, no
// void ticket printed) and no second box; once the other station lets go,
// the same operation goes through.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "records/auditorias.h"
#include "records/comandas_impresion.h"
#include "records/consecutivos.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "tests/support/held_elsewhere.h"
#include "tests/support/kill_points.h"
#include "tests/support/station_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using ostrel::testing::StationProcess;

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
};

const std::string kLineEntry = kOpenTable + "type txtProducto CAF01\nkey Enter\n";
const std::string kLineDelete = "key F4\nexpect-form frmEliminarRenglon\nclick btnAcceso(1)\ntype txtMotivo X\n"
                                "click btnAceptar\n";
const std::string kLineMove = "choose ListViewPedidoOrigen 1\n";
const std::string kToMove = kOpenTable + "key Ctrl+F5\nexpect-form frmMudarProductoMesa\ntype txtMesa 0001\n"
                            "key Enter\nexpect-form frmMudarProducto\n";
const std::string kToSplit = kOpenTable + "key Ctrl+F4\nexpect-form frmSillas\nclick btnSilla(2)\n"
                             "expect-form frmDividirMesa\nclick btnSilla2\n";
const std::string kVoid = "click btnOpciones\nexpect-form frmOpcionesAdicionales\nclick btnAnularPedido\n"
                          "expect-message Desea eliminar pedido?\nanswer yes\n";
const std::string kIssue = "click btnFacturar\n";

const std::vector<HeldCase>& cases() {
    static const std::vector<HeldCase> all = [] {
        std::vector<HeldCase> c;
        c.push_back({"LineEntryHeader", kHeader, kHeaderHeld, kLineEntry, "frmPedidos",
                     "clear txtProducto\ntype txtProducto CAF01\nkey Enter\nexpect-rows ListViewPedido 3\n", kToFloor});
        for (const auto& [name, held, told] : {std::tuple{"Header", kHeader, kHeaderHeld},
                                               std::tuple{"OtherLine", kOtherLine, kLineHeld}}) {
            c.push_back({std::string("LineDelete") + name, held, told, kOpenTable + kLineDelete, "frmPedidos",
                         kLineDelete + "expect-form frmPedidos\nexpect-rows ListViewPedido 1\n", kToFloor});
            c.push_back({std::string("LineMove") + name, held, told, kToMove + kLineMove, "frmMudarProducto",
                         kLineMove + "expect-rows ListViewPedidoOrigen 1\nexpect-rows ListViewPedidoDestino 1\n",
                         "click btnSalir\nexpect-form frmMudarProductoMesa\nclick btnSalir\n"
                         "expect-form frmEscogerMesa\n"});
            c.push_back({std::string("Split") + name, held, told, kToSplit + kLineMove,
                         "frmDividirMesa",
                         kLineMove + "expect-rows ListViewPedidoOrigen 1\nexpect-rows ListViewPedidoDestino 1\n",
                         "click btnSalir\nexpect-form frmEscogerMesa\n"});
            c.push_back({std::string("WholeOrderVoid") + name, held, told, kOpenTable + kVoid, "frmPedidos",
                         kVoid + "expect-form frmEscogerMesa\n", ""});
            c.push_back({std::string("Issue") + name, held, told, kOpenTable + kIssue, "frmPedidos",
                         kIssue + "expect-form frmEscogerMesa\n", ""});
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
// counters, the audits and the kitchen tickets in print.
ostrel::testing::Files orderFiles(const platform::data::DataContext& data) {
    return ostrel::testing::filesOf(
        data, {records::PedidosT::file, records::PedidosR::file, records::FacturasT::file, records::FacturasR::file,
               records::Consecutivos::file, records::Auditorias::file, records::ComandasImpresion::file});
}

// The files as the box left them are taken once the cashier answered it;
// the other station lets go only then, and the same operation runs again.
TEST_P(OrderRecordHeldElsewhere, TheOperationStopsBeforeItWritesToldOnceAndGoesThroughOnceLetGo) {
    const HeldCase& c = cases()[std::get<std::size_t>(GetParam())];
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
    // pre-bill whose mark could not follow it).
    const std::string untilTold = run.transcript.substr(0, run.transcript.find(c.told));
    EXPECT_EQ(untilTold.find("command start"), std::string::npos) << untilTold;
    // The retry changed the files.
    EXPECT_NE(orderFiles(stationA.data()), before);
}

INSTANTIATE_TEST_SUITE_P(Operations, OrderRecordHeldElsewhere,
                         ::testing::Combine(ostrel::testing::bothProcesses(),
                                            ::testing::Range<std::size_t>(0, cases().size())),
                         caseName);

}  // namespace
