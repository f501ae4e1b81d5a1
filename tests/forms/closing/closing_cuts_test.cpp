// The fiscal cuts of the closing form, every printer model by X and Z by the
// ways the relay is chosen: one opening presses the "Solo Fiscal" button of
// the cut and then runs the closing, so each case shows the button's command
// line and the run's, exactly, and nothing else started on the printer.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/forms/closing/desk_day.h"
#include "tests/support/case_name.h"

namespace {

using namespace deskday;
using ostrel::testing::StationFixture;

enum class Relay {
    Direct,          // company switch 0, desk switch 0
    DeskSwitch,      // company switch 0, desk switch 1
    FiscalDesk,      // the chosen desk's switch 0, its fiscal desk's 1
    StationOption,   // company switch 1, station option "S", desk switch 0
    StationOptionN,  // company switch 1, station option "N", desk switch 1: the option alone decides
};

struct Model {
    const char* name;  // nullptr: the cut printer is not on file
    const char* x;     // the X line, nullptr: none
    const char* z;
    bool interfaceProgram;  // the Bixolon family: relayed
};

const Model kModels[] = {
    {"BIXOLON 270", "SendCmd(I0X)", "SendCmd(I0Z)", true},
    {"BIXOLON 350", "SendCmd(I0X)", "SendCmd(I0Z)", true},
    {"DT 230", "SendCmd(I0X)", "SendCmd(I0Z)", true},
    {"PP9", "SendCmd(I0X)", "SendCmd(I0Z)", true},
    {"EPSON", "XEPSON.BAT", "ZEPSON.BAT", false},
    {"BEMATECH", "XBEMATECH.BAT", "ZBEMATECH.BAT", false},
    {"BMC", nullptr, "ZBMC.BAT", false},
    {"THHKA", nullptr, nullptr, false},
    {"<NINGUNA>", nullptr, nullptr, false},
    {nullptr, nullptr, nullptr, false},
    {"bixolon 350", nullptr, nullptr, false},
    {"BIXOLON 3505", nullptr, nullptr, false},
};

const Relay kRelays[] = {Relay::Direct, Relay::DeskSwitch, Relay::FiscalDesk, Relay::StationOption,
                         Relay::StationOptionN};

bool relayed(Relay r) { return r == Relay::DeskSwitch || r == Relay::FiscalDesk || r == Relay::StationOption; }

const char* relayName(Relay r) {
    switch (r) {
        case Relay::Direct: return "direct";
        case Relay::DeskSwitch: return "desk switch";
        case Relay::FiscalDesk: return "fiscal desk's switch";
        case Relay::StationOption: return "station option S";
        case Relay::StationOptionN: return "station option N";
    }
    return "";
}

std::string bixolon(const char* command, Relay r) {
    return (relayed(r) ? "CLIENT FISC01 #" : "BIXOLON.EXE    ") + std::string(command);
}

// The line the model gets for the cut, empty for none.
std::string expectedLine(const Model& m, bool z, Relay r) {
    const char* command = z ? m.z : m.x;
    if (!command) return {};
    return m.interfaceProgram ? bixolon(command, r) : command;
}

// The station's desks, company and option for the relay choice.
void prepare(StationFixture& station, const Model& m, Relay r) {
    station.setFiscalStation("FISC01");
    std::vector<std::string> printers = {printer("001", "IMPRESORA CAJA", "<NINGUNA>", "PRINT /D:CAJA1")};
    if (m.name) printers.push_back(printer("010", "FISCAL", m.name));
    station.load(records::Impresoras::file, printers);
    const char deskSwitch = r == Relay::DeskSwitch || r == Relay::StationOptionN ? '1' : '0';
    if (r == Relay::FiscalDesk) {
        station.load(records::Cajas::file,
                     {desk({.code = "01", .name = "CAJA PRINCIPAL", .printer = "001", .fiscalDesk = "03"}),
                      desk({.code = "03", .name = "CAJA FISCAL", .relay = '1'})});
    } else {
        station.load(records::Cajas::file, {desk({.code = "01", .name = "CAJA PRINCIPAL", .relay = deskSwitch})});
    }
    const bool byStation = r == Relay::StationOption || r == Relay::StationOptionN;
    Record<records::Empresas> company(deskday::company());
    company.setDigit(records::Empresas::perStation, byStation ? 1 : 0);
    station.item(records::items::kRegEmpPar).set(std::string(company.bytes()));
    std::string local(records::items::ConfiguracionLocal::defaults);
    local[records::items::ConfiguracionLocal::sharedFiscalPrinter.offset] = r == Relay::StationOption ? 'S' : 'N';
    station.item(records::items::kConfiguracionLocal).set(local);
}

// The button, then the run; the messages each says on the way.
std::string script(const Model& m, bool z, Relay r) {
    const std::string cut = z ? "Z" : "X";
    const std::string noZ = "expect-message La impresora de la caja no tiene comando de cierre Z, no se envió nada!\n"
                            "answer ok\n";
    std::string s = "clock 20261214 18304512\nexpect-form frmCierreCaja\npick cmbCaja CAJA PRINCIPAL\n"
                    "click btnSoloReporte" +
                    cut + "\nexpect-message Esta Seguro de realizar sólo Fiscal " + cut +
                    " de la Impresora?\nanswer yes\n";
    // The Z button's notice shows the interface program's line whatever the model.
    if (z) s += "expect-message " + bixolon("SendCmd(I0Z)", r) + "\nanswer ok\n";
    if (z && !m.z) s += noZ;
    s += "click btnAceptar\nexpect-message Está Seguro de Imprimir el CORTE " + cut + " del Sistema?\nanswer yes\n";
    if (z) {
        s += "expect-message Desea Borrar Ventas e Inicializar la Caja?\nanswer no\n"
             "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\nanswer yes\n";
        if (!m.z) s += noZ;
    }
    return s;
}

// The started lines other than the report's print.
std::vector<std::string> cutLines(const std::string& transcript) {
    std::vector<std::string> lines;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        const std::string start = "command start \"";
        if (line.rfind(start, 0) != 0 || line.find("PRINT ") != std::string::npos) continue;
        lines.push_back(line.substr(start.size(), line.size() - start.size() - 1));
    }
    return lines;
}

void PrintTo(const Model& m, std::ostream* os) { *os << (m.name ? m.name : "no printer"); }
void PrintTo(Relay r, std::ostream* os) { *os << relayName(r); }

// A cut (Z or X) on one model through one relay.
struct Cut {
    bool z;
    Model model;
    Relay relay;
};

void PrintTo(const Cut& c, std::ostream* os) {
    *os << (c.model.name ? c.model.name : "no printer") << (c.z ? " Z " : " X ") << relayName(c.relay);
}

class ClosingCuts : public ::testing::TestWithParam<std::tuple<bool, Model, Relay>> {};

// Each case puts its own printer, desks and relay settings in place before
// the form opens.
TEST_P(ClosingCuts, StartTheModelsLineThroughTheRelay) {
    const auto& [z, m, r] = GetParam();
    StationFixture station({.demo = false});
    load(station, z ? "CORTE Z" : "CORTE X");
    if (z) {  // nothing unpaid, no open table: the Z reaches its end
        station.load(records::FacturasT::file, {documents()[0], documents()[1]});
        station.load(records::PedidosT::file, {});
    }
    prepare(station, m, r);
    const auto run = station.run(script(m, z, r), "frmCierreCaja");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const std::string line = expectedLine(m, z, r);
    const std::vector<std::string> expected = line.empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{line, line};
    EXPECT_EQ(cutLines(run.transcript), expected) << run.transcript;
}

std::string cutName(const ::testing::TestParamInfo<std::tuple<bool, Model, Relay>>& named) {
    const auto& [z, m, r] = named.param;
    return ostrel::testing::caseName(::testing::PrintToString(Cut{z, m, r}));
}

INSTANTIATE_TEST_SUITE_P(EveryModelByCutByRelay, ClosingCuts,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kModels),
                                            ::testing::ValuesIn(kRelays)),
                         cutName);

}  // namespace
