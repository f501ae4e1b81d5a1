// The options menu's void of a whole order with one of the run's reads
// failing, at every read, over the demo's table 0002 of two lines voided as
// a supervisor would from the order screen. Each line goes in a unit of its
// own, its tickets printed after: after each run every line is still on the
// table with no audit record of it, or gone with exactly one, the header
// goes only once no line is left, and a run that did not void the whole
// order told of a file's problem (a run the script gave up at a message box
// stands for a station stopped there). The next void then finishes the
// order: no line, no header, each line audited once, and each line the
// kitchen had has exactly one void ticket, printed or still due for the
// table's next send (one number each, never lost, never two).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/data/fault_seams.h"
#include "records/auditorias.h"
#include "records/comandas_impresion.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tests/support/armed_faults.h"
#include "tests/support/data_context.h"
#include "tests/support/folder_station.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"

namespace {

using records::Auditorias;
using records::ConstRecordRef;
using records::PedidosR;

// The supervisor voids table 0002's order from the order screen's options
// menu, and is back on the floor: a void that finds no line left takes the
// header alone, and the order gone, the order screen leaves too.
std::string voidOrder() {
    return "clock 20261214 13000000\n"
           "type txtClave 1234\n"
           "click btnAceptar\n"
           "expect-form frmEscogerMesa\n"
           "type txtMesa 0002\n"
           "key Enter\n"
           "expect-form frmPedidos\n"
           "click btnOpciones\n"
           "expect-form frmOpcionesAdicionales\n"
           "click btnAnularPedido\n"
           "expect-message Desea eliminar pedido?\n"
           "answer yes\n"
           "expect-form frmEscogerMesa\n"
           "click btnSalir\n"
           "expect-message Desea Salir del Sistema?\n"
           "answer yes\n";
}

bool onTable(std::string_view table) { return table.substr(0, 5) == "0002 "; }

// Table 0002 as the files hold it: its lines' entry times, the entry times
// its kind "2" audit records name, and whether its header is there.
struct Order {
    std::vector<std::string> lines, audited;
    bool header = false;
};

Order orderIn(const platform::data::DataContext& data) {
    Order order;
    for (const std::string& bytes : ostrel::testing::allRecords(data, PedidosR::file)) {
        const ConstRecordRef<PedidosR> line(bytes);
        if (onTable(line.text(PedidosR::tableCode))) order.lines.emplace_back(line.text(PedidosR::entryTime));
    }
    for (const std::string& bytes : ostrel::testing::allRecords(data, Auditorias::file)) {
        const ConstRecordRef<Auditorias> audit(bytes);
        if (audit.text(Auditorias::kind) == "2" && onTable(audit.text(Auditorias::tableCode)))
            order.audited.push_back(bytes.substr(185, 8));  // the voided line's entry time
    }
    for (const std::string& bytes : ostrel::testing::allRecords(data, records::PedidosT::file))
        order.header = order.header || onTable(ConstRecordRef<records::PedidosT>(bytes).text(records::PedidosT::tableCode));
    std::sort(order.lines.begin(), order.lines.end());
    std::sort(order.audited.begin(), order.audited.end());
    return order;
}

// Every line of `before` on the table or audited, never both, never twice.
void eachLineOnceSomewhere(const Order& before, const Order& now) {
    std::vector<std::string> both = now.lines;
    both.insert(both.end(), now.audited.begin(), now.audited.end());
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, before.lines);
}

// The void tickets by file name ("pp-nnnnnnnn.TXT"): those written in
// COMANDAS\ and those still due in COMANDAS-IMPRESION.
std::set<std::string> voidTicketsOf(const platform::data::DataContext& data) {
    using records::ComandasImpresion;
    std::set<std::string> tickets;
    const std::filesystem::path folder = data.workdir / "COMANDAS";
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (bytes.find("* ANULACION *") != std::string::npos) tickets.insert(entry.path().filename().string());
        }
    for (const std::string& bytes : ostrel::testing::allRecords(data, ComandasImpresion::file)) {
        const ConstRecordRef<ComandasImpresion> r(bytes);
        if (r.text(ComandasImpresion::source) == "A" && r.text(ComandasImpresion::part) == "000")
            tickets.insert(std::string(r.text(ComandasImpresion::printer).substr(1)) + "-" +
                           std::string(r.text(ComandasImpresion::ticketNumber)) + ".TXT");
    }
    return tickets;
}

TEST(FailedReadIssue, AWholeOrderVoidGoesLineByLineAndTheNextVoidFinishesIt) {
    Order untouched;
    int reads = 0;
    std::size_t voidTickets = 0;
    {
        ostrel::testing::TempWorkdir folder;
        const auto data = ostrel::testing::dataContext(folder);
        ostrel::testing::buildDemoIn(data);
        untouched = orderIn(data);
        ASSERT_EQ(untouched.lines.size(), 2u);
        ASSERT_TRUE(untouched.audited.empty());
        const auto start = platform::data::readsSoFar();
        const auto run = ostrel::testing::runOver(data, voidOrder());
        reads = static_cast<int>(platform::data::readsSoFar() - start);
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        voidTickets = voidTicketsOf(data).size();
        ASSERT_GT(voidTickets, 0u);
    }
    for (const int n : ostrel::testing::readPoints(reads)) {
        SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(reads) + " failed");
        ostrel::testing::TempWorkdir folder;
        const auto data = ostrel::testing::dataContext(folder);
        ostrel::testing::buildDemoIn(data);
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(n));
        const auto faulted = ostrel::testing::runOver(data, voidOrder());
        readFault.disarm();
        const Order after = orderIn(data);
        eachLineOnceSomewhere(untouched, after);
        if (!after.lines.empty()) {
            EXPECT_TRUE(after.header) << "the header went before its lines";
        }
        if (!after.lines.empty() || after.header) {
            EXPECT_TRUE(ostrel::testing::toldOfProblem(faulted)) << faulted.transcript << faulted.diagnostics;
            const auto next = ostrel::testing::runOver(data, voidOrder());
            EXPECT_EQ(next.exitStatus, 0) << next.transcript << next.diagnostics;
        }
        const Order done = orderIn(data);
        EXPECT_TRUE(done.lines.empty());
        EXPECT_FALSE(done.header);
        EXPECT_EQ(done.audited, untouched.lines);
        EXPECT_EQ(voidTicketsOf(data).size(), voidTickets);
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
