// The Z form open on station A with the desk chosen while another station
// (ostrel-test-z-station, a process of its own) pays an unpaid document,
// voids a paid one or runs the Z of the same desk; then A runs its Z. Each
// case runs twice: beside (the other station acts while A's form waits on
// the screen) and in sequence (it acts before A's form opens). Both ways the
// printed report, the closing record, the history and the working files are
// the same, and the report's paid documents and total are those the closing
// record and the history hold; beside, the supervisor is told the amounts
// changed before the report prints. A desk closed meanwhile gets "Montos en
// Cero(0)!" with nothing printed or recorded, as it does in sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "records/cajas.h"
#include "records/cierres.h"
#include "records/facturas_t.h"
#include "records/items/startup.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tests/forms/closing/z_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/child_process.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_workdir.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
using platform::values::Decimal;
using records::Cierres;
using records::FacturasT;

constexpr const char* kChanged =
    "Los montos cambiaron desde que escogió la caja; se imprime el corte con los montos actuales.";

struct BesideCase {
    const char* name;
    std::vector<std::string> action;  // of ostrel-test-z-station
    bool unpaidDocument;              // the day holds desk 01's unpaid 0100000004
    bool closes;                      // A's Z closes the desk (else: "Montos en Cero(0)!")
};

void PrintTo(const BesideCase& c, std::ostream* out) { *out << c.name; }

const BesideCase kCases[] = {
    {"APayment", {"paycash", "0100000004"}, true, true},
    {"AVoid", {"void", "0100000001"}, false, true},
    {"ASecondZ", {"z", "none", "0"}, false, false},
};

// Desk 01's day: paid 0100000001 (126.00) and 0100000002 (252.00), with
// `unpaid` the unpaid 0100000004 (50.40), each with a line, and desk 02's
// document; no open table; the station's desk closes with unpaid documents.
void loadBesideDay(StationFixture& station, bool unpaid) {
    deskday::load(station, "CORTE Z");
    const auto day = deskday::documents();
    std::vector<std::string> headers = {day[0], day[1], day[6]};
    std::vector<std::string> lines = {zfixture::line("0100000001", 1), zfixture::line("0100000002", 1),
                                      zfixture::line("0200000001", 1)};
    if (unpaid) {
        headers.insert(headers.begin() + 2, day[3]);
        lines.insert(lines.begin() + 2, zfixture::line("0100000004", 1));
    }
    station.load(FacturasT::file, headers);
    station.load(records::FacturasR::file, lines);
    station.load(records::PedidosT::file, {});
    records::Record<records::Cajas> desk(station.item(records::items::kReg07Par).view());
    desk.setDigit(records::Cajas::openWorkCheck, 1);
    station.item(records::items::kReg07Par).set(desk.bytes());
}

std::string besideScript(const BesideCase& c, bool beside) {
    std::string s = "clock 20261214 18304512\nexpect-form frmCierreCaja\npick cmbCaja CAJA PRINCIPAL\n"
                    "snapshot A_LISTO.png\nwait-file B_LISTO 60000\nclick btnAceptar\n";
    if (!c.closes)
        return s + "expect-message Montos en Cero(0)!\nanswer ok\n"
                   "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\nanswer no\n"
                   "expect-form frmCierreCaja\nclick btnSalir\n";
    s += "expect-message Está Seguro de Imprimir el CORTE Z del Sistema?\nanswer yes\n";
    if (beside) s += "expect-message " + std::string(kChanged) + "\nanswer ok\n";
    return s + "expect-message Desea Borrar Ventas e Inicializar la Caja?\nanswer yes\n"
               "expect-message Ventas Borradas y Caja Inicializada con Exito!\nanswer ok\n"
               "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\nanswer no\n";
}

std::string readReport(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Outcome {
    StationRun run;
    std::string report, nextReport;  // CI-00000041.TXT, CI-00000042.TXT
    std::vector<std::string> cierres, historyT, historyR, documents, lines, counters;
};

Outcome zWith(const BesideCase& c, bool beside) {
    StationFixture station({.demo = false});
    loadBesideDay(station, c.unpaidDocument);
    const auto folder = station.workdir().path();
    std::vector<std::string> args = {(ostrel::testing::binaryDir() / "ostrel-test-z-station").string(),
                                     folder.string()};
    if (beside) args.insert(args.end(), {"after", "A_LISTO.png", "B_LISTO"});
    args.insert(args.end(), c.action.begin(), c.action.end());
    Outcome out;
    {
        ostrel::testing::ChildProcess stationB(args);
        EXPECT_TRUE(stationB.started());
        if (!beside) {
            EXPECT_EQ(stationB.wait(), 0);
            std::ofstream(folder / "B_LISTO") << "0\n";
        }
        out.run = station.run(besideScript(c, beside), "frmCierreCaja");
        if (beside) {
            EXPECT_EQ(stationB.wait(), 0);
        }
    }
    out.report = readReport(folder / "REPORTES" / "CI-00000041.TXT");
    out.nextReport = readReport(folder / "REPORTES" / "CI-00000042.TXT");
    out.cierres = zfixture::all(station.data(), "CIERRES");
    out.historyT = zfixture::all(station.data(), "HISTORICO-T");
    out.historyR = zfixture::all(station.data(), "HISTORICO-R");
    out.documents = zfixture::all(station.data(), "FACTURAS-T");
    out.lines = zfixture::all(station.data(), "FACTURAS-R");
    out.counters = zfixture::all(station.data(), "CONSECUTIVOS");
    return out;
}

// The count and amount of a report's detail line ("  DOC. CANCELADOS:     2
// 378.00"; no count when it is zero).
struct Detail {
    long long count = 0;
    Decimal amount{};
};

Detail detail(const std::string& report, const std::string& label) {
    const auto at = report.find("  " + label + ":");
    EXPECT_NE(at, std::string::npos) << label;
    if (at == std::string::npos) return {};
    std::istringstream fields(report.substr(at + label.size() + 3, report.find('\r', at) - at - label.size() - 3));
    std::vector<std::string> words;
    for (std::string w; fields >> w;) words.push_back(w);
    Detail d;
    if (words.size() == 2) d.count = std::stoll(words[0]);
    std::string amount = words.empty() ? "0" : words.back();
    std::erase(amount, ',');
    d.amount = deskday::d(amount.c_str());
    return d;
}

// The documents of desk 01's closing 00000041 in history with status `status`.
Detail inHistory(const std::vector<std::string>& history, char status) {
    Detail d;
    for (const std::string& h : history) {
        const records::ConstRecordRef<FacturasT> r(h);
        if (h[0] != status || r.text(FacturasT::closingNumber) != "00000041") continue;
        ++d.count;
        d.amount = d.amount + r.number(FacturasT::total);
    }
    return d;
}

long long unpaidLeft(const std::vector<std::string>& documents) {
    return std::count_if(documents.begin(), documents.end(),
                         [](const std::string& h) { return h.substr(1, 2) == "01" && h[0] == FacturasT::issuedUnpaid; });
}

class ZBesideTheForm : public ::testing::TestWithParam<BesideCase> {};

TEST_P(ZBesideTheForm, TheReportPrintedIsTheOneTheClosingRecords) {
    const BesideCase& c = GetParam();
    const Outcome inSequence = zWith(c, false);
    const Outcome beside = zWith(c, true);
    ASSERT_EQ(inSequence.run.exitStatus, 0) << inSequence.run.transcript << inSequence.run.diagnostics;
    ASSERT_EQ(beside.run.exitStatus, 0) << beside.run.transcript << beside.run.diagnostics;

    // The supervisor hears of the change beside it only, and only when the Z prints.
    auto told = ostrel::testing::boxTexts(beside.run);
    EXPECT_EQ(std::count(told.begin(), told.end(), kChanged), c.closes ? 1 : 0);
    std::erase(told, kChanged);
    EXPECT_EQ(told, ostrel::testing::boxTexts(inSequence.run));

    EXPECT_EQ(beside.report, inSequence.report);
    EXPECT_EQ(beside.cierres, inSequence.cierres);
    EXPECT_EQ(beside.historyT, inSequence.historyT);
    EXPECT_EQ(beside.historyR, inSequence.historyR);
    EXPECT_EQ(beside.documents, inSequence.documents);
    EXPECT_EQ(beside.lines, inSequence.lines);
    EXPECT_EQ(beside.counters, inSequence.counters);

    if (!c.closes) {
        // The other station's Z is the only closing; A printed and recorded nothing.
        EXPECT_EQ(beside.run.transcript.find("command start"), std::string::npos) << beside.run.transcript;
        EXPECT_EQ(beside.nextReport, "");
        ASSERT_EQ(beside.cierres.size(), 1u);
        EXPECT_EQ(beside.cierres[0].substr(11, 8), "00000041");
        EXPECT_EQ(beside.counters[0].substr(75, 8), "00000042");
        return;
    }
    // The report counts what the closing holds: its paid documents and their
    // total are the closing record's and the history's, its voided ones the
    // history's, its unpaid ones those left in the working files.
    ASSERT_EQ(beside.cierres.size(), 1u);
    const Decimal recorded = records::ConstRecordRef<Cierres>(beside.cierres[0]).number(Cierres::paidTotal);
    const Detail paid = detail(beside.report, "DOC. CANCELADOS");
    EXPECT_EQ(paid.amount, recorded);
    EXPECT_EQ(paid.count, inHistory(beside.historyT, FacturasT::paid).count);
    EXPECT_EQ(paid.amount, inHistory(beside.historyT, FacturasT::paid).amount);
    EXPECT_EQ(detail(beside.report, "DOC. ANULADOS..").count, inHistory(beside.historyT, FacturasT::annulled).count);
    EXPECT_EQ(detail(beside.report, "DOC.NO COBRADOS").count, unpaidLeft(beside.documents));
    EXPECT_EQ(unpaidLeft(beside.documents), 0);
}

INSTANTIATE_TEST_SUITE_P(Stations, ZBesideTheForm, ::testing::ValuesIn(kCases),
                         [](const auto& tested) { return ostrel::testing::caseName(tested.param.name); });

}  // namespace

namespace {

// ---- Another station while the form's Z holds the desk ----------------------

struct WorkWhileHeld {
    const char* name;
    std::vector<std::string> action;  // of ostrel-test-z-station
    const char* refusal;              // what it is told, on its standard output
};

void PrintTo(const WorkWhileHeld& c, std::ostream* out) { *out << c.name; }

const WorkWhileHeld kWorkWhileHeld[] = {
    {"PayTheUnpaidDocument", {"paycash", "0100000004"},
     "Problemas al grabar FACTURAS-T: la caja 01 se está cerrando en otra estación (99)!"},
    {"VoidAPaidDocument", {"void", "0100000001"},
     "Problemas al grabar FACTURAS-T: registro 0100000001 bloqueado por otra estación (99)!"},
    {"Expense", {"spend", "0190000000", "9"},
     "Problemas al grabar GASTOS: la caja 01 se está cerrando en otra estación (99)!"},
    {"PaymentOnAccount", {"collect", "13000000", "7"},
     "Problemas al grabar CUENTASPORCOBRAR: la caja 01 se está cerrando en otra estación (99)!"},
    {"MoneyCount", {"recount", "250"},
     "Problemas al grabar CONTEODINERO: registro 01 bloqueado por otra estación (99)!"},
    {"AuditRecord", {"audit", "13000000"},
     "Problemas al grabar AUDITORIAS: la caja 01 se está cerrando en otra estación (99)!"},
    {"SecondZ", {"z", "none", "0"}, "La caja 01 se está cerrando en otra estación!"},
    // Another station's report of a name the Z prints (the sales by
    // document of the reports menu), or an X of a desk whose closing number
    // is the same: neither writes over the Z's papers.
    {"SameReport", {"report", "VDOCUMENTOS.TXT"},
     "El reporte REPORTES\\VDOCUMENTOS.TXT lo está imprimiendo un cierre en otra estación!"},
    {"SameClosingReport", {"report", "CI-00000041.TXT"},
     "El reporte REPORTES\\CI-00000041.TXT lo está imprimiendo un cierre en otra estación!"},
};

// Where the Z is when the other station acts: as its own report prints (the
// first print, right after its take), or as the last report of its chain
// prints (the question to delete comes next).
enum class AtPrint { First, Last };

struct HeldDeskRun {
    StationRun run;
    std::vector<std::string> prints;     // the print commands' arguments, in order
    std::pair<int, std::string> other{};  // the other station's exit status and words
    std::map<std::string, std::vector<std::string>> books;
    std::string report;
};

// The day of loadBesideDay with its unpaid document, the sales by document
// printed in the Z's chain: its Z from the form, answered to the end.
constexpr const char* kHeldDeskZ =
    "clock 20261214 18304512\nexpect-form frmCierreCaja\npick cmbCaja CAJA PRINCIPAL\nclick btnAceptar\n"
    "expect-message Está Seguro de Imprimir el CORTE Z del Sistema?\nanswer yes\n"
    "expect-message Espere Finalizar Reporte y Presione Aceptar para Imprimir Ventas por Documentos!\nanswer ok\n"
    "expect-message Desea Borrar Ventas e Inicializar la Caja?\nanswer yes\n"
    "expect-message Ventas Borradas y Caja Inicializada con Exito!\nanswer ok\n"
    "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\nanswer no\n";

HeldDeskRun zHoldingTheDesk(const WorkWhileHeld* work, AtPrint at, std::size_t lastPrint) {
    StationFixture station({.demo = false});
    loadBesideDay(station, true);
    records::Record<records::Cajas> desk(station.item(records::items::kReg07Par).view());
    desk.setDigit(records::Cajas::documentSalesAtClosing, 1);
    station.item(records::items::kReg07Par).set(desk.bytes());
    const auto folder = station.workdir().path();
    HeldDeskRun out;
    station.commands().onProgram("PRINT", [&](const platform::run::CommandLine& command) {
        std::string args;
        for (const std::string& a : command.args) args += a + " ";
        out.prints.push_back(args);
        const bool now = work && (at == AtPrint::First ? out.prints.size() == 1 : out.prints.size() == lastPrint);
        if (!now) return 0;
        std::vector<std::string> call = {(ostrel::testing::binaryDir() / "ostrel-test-z-station").string(),
                                         folder.string()};
        call.insert(call.end(), work->action.begin(), work->action.end());
        ostrel::testing::ChildProcess stationB(call);
        EXPECT_TRUE(stationB.started());
        const std::string said = stationB.readLine();
        out.other = {stationB.wait(), said};
        return 0;
    });
    out.run = station.run(kHeldDeskZ, "frmCierreCaja");
    out.report = readReport(folder / "REPORTES" / "CI-00000041.TXT");
    for (const char* file : {"FACTURAS-T", "FACTURAS-R", "HISTORICO-T", "HISTORICO-R", "CIERRES", "CONSECUTIVOS",
                             "GASTOS", "GASTOS-H", "CUENTASPORCOBRAR", "CONTEODINERO", "AUDITORIAS"})
        out.books[file] = zfixture::all(station.data(), file);
    return out;
}

class ZFormHoldsItsDesk : public ::testing::TestWithParam<std::tuple<WorkWhileHeld, AtPrint>> {};

// The Z's form holds its desk from "Ejecutar" to its last unit: another
// station's work on the desk while the Z prints is refused in one box and
// writes nothing, and every paper, record and file of the Z is that of the
// Z alone.
TEST_P(ZFormHoldsItsDesk, AnotherStationsWorkOnTheDeskIsRefusedWhileItsZPrints) {
    const auto& [work, at] = GetParam();
    const HeldDeskRun alone = zHoldingTheDesk(nullptr, at, 0);
    ASSERT_EQ(alone.run.exitStatus, 0) << alone.run.transcript << alone.run.diagnostics;
    ASSERT_GE(alone.prints.size(), 2u) << alone.run.transcript;
    const HeldDeskRun beside = zHoldingTheDesk(&work, at, alone.prints.size());
    ASSERT_EQ(beside.run.exitStatus, 0) << beside.run.transcript << beside.run.diagnostics;
    EXPECT_EQ(beside.other, std::make_pair(1, std::string(work.refusal)));
    EXPECT_EQ(ostrel::testing::boxTexts(beside.run), ostrel::testing::boxTexts(alone.run));
    EXPECT_EQ(beside.prints, alone.prints);
    EXPECT_EQ(beside.report, alone.report);
    EXPECT_EQ(beside.books, alone.books);
}

INSTANTIATE_TEST_SUITE_P(Stations, ZFormHoldsItsDesk,
                         ::testing::Combine(::testing::ValuesIn(kWorkWhileHeld),
                                            ::testing::Values(AtPrint::First, AtPrint::Last)),
                         [](const auto& tested) {
                             return std::string(std::get<0>(tested.param).name) +
                                    (std::get<1>(tested.param) == AtPrint::First ? "AtItsReport" : "AtTheLastReport");
                         });

}  // namespace
