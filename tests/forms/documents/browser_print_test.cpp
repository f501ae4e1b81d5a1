// The forms the document browsers hand a document to, each replaced by a
// recording stand-in that notes the items it was opened with: the credit
// note of a void through each model's fiscal form ("2" and the document's
// id; none for "THHKA"), the fiscal printer's status answers before it, the
// reprint's rights around the status check and the selected row after a
// sort and a desk change, and the invoice hand-off after "Yes".
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/scripted_run.h"
#include "forms/all_programs.h"
#include "platform/items/registry.h"
#include "tests/forms/documents/browser_station.h"
#include "tests/support/doubles/test_doubles.h"

namespace {

using namespace browsertest;

// What the stand-ins were opened with, in order: "FORM REFERENCIA-07
// TIPO-FISCAL=x TIPO-FACTURA=y", trailing blanks dropped.
std::vector<std::string>& opened() {
    static std::vector<std::string> notes;
    return notes;
}

std::string trimmed(std::string_view text) { return std::string(text.substr(0, text.find_last_not_of(' ') + 1)); }

template <const char* Form>
class Recorder : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const platform::forms::EventTable<Recorder> events;
    void Form_Opened() {
        auto& registry = context().service<platform::items::Registry>();
        opened().push_back(std::string(Form) + " " + trimmed(registry.bind(kReferencia07).view()) +
                           " TIPO-FISCAL=" + trimmed(registry.bind(kTipoFiscal).view()) +
                           " TIPO-FACTURA=" + trimmed(registry.bind(kTipoFactura).view()));
        closeForm();
    }
};
template <const char* Form>
const platform::forms::EventTable<Recorder<Form>> Recorder<Form>::events = {
    {Form, platform::forms::Ev::Opened, &Recorder<Form>::Form_Opened}};

constexpr char kBixolon[] = "frmImprimirBixolon";
constexpr char kDt230[] = "frmImprimirDT230";
constexpr char kPp9[] = "frmImprimirPP9";
constexpr char kBmc[] = "frmImprimirBmc";
constexpr char kEpson[] = "frmImprimirEpson";
constexpr char kBematech[] = "frmImprimirBematech";
constexpr char kDocument[] = "frmImprimirDocumento";
constexpr char kInvoice[] = "frmGenerarFactura";

// Every program of the system with the test doubles (the fiscal status
// answered from DOBLES\FISCAL.TXT) and the recorders in place.
const platform::forms::ProgramRegistry& recordingPrograms() {
    static const platform::forms::ProgramRegistry programs = [] {
        platform::forms::ProgramRegistry registry;
        forms::registerAllPrograms(registry);
        ostrel::testing::addTestDoubles(registry);
        registry.add<Recorder<kBixolon>>("FRMIMPRIMIRBIXOLON");
        registry.add<Recorder<kDt230>>("FRMIMPRIMIRDT230");
        registry.add<Recorder<kPp9>>("FRMIMPRIMIRPP9");
        registry.add<Recorder<kBmc>>("FRMIMPRIMIRBMC");
        registry.add<Recorder<kEpson>>("FRMIMPRIMIREPSON");
        registry.add<Recorder<kBematech>>("FRMIMPRIMIRBEMATECH");
        registry.add<Recorder<kDocument>>("FRMIMPRIMIRDOCUMENTO");
        registry.add<Recorder<kInvoice>>("FRMGENERARFACTURA");
        return registry;
    }();
    return programs;
}

// The fixture desk with its printer 001 of `model`, the station desk asking
// the printer's status or not, and the status double's answer.
class RecordingStation : public BrowserStation {
public:
    explicit RecordingStation(std::string_view model, bool statusCheck = false, std::string_view answer = "1") {
        load("IMPRESORAS", {printer("001", model)});
        records::Record<records::Cajas> desk(item(kReg07Par).view());
        desk.setDigit(records::Cajas::fiscalStatusCheck, statusCheck ? 1 : 0);
        item(kReg07Par).set(desk.bytes());
        ostrel::testing::setDoubleAnswer(workdir().path(), ostrel::testing::kFiscalAnswer, answer);
        opened().clear();
    }
    ostrel::testing::StationRun browseRecorded(const std::string& script) {
        const app::StationModule module{StationFixture::systemCatalog(), recordingPrograms(), "frmConsultaDocumentos"};
        return run("clock 20261214 15000000\n" + script, module);
    }
};

constexpr const char* kVoidSecond = "choose ListViewDocumentos 2\nclick btnAnular\n";
constexpr const char* kYes = "expect-message Desea anular documento?\nanswer yes\n";
constexpr const char* kVoided = "expect-message Documento anulado!\nanswer ok\nclick btnSalir\n";

struct CreditNoteCase {
    const char* name;
    std::string_view model;
    const char* form;  // "" = no credit note
};

void PrintTo(const CreditNoteCase& c, std::ostream* os) { *os << c.name; }

class CreditNoteByModel : public ::testing::TestWithParam<CreditNoteCase> {};

TEST_P(CreditNoteByModel, OpensTheModelsFiscalFormWithKind2AndTheId) {
    const CreditNoteCase& c = GetParam();
    RecordingStation station(c.model);
    const auto run = station.browseRecorded(std::string(kVoidSecond) + kAuthorize + kYes + kVoided);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.find("FACTURAS-T", "0100000002")->at(0), 'A');
    if (std::string_view(c.form).empty()) EXPECT_EQ(opened(), std::vector<std::string>{});
    else EXPECT_EQ(opened(), std::vector<std::string>{std::string(c.form) + " 0100000002 TIPO-FISCAL=2 TIPO-FACTURA="});
}

INSTANTIATE_TEST_SUITE_P(
    Models, CreditNoteByModel,
    ::testing::Values(CreditNoteCase{"Bixolon270", "BIXOLON 270", kBixolon},
                      CreditNoteCase{"Bixolon350", "BIXOLON 350", kBixolon}, CreditNoteCase{"Dt230", "DT 230", kDt230},
                      CreditNoteCase{"Pp9", "PP9", kPp9}, CreditNoteCase{"Bmc", "BMC", kBmc},
                      CreditNoteCase{"Epson", "EPSON", kEpson}, CreditNoteCase{"Bematech", "BEMATECH", kBematech},
                      CreditNoteCase{"Tfhka", "TFHKA", kDt230}, CreditNoteCase{"ThhkaHasNone", "THHKA", ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct StatusCase {
    const char* name;
    std::string_view answer;
    bool ready;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class StatusBeforeTheCreditNote : public ::testing::TestWithParam<StatusCase> {};

// A printer not ready leaves the document voided and its stock given back,
// without a credit note.
TEST_P(StatusBeforeTheCreditNote, DecidesTheCreditNoteOnly) {
    const StatusCase& c = GetParam();
    RecordingStation station("BIXOLON 350", true, c.answer);
    const std::string notReady =
        c.ready ? "" : "expect-message Documento no puede ser impreso, impresora fiscal no está lista!\nanswer ok\n";
    const auto run = station.browseRecorded(std::string(kVoidSecond) + kAuthorize + kYes + notReady + kVoided);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_NE(run.transcript.find("open FRMSTATUSFISCAL"), std::string::npos);
    EXPECT_EQ(station.find("FACTURAS-T", "0100000002")->at(0), 'A');
    EXPECT_EQ(records::Record<records::Inventarios>(*station.find("INVENTARIOS", fit("I1", 20)))
                  .number(records::Inventarios::itemStock),
              (Decimal{12, 0}));
    EXPECT_EQ(opened().size(), c.ready ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, StatusBeforeTheCreditNote,
                         ::testing::Values(StatusCase{"Zero", "0", false}, StatusCase{"Blank", " ", false},
                                           StatusCase{"Ready", "1", true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The reprint asks for the reprint right before anything else and for the
// print right only once the printer answers ready.
TEST(BrowserReprint, APrinterNotReadyStopsBeforeThePrintRight) {
    RecordingStation station("BIXOLON 350", true, "0");
    station.mode(TipoConsulta::reprintDocument);
    station.user('1', '0');
    const auto run = station.browseRecorded(
        std::string("choose ListViewDocumentos 1\nclick btnImprimir\n") + kAuthorize +
        "expect-message Documento no puede ser impreso, impresora fiscal no está lista!\nanswer ok\n"
        "expect-form frmConsultaDocumentos\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(opened(), std::vector<std::string>{});
}

// A sort moves the rows and a desk change lists another desk: the document
// printed is the selected row's each time, never a fiscal form.
TEST(BrowserReprint, PrintsTheSelectedRowAfterASortAndADeskChange) {
    RecordingStation station("BIXOLON 350", true, "1");
    station.mode(TipoConsulta::reprintDocument);
    const auto run = station.browseRecorded("sort ListViewDocumentos 5\nchoose ListViewDocumentos 1\n"
                                            "expect-cell ListViewDocumentos 1 5 5,00\nclick btnImprimir\n"
                                            "pick cmbCaja CAJA DOS\nclick btnImprimir\n"
                                            "choose ListViewDocumentos 1\nclick btnImprimir\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(opened(), (std::vector<std::string>{std::string(kDocument) + " 0100000002 TIPO-FISCAL= TIPO-FACTURA=1",
                                                  std::string(kDocument) + " 0200000001 TIPO-FISCAL= TIPO-FACTURA=1"}));
}

TEST(BrowserHandOff, YesOpensTheInvoiceWithTheRowsDocument) {
    RecordingStation station("<NINGUNA>");
    const auto run = station.browseRecorded("choose ListViewDocumentos 4\nclick btnContinuar\n"
                                            "expect-message Desea Continuar?\nanswer yes\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(opened(), std::vector<std::string>{std::string(kInvoice) + " 0100000004 TIPO-FISCAL= TIPO-FACTURA="});
}

}  // namespace
