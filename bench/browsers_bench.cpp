// The document browsers over a large history:
//   ListAll      frmConsultaDocumentosH opened headless, listing desk 01's
//                150,000 headers unfiltered (median, target 2 s);
//   ListByDate   btnMostrar with a date in txtFecha: that day's headers read
//                by the date key (median, target 0,2 s);
//   WindowPaint  the Qt front end offscreen, from the btnMostrar click to the
//                first paint of the 150,000 rows (median, target 2 s);
//   Void         "Desea anular documento?" answered Yes to "Documento
//                anulado!": the header marked, the movement and the seven
//                lines' stock given back (median, target 50 ms);
//   Reprint      btnImprimir clicked to the document printed again through
//                frmImprimirDocumentoH (median, target 50 ms).
// Beside them, as the raw reference of the listing (no target), raw SQLite
// reading desk 01's headers in id order from the shared database, each
// record's bytes fetched and nothing else done.
// The history is tools/closingday's dated history: 150,000 HISTORICO-T
// headers of desk 01 over 360 days among 15,000 each of desks 02 and 03, 7
// HISTORICO-R lines each; beside it one movement per desk 01 document, the
// stock items and products they name. The voids and reprints work on one
// day's listing, as a supervisor finds a document by its date.
//
//   build/bin/bench_browsers
//   OSTREL_BENCH_SHORT=1: 3,000 headers of desk 01 over 30 days (the ctest form), every
//   measure run once or twice and checked for what it lists, the targets not
//   enforced.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "app/station_services.h"
#include "bench/bench_support.h"
#include "formdefs/system_catalog.h"
#include "forms/all_programs.h"
#include "platform/forms/catalog.h"
#include "platform/forms/driver.h"
#include "platform/forms/message.h"
#include "platform/forms/runtime.h"
#include "platform/qt/front_end.h"
#include "platform/run/recording_runner.h"
#include "platform/text/fit.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/historico_t.h"
#include "records/impresoras.h"
#include "records/inventarios.h"
#include "records/items/closing.h"
#include "records/items/startup.h"
#include "records/mesas.h"
#include "records/operaciones.h"
#include "records/productos.h"
#include "records/record.h"
#include "records/usuarios.h"
#include "tools/closingday/closing_day.h"

namespace {

using namespace records;
using platform::forms::Driver;
using platform::forms::Runtime;
using Clock = std::chrono::steady_clock;

const bool kShort = std::getenv("OSTREL_BENCH_SHORT") != nullptr;
// 180,000 headers over 360 days, desk 01's 150,000 among those of desks 02
// and 03 (15,000 each), 7 lines each.
const tools::closingday::DatedHistory kHistory{.deskCycle = {1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 3},
                                               .days = kShort ? 30 : 360,
                                               .headersPerDay = kShort ? 120 : 500,
                                               .linesPerHeader = 7};
const int kDeskHeaders = static_cast<int>(kHistory.headers() * 10 / 12);
constexpr int kItems = 500;
const int kRuns = kShort ? 2 : 7;
const int kVoids = kShort ? 3 : 15;
constexpr const char* kBrowser = "frmConsultaDocumentosH";
constexpr const char* kList = "ListViewDocumentos";
constexpr const char* kSupervisorKey = "9999";

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

std::string dayBox(const std::string& yyyymmdd) {
    return yyyymmdd.substr(6, 2) + "/" + yyyymmdd.substr(4, 2) + "/" + yyyymmdd.substr(0, 4);
}

// The user of a run: `onWait` acts each time the runtime waits (false stops
// the run); messages other than those it expects are answered with their first
// button and counted.
class User final : public platform::forms::InputSource, public platform::forms::Observer {
public:
    std::function<bool(Driver&)> onWait;
    std::function<void(const platform::forms::Message&)> onShown;
    bool handlesMessages = false;  // onWait answers the message boxes itself
    int unexpected = 0;
    long waits = 0;

    bool waitForInput(Runtime& runtime) override {
        Driver d(runtime);
        if (++waits > 100'000) return false;  // a run that never ends: stopped, its measures wrong
        if (const auto* m = d.message(); m && !handlesMessages) {
            ++unexpected;
            std::cerr << "mensaje: " << m->text << "\n";
            d.answer(m->buttons.front());
            return true;
        }
        return onWait(d);
    }
    void messageShown(const platform::forms::Message& m) override {
        if (onShown) onShown(m);
    }
};

struct Station {
    std::filesystem::path folder;
    platform::data::StationPaths paths;
    platform::run::RecordingRunner runner;
    platform::values::FixedClock clock;
    app::StationServices services;
    platform::forms::ProgramRegistry programs;

    explicit Station(const std::filesystem::path& where)
        : folder(where),
          paths(platform::data::StationPaths::make(where, "BENCH")),
          runner(paths),
          clock("20261227", "12000000"),
          services(paths, runner, clock) {
        forms::registerAllPrograms(programs);
    }

    void logIn(std::string_view mode) {
        auto& items = services.items();
        Record<Usuarios> user;
        user.setText(Usuarios::accessCode, "1111");
        user.setDigit(Usuarios::anyStationSwitch, 1);
        user.mutableBytes()[static_cast<std::size_t>(Usuarios::rightPrintDocument.offset)] = '1';
        user.mutableBytes()[static_cast<std::size_t>(Usuarios::rightReprintDocument.offset)] = '1';
        items.bind(items::kRegUsrPar).set(user.bytes());
        Record<Cajas> desk(tools::closingday::deskRecord(1));
        desk.setDigit(Cajas::inventoryPostingC, 1);
        items.bind(items::kReg07Par).set(desk.bytes());
        Record<Empresas> company(tools::closingday::companyRecord());
        company.setDigit(Empresas::inventoryPostingA, 1);
        company.setDigit(Empresas::stockControl, 1);
        items.bind(items::kRegEmpPar).set(company.bytes());
        items.bind(items::kFechaSistema).set("20261227");
        items.bind(items::kTipoConsulta).set(platform::text::fit(mode, 20));
    }

    Runtime::RunEnd run(User& user) {
        Runtime runtime(services.context(), formdefs::systemCatalog(), programs);
        runtime.addObserver(&user);
        return runtime.run(user, kBrowser);
    }
};

std::string digits(long long value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, value);
    return text;
}

// Desk 01's headers of `day` in the generated history.
int deskHeadersOn(const tools::closingday::DatedHistory& history, int day) {
    int count = 0;
    for (long long h = static_cast<long long>(day) * history.headersPerDay; h < (day + 1LL) * history.headersPerDay;
         ++h)
        count += history.deskCycle[static_cast<std::size_t>(h) % history.deskCycle.size()] == 1;
    return count;
}

// What a void reads and writes besides the history: one movement per desk 01
// document (OPERACIONES), the stock items they name and the products of the
// history's lines.
void writeStock(const platform::data::DataContext& data, const tools::closingday::DatedHistory& history) {
    bench::writeAll(
        data, Operaciones::file,
        [](int i) {
            Record<Operaciones> r;
            r.setText(Operaciones::documentId, "01" + digits(i + 1, 8));
            r.setCode(Operaciones::movementNumber, "001");
            r.setText(Operaciones::itemCode, "I" + digits(i % kItems + 1, 4));
            r.move(Operaciones::quantity, platform::values::Decimal{2, 0});
            return std::string(r.bytes());
        },
        kDeskHeaders);
    bench::writeAll(
        data, Inventarios::file,
        [](int i) {
            Record<Inventarios> r;
            r.setText(Inventarios::itemCode, "I" + digits(i + 1, 4));
            r.move(Inventarios::itemStock, platform::values::Decimal{1'000, 0});
            return std::string(r.bytes());
        },
        kItems);
    bench::writeAll(
        data, Productos::file,
        [](int i) {
            Record<Productos> r;
            r.setText(Productos::productCode, tools::closingday::historyProductCode(i));
            r.setText(Productos::productName, "PRODUCTO " + std::to_string(i));
            r.move(Productos::stock, platform::values::Decimal{100'000, 2});
            return std::string(r.bytes());
        },
        history.products);
}

// The data the browsers read besides the history: desks 01 to 03 printing
// documents on "001", a plain printer (no fiscal printer: a void prints no
// credit note, a reprint prints through the history's document form), desk
// 01's document templates, table "1" printing one copy, the supervisor.
void writeStation(const platform::data::DataContext& data, const std::filesystem::path& folder) {
    std::vector<std::string> desks;
    for (int n = 1; n <= 3; ++n) {
        Record<Cajas> desk(tools::closingday::deskRecord(n));
        desk.setCode(Cajas::documentPrinter, "001");
        desk.setDigit(Cajas::documentsPrinted, 1);
        desk.move(Cajas::headerLines, platform::values::Decimal{3, 0});
        desk.move(Cajas::linesPerItem, platform::values::Decimal{1, 0});
        desk.move(Cajas::footerLines, platform::values::Decimal{2, 0});
        desks.emplace_back(desk.bytes());
    }
    bench::writeAll(data, Cajas::file, desks);
    Record<Impresoras> printer;
    printer.setCode(Impresoras::printerCode, "001");
    printer.setText(Impresoras::printerName, "IMPRESORA CAJA");
    printer.setText(Impresoras::model, Impresoras::noModel);
    printer.setText(Impresoras::commandBefore, "PRINT /D:LPT1");
    bench::writeAll(data, Impresoras::file, {std::string(printer.bytes())});
    Record<Mesas> table;
    table.setText(Mesas::tableCode, "1");
    table.setText(Mesas::tableName, "MESA 1");
    table.move(Mesas::documentCopies, platform::values::Decimal{1, 0});
    bench::writeAll(data, Mesas::file, {std::string(table.bytes())});
    const std::pair<const char*, const char*> templates[] = {
        {"ENCABEZAD01.TXT", "FACTURA: @011A11   FECHA: @002A10\r\nMESA: @005A06\r\n----------------\r\n"},
        {"RENGLONES01.TXT", "@103A20 @104N06 @106N14\r\n"},
        {"PIEPAGINA01.TXT", "----------------\r\nTOTAL @033N14\r\n"}};
    std::filesystem::create_directories(folder / "DATA");
    for (const auto& [name, text] : templates) std::ofstream(folder / "DATA" / name, std::ios::binary) << text;
    Record<Usuarios> supervisor;
    supervisor.setText(Usuarios::accessCode, kSupervisorKey);
    supervisor.setText(Usuarios::userName, "SUPERVISOR");
    supervisor.setText(Usuarios::linkedUserCode, "000000000000");
    for (int offset = 90; offset < 200; ++offset) supervisor.mutableBytes()[static_cast<std::size_t>(offset)] = '1';
    bench::writeAll(data, Usuarios::file, {std::string(supervisor.bytes())});
}

// The generated headers name no table: desk 01's headers of `day` are
// given table "1", so that their reprint has a copy to print.
void serveOnTableOne(const platform::data::DataContext& data, const std::string& day) {
    platform::data::IndexedFile file(data, HistoricoT::file);
    bench::must(file.open(platform::data::OpenMode::Update));
    Record<HistoricoT> from;
    from.setText(HistoricoT::dateAndId, day + "0100000000");
    file.setRecord(from.bytes());
    std::vector<std::string> headers;
    if (file.start(1).ok())
        while (file.readNext().ok()) {
            const ConstRecordRef<HistoricoT> header(file.record());
            if (header.text(HistoricoT::dateAndId).substr(0, 10) != day + "01") break;
            headers.emplace_back(file.record());
        }
    for (const std::string& bytes : headers) {
        Record<HistoricoT> header(bytes);
        header.setText(HistoricoT::tableCode, "1");
        file.setRecord(header.bytes());
        bench::must(file.rewrite());
    }
    (void)file.close();
}

struct Figures {
    std::vector<double> listAll, listByDate, windowPaint, voids, reprints, rawRead;
    std::vector<std::string> faults;  // what a measure did not show or do

    void check(bool ok, const std::string& what) {
        if (!ok && std::find(faults.begin(), faults.end(), what) == faults.end()) faults.push_back(what);
    }
};

// Opens the browser `runs` times, each time timed to its first wait.
void measureListAll(Station& station, Figures& out) {
    for (int i = 0; i < kRuns; ++i) {
        User user;
        Clock::time_point start;
        user.onWait = [&](Driver& d) {
            out.listAll.push_back(millisecondsSince(start));
            out.check(d.find(kList)->rowCount() == kDeskHeaders, "ListAll: filas de la lista");
            d.click("btnSalir");
            return true;
        };
        start = Clock::now();
        station.run(user);
    }
}

void measureListByDate(Station& station, Figures& out, const std::string& day, int dayHeaders) {
    User user;
    user.onWait = [&](Driver& d) {
        d.type("txtFecha", dayBox(day));
        for (int i = 0; i < kRuns * 3; ++i) {
            const auto start = Clock::now();
            d.click("btnMostrar");
            out.listByDate.push_back(millisecondsSince(start));
            out.check(d.find(kList)->rowCount() == dayHeaders, "ListByDate: filas de la lista");
        }
        d.click("btnSalir");
        return true;
    };
    station.run(user);
}

// Voids `kVoids` paid documents of `day`, each from the Yes to "Documento anulado!".
void measureVoids(Station& station, Figures& out, const std::string& day) {
    station.logIn(items::TipoConsulta::voidDocument);
    User user;
    user.handlesMessages = true;
    int row = 0, done = 0;
    Clock::time_point start;
    bool filtered = false;
    user.onShown = [&](const platform::forms::Message& m) {
        if (m.text == "Documento anulado!") out.voids.push_back(millisecondsSince(start)), ++done;
    };
    user.onWait = [&](Driver& d) {
        if (const auto* m = d.message()) {
            if (m->text == "Desea anular documento?") {
                start = Clock::now();
                d.answer(platform::forms::kAnswerYes);
            } else {
                if (m->text != "Documento anulado!") ++user.unexpected, std::cerr << "mensaje: " << m->text << "\n";
                d.answer(m->buttons.front());
            }
            return true;
        }
        if (d.topmost()->name() == "frmAutorizacion") {
            d.type("txtClave", kSupervisorKey);
            d.click("btnAceptar");
            return true;
        }
        if (!filtered) {
            filtered = true;
            d.type("txtFecha", dayBox(day));
            d.click("btnMostrar");
            return true;
        }
        auto* list = d.find(kList);
        while (++row <= list->rowCount() && list->cell(row, 6) != "C") {
        }
        if (done >= kVoids || row > list->rowCount()) {
            d.click("btnSalir");
            return true;
        }
        d.choose(kList, row);
        d.click("btnAnular");
        return true;
    };
    station.run(user);
    out.check(done == kVoids, "Void: documentos anulados");
    out.check(user.unexpected == 0, "Void: mensajes inesperados");
}

// Reprints documents of `day` through the history's print form, each click timed.
void measureReprints(Station& station, Figures& out, const std::string& day) {
    station.logIn(items::TipoConsulta::reprintDocument);
    User user;
    user.onWait = [&](Driver& d) {
        d.type("txtFecha", dayBox(day));
        d.click("btnMostrar");
        for (int i = 1; i <= kVoids && i <= d.find(kList)->rowCount(); ++i) {
            d.choose(kList, i);
            const auto start = Clock::now();
            d.click("btnImprimir");
            out.reprints.push_back(millisecondsSince(start));
        }
        d.click("btnSalir");
        return true;
    };
    const auto before = station.runner.lines().size();
    station.run(user);
    out.check(user.unexpected == 0, "Reprint: mensajes inesperados");
    out.check(station.runner.lines().size() > before, "Reprint: nada impreso");
}

// The window: the first listing shown, btnMostrar clicked `kRuns` times, each
// time until the list's first paint after the click has ended.
void measureWindowPaint(Station& station, Figures& out) {
    station.logIn(items::TipoConsulta::voidDocument);
    Runtime runtime(station.services.context(), formdefs::systemCatalog(), station.programs);
    platform::qt::WindowFrontEnd frontEnd(runtime);
    QTreeView* tree = nullptr;
    bool armed = false;
    Clock::time_point start;

    struct PaintWatch : QObject {
        std::function<void()> painted;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && painted) QTimer::singleShot(0, [f = painted] { f(); });
            return false;
        }
    } watch;
    watch.painted = [&] {
        if (!armed) return;
        armed = false;
        out.windowPaint.push_back(millisecondsSince(start));
        out.check(tree->model()->rowCount() == kDeskHeaders, "WindowPaint: filas de la vista");
    };

    QTimer user;
    user.setInterval(20);
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (armed) return;
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == kBrowser && w->isVisible()) window = w;
        if (!window) return;
        if (!tree) {
            tree = window->findChild<QTreeView*>(kList);
            tree->viewport()->installEventFilter(&watch);
        }
        if (static_cast<int>(out.windowPaint.size()) >= kRuns) {
            user.stop();
            frontEnd.stop();
            return;
        }
        armed = true;
        start = Clock::now();
        window->findChild<QPushButton*>("btnMostrar")->click();
    });
    user.start();
    runtime.run(frontEnd, kBrowser);
}

// The raw engine's read of what ListAll lists: desk 01's headers in the
// primary key's order in one statement, over memory-mapped pages as the
// listing's read is; each record's bytes fetched. Runs `kRuns` times.
void measureRawRead(const std::filesystem::path& folder, Figures& out) {
    sqlite3* db = nullptr;
    const std::string file = (folder / "DATA" / "OSTREL.DB").string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        out.check(false, "RawRead: base de datos");
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db, "PRAGMA mmap_size=1073741824", nullptr, nullptr, nullptr);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT data FROM \"HISTORICO-T\" WHERE k0>=?1 AND k0<?2 ORDER BY k0", -1, &q, nullptr);
    for (int i = 0; q && i < kRuns; ++i) {
        const auto start = Clock::now();
        sqlite3_bind_blob(q, 1, "0100000000", 10, SQLITE_STATIC);
        sqlite3_bind_blob(q, 2, "0200000000", 10, SQLITE_STATIC);
        int rows = 0;
        std::size_t bytes = 0;
        while (sqlite3_step(q) == SQLITE_ROW) {
            bytes += sqlite3_column_blob(q, 0) ? static_cast<std::size_t>(sqlite3_column_bytes(q, 0)) : 0;
            ++rows;
        }
        sqlite3_reset(q);
        out.rawRead.push_back(millisecondsSince(start));
        out.check(rows == kDeskHeaders && bytes > 0, "RawRead: encabezados leídos");
    }
    out.check(q != nullptr, "RawRead: consulta");
    sqlite3_finalize(q);
    sqlite3_close(db);
}

void report(const char* measure, const std::vector<double>& samples, double targetMs, bool& met) {
    const double m = median(samples);
    const bool ok = !samples.empty() && m <= targetMs;
    met = met && ok;
    std::printf("%-12s %3zu runs  median %9.1f ms  target %7.0f ms  %s\n", measure, samples.size(), m, targetMs,
                ok ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const auto folder = bench::freshFolder("bench_browsers");
    Station station(folder);
    const auto& data = station.services.data();
    bench::createEmptyFiles(data);
    writeStation(data, folder);
    std::cout << "historia: " << kDeskHeaders << " encabezados de la caja 01 entre " << kHistory.headers() << " en "
              << kHistory.days << " días, " << kHistory.linesPerHeader << " renglones cada uno" << std::endl;
    const auto generated = Clock::now();
    tools::closingday::writeDatedHistory(data, kHistory);
    writeStock(data, kHistory);
    std::cout << "escrita en " << millisecondsSince(generated) / 1000 << " s" << std::endl;
    const int middle = kHistory.days / 2;
    const std::string day = tools::closingday::historyDate(middle);
    serveOnTableOne(data, day);

    Figures figures;
    station.logIn(items::TipoConsulta::voidDocument);
    std::cerr << "measureListAll" << std::endl;
    measureListAll(station, figures);
    std::cerr << "measureRawRead" << std::endl;
    measureRawRead(folder, figures);
    std::cerr << "measureListByDate" << std::endl;
    measureListByDate(station, figures, day, deskHeadersOn(kHistory, middle));
    std::cerr << "measureWindowPaint" << std::endl;
    measureWindowPaint(station, figures);
    std::cerr << "measureVoids" << std::endl;
    measureVoids(station, figures, day);
    std::cerr << "measureReprints" << std::endl;
    measureReprints(station, figures, day);

    bool met = true;
    std::printf("%-12s %3zu runs  median %9.1f ms  (raw reference of ListAll)\n", "RawRead", figures.rawRead.size(),
                median(figures.rawRead));
    report("ListAll", figures.listAll, 2000, met);
    report("ListByDate", figures.listByDate, 200, met);
    report("WindowPaint", figures.windowPaint, 2000, met);
    report("Void", figures.voids, 50, met);
    report("Reprint", figures.reprints, 50, met);
    for (const std::string& fault : figures.faults) std::cout << "ERROR: " << fault << std::endl;
    std::filesystem::remove_all(folder);
    if (!figures.faults.empty()) return 1;
    return kShort || met ? 0 : 1;
}
