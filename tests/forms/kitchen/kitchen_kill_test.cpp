// The kitchen send killed (SIGKILL) at every point of its two units a
// ticket: before the first write, after each write (the number's draw, the
// ticket recorded in print; then the lines' marks, the monitor's number and
// record, the ticket's removal from print), after each unit's commit (the
// first of a ticket's two is followed by its print) and after the send. A table's
// lines go to three printers, the third a kitchen monitor. After each kill
// another send runs (as the next station would), then the checker: every
// line marked, nothing left in print, each printer's lines printed under one
// ticket number only, once or (only when the kill left the ticket in print)
// twice with identical bytes, one monitor record for the monitor printer's
// ticket, and each counter taken once. Then a new line goes out under the
// next number. OSTREL_LONG_RUNS=1: 30 lines, 100 random kills.
//
// The issue of the table's document killed the same way while its three
// tickets are in print (a refusing queue): the tickets are either still the
// table's or the document's, never lost or left behind, and the next send
// of whichever holds the lines prints each once under its own number.
//
// The send with one of its reads failing, at every read: the lines' marks
// and the monitor record are on file whole or not at all (a ticket may stay
// in print between its units), the cashier was told whenever the lines
// stayed pending, and the next send goes on as after a kill. And the same
// send whose commit could not be made sure on disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "forms/common/kitchen/kitchen_job.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "forms/order/invoice_issue.h"
#include "platform/log/log.h"
#include "platform/paths/paths.h"
#include "platform/text/cp1252.h"
#include "records/bloqueo.h"
#include "records/cajas.h"
#include "records/comandas_impresion.h"
#include "records/consecutivos.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/impresoras.h"
#include "records/inventarios.h"
#include "records/mesas.h"
#include "records/monitor.h"
#include "records/operaciones.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"
#include "records/usuarios.h"
#include "tests/support/data_context.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"
#include "tests/support/sync_faults.h"

namespace {

namespace fs = std::filesystem;
using namespace records;
using forms::common::KitchenJobHooks;
using ostrel::testing::KillEnd;
using ostrel::testing::KillPoint;
using platform::values::Decimal;

constexpr int kPrinters = 3;  // 003 feeds the kitchen monitor
constexpr const char* kTable = "K1";

int linesPerPrinter() { return ostrel::testing::longRuns() ? 10 : 2; }

std::string code(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

std::string orderLine(int n, int printer) {
    Record<PedidosR> r;
    r.setText(PedidosR::tableCode, kTable);
    r.setText(PedidosR::entryTime, code("120000%02d", n));
    r.setText(PedidosR::lineTableCode, kTable);
    r.setCode(PedidosR::lineNumber, code("%03d", n));
    r.setText(PedidosR::productCode, code("PLATO%02d", n));
    r.setText(PedidosR::productText, code("PLATO NUMERO %02d", n));
    r.move(PedidosR::quantity, Decimal{1000, 3});
    r.setDigit(PedidosR::kitchenOrderFlag, 1);
    r.setCode(PedidosR::printer1, code("%03d", printer));
    r.setDigit(PedidosR::sentFlag1, 0);
    for (const auto& f : {PedidosR::printer2, PedidosR::printer3, PedidosR::printer4}) r.setCode(f, "000");
    r.setText(PedidosR::comboLinkTime, "00000000");
    return std::string(r.bytes());
}

Record<Cajas> desk() {
    Record<Cajas> d;
    d.setCode(Cajas::deskCode, "01");
    d.move(Cajas::kitchenTicketSize1, Decimal{2, 0});
    d.move(Cajas::kitchenTicketSize2, Decimal{1, 0});
    d.move(Cajas::kitchenTicketSize3, Decimal{1, 0});
    d.setDigit(Cajas::kitchenTicketDigit, 1);
    return d;
}

void prepare(const platform::data::DataContext& data) {
    std::vector<std::string> lines, printers;
    int n = 0;
    for (int p = 1; p <= kPrinters; ++p)
        for (int k = 0; k < linesPerPrinter(); ++k) lines.push_back(orderLine(++n, p));
    for (int p = 1; p <= kPrinters; ++p) {
        Record<Impresoras> r;
        r.setCode(Impresoras::printerCode, code("%03d", p));
        r.setText(Impresoras::printerName, code("COCINA %d", p));
        r.setText(Impresoras::commandBefore, "PRINT");
        r.setDigit(Impresoras::kitchenMonitorFlag, p == 3 ? 1 : 0);
        printers.emplace_back(r.bytes());
    }
    Record<PedidosT> header;
    header.setText(PedidosT::tableCode, kTable);
    Record<Consecutivos> counters;
    counters.setKey(0, Consecutivos::recordKey);
    counters.move(Consecutivos::documentCounter(1), Decimal{41, 0});
    for (int c = 1; c <= Consecutivos::kitchenPrinters; ++c)
        counters.move(Consecutivos::kitchenCounter(c), Decimal{100 * c, 0});
    counters.move(Consecutivos::monitorCounter, Decimal{500, 0});
    using ostrel::testing::loadRecords;
    loadRecords(data, PedidosR::file, lines);
    loadRecords(data, PedidosT::file, {std::string(header.bytes())});
    loadRecords(data, Impresoras::file, printers);
    loadRecords(data, Consecutivos::file, {std::string(counters.bytes())});
    Record<Bloqueo> hold;
    hold.setText(Bloqueo::tableCode, kTable);
    loadRecords(data, Bloqueo::file, {std::string(hold.bytes())});
    loadRecords(data, Monitor::file, {});
    loadRecords(data, ComandasImpresion::file, {});
    const auto put = [&](const char* name, const char* text) {
        std::filesystem::create_directories(data.workdir / "DATA");
        std::ofstream(data.workdir / "DATA" / name, std::ios::binary) << text;
    };
    put("ENCABEZADCOM01.TXT", "COMANDA @095A04\r\nMESA @005A04\r\n");
    put("RENGLONESCOM01.TXT", "@101A03 @104N06 @103A30\r\n");
    put("PIEPAGINACOM01.TXT", "FIN\r\n");
}

// Every print of the folder, in order: the ticket's name and its bytes, from
// the log the printer command appends to (synced before it answers).
struct Print {
    std::string name;
    std::string bytes;
};

fs::path printLog(const fs::path& workdir) { return workdir / "IMPRESO.LOG"; }

std::vector<Print> prints(const fs::path& workdir) {
    std::ifstream in(printLog(workdir), std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<Print> out;
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t tab = all.find('\t', at);
        const std::size_t nl = all.find('\n', tab);
        if (tab == std::string::npos || nl == std::string::npos) break;
        const std::size_t size = std::stoul(all.substr(tab + 1, nl - tab - 1));
        out.push_back({all.substr(at, tab - at), all.substr(nl + 1, size)});
        at = nl + 1 + size;
    }
    return out;
}

class TestHooks final : public KitchenJobHooks {
public:
    TestHooks(const platform::data::StationPaths& paths, bool refusing) : paths_(paths), refusing_(refusing) {}
    bool fillHeader(forms::common::ValueTable& values, const Printer&) override {
        values.set(5, kTable);
        return true;
    }
    forms::common::KitchenItemRules itemRules(const Printer& printer) override {
        forms::common::KitchenItemRules rules;
        rules.monitor = printer.digit(Impresoras::kitchenMonitorFlag) == 1;
        return rules;
    }
    void fillNumber(forms::common::ValueTable& values, std::string_view number) override {
        values.set(95, number.substr(4, 4));
    }
    void storeCommandLengths(int, int) override {}
    void notice(const forms::common::Words& words, int) override { notices.emplace_back(words.text); }
    // The printer: the ticket's bytes appended to the print log and synced.
    int runAndWait(std::string_view line) override {
        if (refusing_) return 1;
        const std::string name(line.substr(line.rfind(' ') + 1));
        std::ifstream in(paths_.map(name).path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string entry = name + "\t" + std::to_string(bytes.size()) + "\n" + bytes;
        const int fd = ::open(printLog(paths_.workdir).c_str(), O_WRONLY | O_APPEND | O_CREAT, 0600);
        if (fd < 0 || ::write(fd, entry.data(), entry.size()) != static_cast<ssize_t>(entry.size())) return 1;
        ::fsync(fd);
        ::close(fd);
        return 0;
    }
    std::string timeOfDay() override { return "12000000"; }

    std::vector<std::string> notices;

private:
    const platform::data::StationPaths& paths_;
    bool refusing_;
};

// One send of table K1's pending lines on slot 1, as station `station` (or
// of document `document`'s, issued from K1); a refusing queue prints nothing.
std::vector<std::string> send(const fs::path& workdir, const std::string& station, bool refusing = false,
                              const std::string& document = {}) {
    const auto data = ostrel::testing::dataContext(workdir, station);
    const auto paths = platform::data::StationPaths::make(workdir, station);
    platform::data::IndexedFile printers(data, Impresoras::file);  // opened by each read
    forms::common::KitchenJobSetup setup;
    setup.source = document.empty() ? forms::common::KitchenSource::Order : forms::common::KitchenSource::Document;
    setup.owner = document.empty() ? kTable : document;
    setup.tableCode = kTable;
    setup.desk = "01";
    setup.deskRecord = desk();
    const auto templates = forms::common::loadKitchenTemplates(paths, "01");
    if (!templates) return {"plantillas"};
    setup.templates = templates.templates;
    TestHooks hooks(paths, refusing);
    forms::common::KitchenJob job(data, paths, printers, setup, hooks);
    job.run({1});
    return hooks.notices;
}

std::string counter(const platform::data::DataContext& data, const Consecutivos::Counter& field) {
    return ostrel::testing::allRecords(data, Consecutivos::file).at(0).substr(field.offset, 8);
}

// The next send from another station after one cut short (`leftInPrint`: it
// left tickets in print), then the checker: every line marked, nothing left
// in print, each printer's lines printed under one ticket number only, once
// or (only when tickets were left in print) twice with identical bytes, one
// monitor record, each counter taken once; then a new line goes out under
// the next number.
void checkNextSend(const platform::data::DataContext& data, bool leftInPrint) {
    const fs::path& folder = data.workdir;
    EXPECT_EQ(send(folder, "CAJA2"), std::vector<std::string>{});
    for (const auto& bytes : ostrel::testing::allRecords(data, PedidosR::file))
        EXPECT_EQ(ConstRecordRef<PedidosR>(bytes).digit(PedidosR::sentFlag1), 1);
    EXPECT_TRUE(ostrel::testing::allRecords(data, ComandasImpresion::file).empty());
    std::map<int, std::vector<Print>> byPrinter;
    for (const Print& p : prints(folder)) byPrinter[std::stoi(p.name.substr(12, 2))].push_back(p);
    EXPECT_EQ(byPrinter.size(), static_cast<std::size_t>(kPrinters));
    for (const auto& [printer, printed] : byPrinter) {
        SCOPED_TRACE("impresora " + std::to_string(printer));
        EXPECT_LE(printed.size(), leftInPrint ? 2u : 1u);
        for (const Print& p : printed) {
            EXPECT_EQ(p.name, printed.front().name);  // one ticket number
            EXPECT_EQ(p.bytes, printed.front().bytes);
        }
        EXPECT_EQ(printed.front().name,
                  "COMANDAS\\01-0" + std::to_string(printer) + "-" + code("%08d", 100 * printer) + ".TXT");
        EXPECT_EQ(counter(data, Consecutivos::kitchenCounter(printer)), code("%08d", 100 * printer + 1));
    }
    const auto monitor = ostrel::testing::allRecords(data, Monitor::file);
    EXPECT_EQ(monitor.size(), 1u);
    if (!monitor.empty()) {
        EXPECT_EQ(ConstRecordRef<Monitor>(monitor[0]).text(Monitor::entryCode(1)).substr(0, 7),
                  code("PLATO%02d", 2 * linesPerPrinter() + 1));
    }
    EXPECT_EQ(counter(data, Consecutivos::monitorCounter), "00000501");

    // A new line for printer 1 goes out under the next number.
    ostrel::testing::addRecord(data, PedidosR::file, orderLine(kPrinters * linesPerPrinter() + 1, 1));
    std::filesystem::remove(printLog(folder));
    EXPECT_EQ(send(folder, "CAJA2"), std::vector<std::string>{});
    const auto next = prints(folder);
    EXPECT_EQ(next.size(), 1u);
    if (!next.empty()) {
        EXPECT_EQ(next[0].name, "COMANDAS\\01-01-00000101.TXT");
    }
}

bool leftInPrint(const platform::data::DataContext& data) {
    return !ostrel::testing::allRecords(data, ComandasImpresion::file).empty();
}

TEST(KilledKitchenSend, AKilledSendIsPrintedAgainAsItWasAndEveryLineGoesOutUnderOneNumber) {
    if (const auto child = ostrel::testing::killChild()) {
        send(child->workdir, "CAJA1");
        ostrel::testing::endKillChild(*child);
    }
    const auto killAt = [&](const KillPoint& point) -> KillEnd {
        SCOPED_TRACE(point.name());
        ostrel::testing::TempWorkdir folder;
        const auto data = ostrel::testing::dataContext(folder);
        prepare(data);
        const KillEnd end = ostrel::testing::runKilled(folder.path(), point);
        EXPECT_NE(end, KillEnd::Failed);
        checkNextSend(data, leftInPrint(data));
        return end;
    };
    // Each ticket: a draw and its record in print; its lines' marks, (monitor:
    // a draw and a record) and the removal from print.
    const int writes = kPrinters * (2 + linesPerPrinter() + 1) + 2;
    killAt({KillPoint::Kind::BeforeWrites, 0});
    ostrel::testing::killAtWrites(writes, killAt);
    // Each unit's commit: the first of a ticket's two is followed by its print.
    for (int commit = 1; commit <= 2 * kPrinters; ++commit) killAt({KillPoint::Kind::AfterCommit, commit});
    killAt({KillPoint::Kind::AfterOperation, 0});
}

// The three tickets of K1 left in print by a refusing queue.
void prepareInPrint(const platform::data::DataContext& data) {
    prepare(data);
    using ostrel::testing::loadRecords;
    for (auto name :
         {FacturasR::file, FacturasT::file, Productos::file, Inventarios::file, Operaciones::file, Mesas::file})
        loadRecords(data, name, {});
    const int refused = kPrinters;  // one notice a ticket
    EXPECT_EQ(send(data.workdir, "CAJA1", true).size(), static_cast<std::size_t>(refused));
    EXPECT_EQ(ostrel::testing::allRecords(data, ComandasImpresion::file).size(), static_cast<std::size_t>(kPrinters));
}

forms::order::IssueOutcome issueK1(const platform::data::DataContext& data) {
    Record<Empresas> company;
    Record<Cajas> deskRecord = desk();
    Record<Mesas> table;
    Record<Usuarios> user;
    platform::values::FixedClock clock("20261214", "12000000");
    const forms::order::IssueFacts facts{kTable, "20261214", company, deskRecord, ConstRecordRef<Mesas>(table), user};
    return forms::order::issueDocument(data, clock, facts, [](const forms::common::Words&, int) {});
}

TEST(KilledKitchenSend, AKilledIssueLeavesItsTicketsInPrintWithTheTableOrHandsThemAllToTheDocument) {
    constexpr const char* kDocument = "0100000041";
    ostrel::testing::killAtEveryPoint({
        prepareInPrint,
        [](const platform::data::DataContext& data) { issueK1(data); },
        {PedidosR::file, PedidosT::file, FacturasR::file, FacturasT::file, Consecutivos::file, ComandasImpresion::file},
        // The draw, a document line and an order line's removal a line, the
        // header, the order's header; each ticket's record removed and
        // written under the document.
        3 + 2 * kPrinters * linesPerPrinter() + 2 * kPrinters,
        1,
        [&](const platform::data::DataContext& data, bool whole) {
            const char owner = whole ? 'F' : 'P';
            for (const auto& record : ostrel::testing::allRecords(data, ComandasImpresion::file))
                EXPECT_EQ(record[1], owner);
            std::filesystem::remove(printLog(data.workdir));
            // The next send of whichever holds the lines, from another station.
            EXPECT_EQ(send(data.workdir, "CAJA2", false, whole ? kDocument : ""), std::vector<std::string>{});
            const auto printed = prints(data.workdir);
            EXPECT_EQ(printed.size(), static_cast<std::size_t>(kPrinters));
            for (const Print& p : printed) {
                const int printer = std::stoi(p.name.substr(12, 2));
                EXPECT_EQ(p.name,
                          "COMANDAS\\01-0" + std::to_string(printer) + "-" + code("%08d", 100 * printer) + ".TXT");
                EXPECT_EQ(counter(data, Consecutivos::kitchenCounter(printer)), code("%08d", 100 * printer + 1));
            }
            EXPECT_TRUE(ostrel::testing::allRecords(data, ComandasImpresion::file).empty());
            for (const auto& bytes : ostrel::testing::allRecords(data, whole ? FacturasR::file : PedidosR::file))
                EXPECT_EQ(whole ? ConstRecordRef<FacturasR>(bytes).digit(FacturasR::sentFlag1)
                                : ConstRecordRef<PedidosR>(bytes).digit(PedidosR::sentFlag1),
                          1);
            EXPECT_EQ(ostrel::testing::allRecords(data, Monitor::file).size(), 1u);
            // Whatever came first, the lines then leave the table once: the
            // issue (again) takes them, and nothing is left to print anywhere.
            if (!whole) {
                EXPECT_TRUE(issueK1(data).issued());
            }
            std::filesystem::remove(printLog(data.workdir));
            EXPECT_EQ(send(data.workdir, "CAJA2"), std::vector<std::string>{});
            EXPECT_EQ(send(data.workdir, "CAJA2", false, kDocument), std::vector<std::string>{});
            EXPECT_TRUE(prints(data.workdir).empty());
        },
    });
}

// Told of the read itself ("Problemas al leer COMANDAS-IMPRESION!", the
// table's BLOQUEO), never only of a write it doomed.
bool toldOfARead(const std::vector<std::string>& notices) {
    return std::any_of(notices.begin(), notices.end(), [](const std::string& text) {
        return text.find("leer") != std::string::npos || text.find("problemas con") != std::string::npos;
    });
}

TEST(FailedReadKitchenSend, AFailedReadMarksTheLinesWholeOrNotAtAllAndTheNextSendPrintsEachOnce) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    ostrel::testing::failAtEveryRead({
        prepare,
        [](const platform::data::DataContext& data) { return toldOfARead(send(data.workdir, "CAJA1")); },
        {PedidosR::file, Monitor::file},
        [](const platform::data::DataContext& data, bool) { checkNextSend(data, leftInPrint(data)); },
    });
}

// The sync of either unit's log failing: the tickets are recorded in print,
// or the lines marked, or not; nobody can tell. The send then says nothing
// of its own (never that the tickets could not be recorded), prints nothing
// more and ends; the data layer's notice is what the cashier sees. Once the
// station is restarted the next send prints every ticket once.
TEST(UnsureKitchenSend, ASyncThatFailedIsNeverToldAsNothingRecorded) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    for (int unit = 1; unit <= 2; ++unit) {
        SCOPED_TRACE("unidad " + std::to_string(unit));
        ostrel::testing::TempWorkdir folder;
        const auto data = ostrel::testing::dataContext(folder);
        prepare(data);
        const platform::log::Capture log;
        std::vector<std::string> said;
        const auto unsure = ostrel::testing::withSyncFailing(unit, [&] { said = send(folder.path(), "CAJA1"); });
        EXPECT_TRUE(unsure.stopped);
        EXPECT_EQ(said, std::vector<std::string>{});
        EXPECT_EQ(unsure.notices.size(), 1u);
        EXPECT_TRUE(log.contains("no se sabe si")) << log.text();
        EXPECT_FALSE(log.contains("no se pudieron anotar")) << log.text();
        EXPECT_FALSE(log.contains("sin marcar")) << log.text();
        EXPECT_EQ(prints(folder.path()).size(), unit == 1 ? 0u : static_cast<std::size_t>(kPrinters));
        checkNextSend(data, leftInPrint(data));
    }
}

}  // namespace
