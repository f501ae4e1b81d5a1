// Headless runs of small test forms: opening and closing by name, nested
// modal forms, answers after OpenForm, message boxes, keyboard rules, focus,
// timers and the failed-call guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/driver.h"
#include "platform/forms/runtime.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/text/cp1252.h"
#include "scripted_input.h"
#include "tests/support/temp_workdir.h"

using namespace platform::forms;
using ostrel::testing::ScriptedInput;

namespace {

// The shared items of these tests: one storage per run, as programs bind them.
struct Shared {
    std::string answer = "NO";
    std::vector<std::string> trace;
    int binds = 0;
    bool failOpening = false;       // frmPrueba's opening meets a failed read
    bool failChildOpening = false;  // frmHijo's
    bool tellChildOpening = false;  // frmHijo's opening tells a failed read itself and stays open
    bool childGoesOn = false;       // frmHijo's opener goes by what it left, a failure included
    bool childIsStep = false;       // frmHijo is a step of its opener's action: it closes after a failed form
};

const char* kMain = R"({
  "form": "frmPrueba", "caption": "Prueba", "width": 400, "height": 300,
  "tabOrder": ["txtCodigo", "btnAceptar", "btnSalir", "btnF10b"],
  "defaultButton": "btnAceptar", "cancelButton": "btnSalir",
  "controls": [
    {"name": "txtCodigo", "kind": "textBox", "id": "0x07000002", "maxLength": 4},
    {"name": "btnAceptar", "kind": "commandButton", "id": "0x07000003", "caption": "Aceptar"},
    {"name": "btnSalir", "kind": "commandButton", "id": "0x07000004", "caption": "&Salir"},
    {"name": "btnF10a", "kind": "commandButton", "id": "0x07000005", "caption": "A", "shortcut": "F10"},
    {"name": "btnF10b", "kind": "commandButton", "id": "0x07000006", "caption": "B", "shortcut": "F10"},
    {"name": "btnF2", "kind": "commandButton", "id": "0x07000007", "caption": "F2", "shortcut": "Ctrl+F2", "enabled": false},
    {"name": "btnAbrir", "kind": "commandButton", "id": "0x07000008", "caption": "Abrir"},
    {"name": "btnNum", "kind": "commandButton", "id": "0x07000009", "array": true, "elements": [
      {"id": "0x0700000C", "caption": "1"}, {"id": "0x0700000A", "caption": "2"}, {"id": "0x0700000B", "caption": "0"}]},
    {"name": "Reloj", "kind": "timer", "id": "0x0700000D"},
    {"name": "btnFallo", "kind": "commandButton", "id": "0x0700000E", "caption": "Fallo"},
    {"name": "btnPregunta", "kind": "commandButton", "id": "0x0700000F", "caption": "?"},
    {"name": "txtNumero", "kind": "textBox", "id": "0x07000010", "format": "Z.ZZZ.ZZZ,99"},
    {"name": "lblOculto", "kind": "commandButton", "id": "0x07000011", "visible": false},
    {"name": "btnAviso", "kind": "commandButton", "id": "0x07000012", "caption": "Aviso"},
    {"name": "btnLectura", "kind": "commandButton", "id": "0x07000013", "caption": "Lectura", "array": true, "elements": [
      {"id": "0x07000014", "caption": "calla"}, {"id": "0x07000015", "caption": "dice"},
      {"id": "0x07000017", "caption": "nombra"}, {"id": "0x0700001E", "caption": "prepara"},
      {"id": "0x0700001F", "caption": "avisa"}, {"id": "0x07000040", "caption": "graba"},
      {"id": "0x07000041", "caption": "pregunta"}]},
    {"name": "btnRompe", "kind": "commandButton", "id": "0x07000016", "caption": "Rompe"},
    {"name": "btnCondena", "kind": "commandButton", "id": "0x07000018", "caption": "Condena", "array": true, "elements": [
      {"id": "0x07000019", "caption": "abre"}, {"id": "0x0700001A", "caption": "graba"},
      {"id": "0x0700001C", "caption": "falla"}, {"id": "0x0700001D", "caption": "dice"},
      {"id": "0x07000042", "caption": "termina"}]},
    {"name": "btnEstado", "kind": "commandButton", "id": "0x0700001B", "caption": "Estado"}
  ]})";

const char* kChild = R"({
  "form": "frmHijo", "width": 200, "height": 100, "tabOrder": ["txtX"],
  "controls": [
    {"name": "txtX", "kind": "textBox", "id": "0x07000002"},
    {"name": "btnSi", "kind": "commandButton", "id": "0x07000003", "caption": "Si"},
    {"name": "btnNada", "kind": "commandButton", "id": "0x07000004", "caption": "Nada"},
    {"name": "btnEstado", "kind": "commandButton", "id": "0x07000005", "caption": "Estado"},
    {"name": "btnGraba", "kind": "commandButton", "id": "0x07000006", "caption": "Graba"},
    {"name": "btnFalla", "kind": "commandButton", "id": "0x07000007", "caption": "Falla"},
    {"name": "btnFallaQueda", "kind": "commandButton", "id": "0x07000008", "caption": "Falla y queda"},
    {"name": "btnNieto", "kind": "commandButton", "id": "0x07000009", "caption": "Nieto"}
  ]})";

const char* kGrandchild = R"({
  "form": "frmNieto", "width": 100, "height": 50,
  "controls": [{"name": "btnFalla", "kind": "commandButton", "id": "0x07000002", "caption": "Falla"}]})";

// What a refused write does to a dialog that closes however its action
// ends: the operation doomed and ended there (platform::data::WriteFailed),
// the dialog left all the same.
[[noreturn]] void refuseTheWrite(Form& form) {
    form.close();
    platform::operation::doom({platform::operation::FailureKind::Write, "PEDIDOS-R", "disco lleno", 95, {}});
    throw platform::operation::Stopped("Problemas al grabar PEDIDOS-R: disco lleno (95)!", {}, 95);
}

class FrmPrueba : public Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const EventTable<FrmPrueba> events;
    int openings = 0;  // an own item: keeps its value from one opening to the next

    void bindSharedItems(Context& ctx) override {
        s_ = &ctx.service<Shared>();
        ++s_->binds;
    }
    void note(const std::string& what) { s_->trace.push_back(what); }

    void frmPrueba_Opened() {
        ++openings;
        // As a failed read of what the form opens with stops it (ReadFailed).
        if (s_->failOpening) {
            platform::operation::doom({platform::operation::FailureKind::Read, "EMPRESAS", "archivo dañado", 93, {}});
            throw platform::operation::Stopped("Problemas al leer EMPRESAS (93)!", "QV", 93);
        }
        note("Opened");
        ctl("txtCodigo").setFocus();
    }
    void frmPrueba_Closing(EventArgs& e) {
        note("Closing");
        e.cancel = true;  // never honoured
    }
    void frmPrueba_Closed() { note("Closed"); }
    void txtCodigo_KeyPress(EventArgs& e) {
        note("KeyPress " + std::to_string(e.key));
        if (e.key == 'a') e.key = 'A';  // a changed character reaches the box
        if (e.key == 'x') e.key = 0;    // and 0 swallows it
        if (e.key == '+') {
            e.key = 0;
            btnAbrir_Click();  // opens frmHijo while the box keeps the focus
        }
    }
    void txtCodigo_GotFocus() {
        note("GotFocus");
        ctl("txtCodigo").setFocus();  // refocusing itself raises nothing
    }
    void txtCodigo_LostFocus() { note("LostFocus"); }
    void btnAceptar_Click() { note("Aceptar"); }
    void btnSalir_Click() {
        note("Salir");
        closeForm();
        ctl("txtCodigo").setText("despues");  // harmless after CloseForm
        note("Salir sigue");
    }
    void btnF10a_Click() { note("F10a"); }
    void btnF10b_Click() { note("F10b"); }
    void btnF2_Click() { note("F2"); }
    void btnAbrir_Click() {
        s_->answer = "NO";
        const bool opened = openForm("FRMHIJO  ");
        note("vuelve " + std::string(opened ? "abierto " : "") + s_->answer);
        openForm("frmNoExiste");
        note("sigue " + s_->answer);
    }
    void btnNum_Click(EventArgs& e) { note("Num " + std::to_string(e.index) + " " + ctl("btnNum", e.index).caption()); }
    void Reloj_Tick() { note("Tick"); }
    void btnFallo_Click() {
        ctl("noHay").setCaption("x");
        ctl("btnAceptar").setPictureFile("IMAGENES\\NOHAY.BMP");
        ctl("txtCodigo").addItem();
        note("Fallo sigue");
    }
    void btnPregunta_Click() {
        const int a = showMessage("Desea Continuar?    ", "QV", 292);
        const int b = showMessage("Desea Imprimir?", "QV", 36);
        const int c = showMessage("Listo!", "QV", 16);
        note("answers " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    }
    // The same long text and title through the direct entry and through ShowMessage.
    void btnAviso_Click() {
        const std::string text = std::string(255, 'a') + "b" + "mas alla" + std::string(40, ' ');
        const std::string title = std::string(59, 't') + "T" + "mas alla";
        displayMessage(text, title, 48);
        showMessage(text, title, 16);
    }
    // A read of the operation failed (as the data layer dooms it): element 1
    // only asks a question, element 2 shows words of its own for it, and
    // element 3 tells it as the failure (showFailure). Element 4 makes the
    // failure's words and shows none of them; element 5 raises them as a
    // notice, then tells them in a box of its own.
    void btnLectura_Click(EventArgs& e) {
        if (e.index >= 6) return refusedWrite(e.index);
        platform::operation::doom({platform::operation::FailureKind::Read, "MESAS", "error de entrada/salida", 92, {}});
        const std::string told = "Problemas al leer MESAS: error de entrada/salida (92)!";
        if (e.index == 1) showMessage("Desea Continuar?", "QV", 36);
        if (e.index == 2) showMessage("Problemas al abrir MESAS!", "QV", 16);
        if (e.index == 3) showFailure(told, "QV", 16);
        if (e.index == 4) (void)platform::operation::failureWords(told);
        if (e.index == 5) {
            platform::operation::notify(platform::operation::failureWords(told), "QV");
            showFailure(told, "QV", 16);
        }
        note("Lectura sigue");
    }
    // Element 6: after a commit of the action, a notice of the form's own
    // (a receivable another station holds), then a write the files refuse:
    // the data layer dooms the operation and ends it there with the failure
    // (as platform::data::WriteFailed does). Element 7: the doom, then a box
    // of the form's own words, and the procedure goes on.
    void refusedWrite(int index) {
        if (index == 6) {
            platform::operation::noteDone("Cierre 00000041 grabado; no se pudo seguir: ");
            showMessage("Problemas al grabar Cuetas x Cobrar!", "QV", 16);
            platform::operation::doom({platform::operation::FailureKind::Write, "AUDITORIAS", "disco lleno", 95, {}});
            throw platform::operation::Stopped("Problemas al grabar AUDITORIAS: disco lleno (95)!", {}, 95);
        }
        platform::operation::doom({platform::operation::FailureKind::Write, "PEDIDOS-T", "disco lleno", 95, {}});
        showMessage("Problemas al borrar titulo de pedidos!", "QV", 48);
        note("Grabacion sigue");
    }
    // A record's text parsed as a number it is not: an exception nobody expected.
    void btnRompe_Click() {
        note("Rompe");
        note("nunca " + std::to_string(std::stoi(ctl("txtCodigo").text())));
    }
    // Element 1: a read fails and is told, then the procedure opens frmHijo
    // anyway. Element 2: frmHijo opened by a sound procedure, which reads
    // again once it is closed, and that read fails. Element 3: frmHijo's
    // opening fails a read (as a print form's can), and the procedure goes on.
    // Element 4: frmHijo's opening fails a read, tells it, and stays open.
    // Element 5: frmHijo opened by a sound procedure that goes on after it,
    // unless a failure that left frmHijo ends it.
    void btnCondena_Click(EventArgs& e) {
        if (e.index == 5) {
            openForm("frmHijo");
            note(std::string("Prueba tras hijo ") + (platform::operation::doomed() ? "condenado" : "limpio"));
            return;
        }
        if (e.index == 3 || e.index == 4) {
            (e.index == 3 ? s_->failChildOpening : s_->tellChildOpening) = true;
            openForm("frmHijo");
            s_->failChildOpening = s_->tellChildOpening = false;
            note(std::string("Prueba tras hijo ") + (platform::operation::doomed() ? "condenado" : "limpio"));
            return;
        }
        if (e.index == 1) {
            platform::operation::doom({platform::operation::FailureKind::Read, "MESAS", "error de entrada/salida", 92, {}});
            showFailure("Problemas al leer MESAS: error de entrada/salida (92)!", "QV", 16);
            openForm("frmHijo");
            return;
        }
        openForm("frmHijo");
        platform::operation::doom({platform::operation::FailureKind::Read, "MESAS", "archivo dañado", 93, {}});
        // In the system's bytes, as a form shows it.
        showFailure(*platform::text::utf8ToCp1252("Problemas al leer MESAS: archivo dañado (93)!"), "QV", 16);
    }
    void btnEstado_Click() { note(std::string("Prueba ") + (platform::operation::doomed() ? "condenado" : "limpio")); }
    // The hub of these tests: it notes being put back in its known state.
    void afterFailedForm() override { note("Prueba de nuevo"); }

private:
    Shared* s_ = nullptr;
};

const EventTable<FrmPrueba> FrmPrueba::events = {
    {"frmPrueba", Ev::Opened, &FrmPrueba::frmPrueba_Opened},
    {"frmPrueba", Ev::Closing, &FrmPrueba::frmPrueba_Closing},
    {"frmPrueba", Ev::Closed, &FrmPrueba::frmPrueba_Closed},
    {"txtCodigo", Ev::KeyPress, &FrmPrueba::txtCodigo_KeyPress},
    {"txtCodigo", Ev::GotFocus, &FrmPrueba::txtCodigo_GotFocus},
    {"txtCodigo", Ev::LostFocus, &FrmPrueba::txtCodigo_LostFocus},
    {"btnAceptar", Ev::Click, &FrmPrueba::btnAceptar_Click},
    {"btnSalir", Ev::Click, &FrmPrueba::btnSalir_Click},
    {"btnF10a", Ev::Click, &FrmPrueba::btnF10a_Click},
    {"btnF10b", Ev::Click, &FrmPrueba::btnF10b_Click},
    {"btnF2", Ev::Click, &FrmPrueba::btnF2_Click},
    {"btnAbrir", Ev::Click, &FrmPrueba::btnAbrir_Click},
    {"btnNum", Ev::Click, &FrmPrueba::btnNum_Click},
    {"Reloj", Ev::Tick, &FrmPrueba::Reloj_Tick},
    {"btnFallo", Ev::Click, &FrmPrueba::btnFallo_Click},
    {"btnPregunta", Ev::Click, &FrmPrueba::btnPregunta_Click},
    {"btnAviso", Ev::Click, &FrmPrueba::btnAviso_Click},
    {"btnLectura", Ev::Click, &FrmPrueba::btnLectura_Click},
    {"btnRompe", Ev::Click, &FrmPrueba::btnRompe_Click},
    {"btnCondena", Ev::Click, &FrmPrueba::btnCondena_Click},
    {"btnEstado", Ev::Click, &FrmPrueba::btnEstado_Click},
};

class FrmHijo : public Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const EventTable<FrmHijo> events;
    void bindSharedItems(Context& ctx) override { s_ = &ctx.service<Shared>(); }
    void frmHijo_Opened() {
        if (s_->failChildOpening) {
            platform::operation::doom({platform::operation::FailureKind::Read, "MESAS", "archivo dañado", 93, {}});
            throw platform::operation::Stopped("Problemas al leer MESAS (93)!", "QV", 93);
        }
        if (s_->tellChildOpening) {
            platform::operation::doom({platform::operation::FailureKind::Read, "MESAS", "archivo dañado", 93, {}});
            showFailure("Problemas al leer MESAS (93)!", "QV", 16);
        }
        s_->trace.push_back("Hijo Opened");
    }
    void frmHijo_Closed() { s_->trace.push_back("Hijo Closed"); }
    void btnSi_Click() {
        s_->answer = "SI";
        closeForm();
    }
    void btnNada_Click() { closeForm(); }
    void btnEstado_Click() {
        s_->trace.push_back(std::string("Hijo ") + (platform::operation::doomed() ? "condenado" : "limpio"));
    }
    // What a payment's accept does: its unit committed, then the form closes.
    void btnGraba_Click() {
        platform::operation::noteDone("Documento 01-00000041 grabado; no se pudo seguir: ");
        closeForm();
    }
    void txtX_KeyPress(EventArgs& e) {
        if (e.key == kKeyEsc) closeForm();
    }
    void btnFalla_Click() { refuseTheWrite(form()); }
    // The same failure told by a dialog that stays open.
    void btnFallaQueda_Click() {
        platform::operation::doom({platform::operation::FailureKind::Write, "PEDIDOS-R", "disco lleno", 95, {}});
        showFailure("Problemas al grabar PEDIDOS-R: disco lleno (95)!", "QV", 16);
    }
    void btnNieto_Click() {
        openForm("frmNieto");
        s_->trace.push_back("Hijo tras nieto");
    }
    AfterFailure leavesOpener() const override { return s_->childGoesOn ? AfterFailure::GoesOn : AfterFailure::Ends; }
    void afterFailedForm() override {
        if (s_->childIsStep) closeForm();
    }

private:
    Shared* s_ = nullptr;
};

const EventTable<FrmHijo> FrmHijo::events = {
    {"frmHijo", Ev::Opened, &FrmHijo::frmHijo_Opened}, {"frmHijo", Ev::Closed, &FrmHijo::frmHijo_Closed},
    {"btnSi", Ev::Click, &FrmHijo::btnSi_Click},       {"btnNada", Ev::Click, &FrmHijo::btnNada_Click},
    {"txtX", Ev::KeyPress, &FrmHijo::txtX_KeyPress},   {"btnEstado", Ev::Click, &FrmHijo::btnEstado_Click},
    {"btnGraba", Ev::Click, &FrmHijo::btnGraba_Click}, {"btnFalla", Ev::Click, &FrmHijo::btnFalla_Click},
    {"btnFallaQueda", Ev::Click, &FrmHijo::btnFallaQueda_Click}, {"btnNieto", Ev::Click, &FrmHijo::btnNieto_Click},
};

class FrmNieto : public Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const EventTable<FrmNieto> events;
    void btnFalla_Click() { refuseTheWrite(form()); }
};

const EventTable<FrmNieto> FrmNieto::events = {{"btnFalla", Ev::Click, &FrmNieto::btnFalla_Click}};

// Records what a transcript would print.
struct Transcript : Observer {
    std::vector<std::string> lines;
    void formOpened(Form& f) override { lines.push_back("open " + f.programName()); }
    void formClosed(Form& f) override { lines.push_back("close " + f.programName()); }
    void messageAnswered(const Message& m) override {
        lines.push_back("message style=" + std::to_string(m.style) + " title=\"" + m.title + "\" text=\"" + m.text +
                        "\" answer=" + std::to_string(m.answer));
    }
};

class FormsRun : public ::testing::Test {
protected:
    FormsRun() {
        catalog.addJson(kMain, "frmPrueba.json");
        catalog.addJson(kChild, "frmHijo.json");
        catalog.addJson(kGrandchild, "frmNieto.json");
        programs.add<FrmPrueba>("FRMPRUEBA");
        programs.add<FrmHijo>("FRMHIJO");
        programs.add<FrmNieto>("FRMNIETO");
        context.workdir = dir.path();
        context.station = dir.station();
        context.provide(&shared);
    }

    // Runs frmPrueba with these steps; the steps should end the run.
    Runtime::RunEnd run(std::vector<ScriptedInput::Step> steps) {
        runtime = std::make_unique<Runtime>(context, catalog, programs);
        runtime->addObserver(&transcript);
        input = std::make_unique<ScriptedInput>(std::move(steps));
        return runtime->run(*input, "frmPrueba");
    }
    const std::vector<std::string>& trace() const { return shared.trace; }
    bool traced(const std::string& line) const {
        return std::find(trace().begin(), trace().end(), line) != trace().end();
    }
    // Whether each procedure that looked found its operation doomed, in order.
    std::vector<std::string> doomStates() const {
        std::vector<std::string> states;
        for (const auto& line : trace())
            if (line.ends_with("condenado") || line.ends_with("limpio")) states.push_back(line);
        return states;
    }
    // A step that notes the box showing (UTF-8) and answers it.
    ScriptedInput::Step noteBox() {
        return [this](Driver& d) {
            if (d.message()) boxes.push_back(platform::text::cp1252ToUtf8(d.message()->text));
            return d.key("Enter");
        };
    }
    std::vector<std::string> boxes;  // noted by noteBox()

    ostrel::testing::TempWorkdir dir;
    Catalog catalog;
    ProgramRegistry programs;
    Context context;
    Shared shared;
    Transcript transcript;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<ScriptedInput> input;
};

InputResult closeBox(Driver& d) { return d.closeWindow(); }

}  // namespace

TEST_F(FormsRun, NestedModalFormAnswersThroughSharedItemsAndUnknownFormsFailSoftly) {
    platform::log::Capture log;
    const auto end = run({
        [](Driver& d) { return d.click("btnAbrir"); },
        [](Driver& d) {
            EXPECT_EQ(d.topmost()->name(), "frmHijo");
            return d.click("btnSi");
        },
        [](Driver& d) { return d.type("txtCodigo", "+"); },
        [](Driver& d) { return d.click("btnNada"); },  // closes without answering
        closeBox,
    });
    EXPECT_EQ(end, Runtime::RunEnd::StartFormClosed);
    EXPECT_TRUE(input->refusals.empty()) << input->refusals.front();
    EXPECT_TRUE(traced("vuelve abierto SI"));
    EXPECT_TRUE(traced("vuelve abierto NO"));  // the item keeps what the caller preset
    EXPECT_TRUE(traced("sigue NO"));
    EXPECT_TRUE(log.contains("frmNoExiste")) << log.text();
    EXPECT_TRUE(log.contains("btnAbrir_Click")) << log.text();
    EXPECT_EQ(transcript.lines.front(), "open FRMPRUEBA");
    EXPECT_EQ(transcript.lines.back(), "close FRMPRUEBA");
    // The second time the modal form took the focus from txtCodigo and gave it back.
    const auto& t = trace();
    const auto hijo = std::find(t.rbegin(), t.rend(), "Hijo Opened");
    ASSERT_NE(hijo, t.rend());
    EXPECT_EQ(*(hijo + 1), "LostFocus");
    EXPECT_EQ(*(std::find(t.rbegin(), t.rend(), "Hijo Closed") - 1), "GotFocus");
}

TEST_F(FormsRun, BindsOnceAndOwnItemsSurviveAnotherRunOfTheSameRuntime) {
    run({closeBox});
    auto* first = dynamic_cast<FrmPrueba*>(runtime->program("frmprueba"));
    ASSERT_NE(first, nullptr);
    ScriptedInput again({closeBox});
    EXPECT_EQ(runtime->run(again, "FRMPRUEBA"), Runtime::RunEnd::StartFormClosed);
    EXPECT_EQ(first->openings, 2);
    EXPECT_EQ(shared.binds, 1);
}

TEST_F(FormsRun, CloseFormActsAfterTheProcedureAndCloseBoxRunsOnlyClosingAndClosed) {
    run({[](Driver& d) { return d.key("Esc"); }});
    EXPECT_TRUE(runtime->ended());
    const std::vector<std::string> tail(trace().end() - 4, trace().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Salir", "Salir sigue", "Closing", "Closed"}));

    shared.trace.clear();
    run({closeBox});
    EXPECT_FALSE(traced("Salir"));
    EXPECT_TRUE(traced("Closing"));
    EXPECT_TRUE(traced("Closed"));
}

TEST_F(FormsRun, KeyboardRules) {
    const auto end = run({
        [](Driver& d) { return d.key("F10"); },          // shared key: first in the tab order
        [](Driver& d) { return d.key("Ctrl+F2"); },      // disabled button: nothing
        [](Driver& d) { return d.key("Enter"); },        // txtCodigo handles KeyPress: once, no default
        [](Driver& d) { return d.key("Tab"); },          // focus to btnAceptar
        [](Driver& d) { return d.key("Tab"); },          // btnSalir
        [](Driver& d) { return d.key("Shift+Tab"); },    // back to btnAceptar
        [](Driver& d) { return d.key("Enter"); },        // presses the focused button
        [](Driver& d) { return d.click("btnF2"); },      // refused: disabled
        [](Driver& d) { return d.click("lblOculto"); },  // refused: hidden
        [](Driver& d) { return d.key("Alt+S"); },        // mnemonic of "&Salir"
    });
    EXPECT_EQ(end, Runtime::RunEnd::StartFormClosed);
    EXPECT_TRUE(traced("F10b"));
    EXPECT_FALSE(traced("F10a"));
    EXPECT_FALSE(traced("F2"));
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "KeyPress 13"), 1);
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "Aceptar"), 1);  // only the focused press
    ASSERT_EQ(input->refusals.size(), 2u);
    EXPECT_NE(input->refusals[0].find("deshabilitado"), std::string::npos);
    EXPECT_NE(input->refusals[1].find("visible"), std::string::npos);
}

TEST_F(FormsRun, EscWithoutCancelButtonIsKeyPress27) {
    run({
        [](Driver& d) { return d.click("btnAbrir"); },
        [](Driver& d) { return d.key("Esc"); },  // frmHijo has no cancel button: txtX gets 27 and closes it
        closeBox,
    });
    EXPECT_TRUE(traced("vuelve abierto NO"));
    EXPECT_TRUE(input->finished());
}

TEST_F(FormsRun, TypingUsesTheChangedCharacterAndAReadOnlyBoxTakesNone) {
    std::string shown;
    run({
        [](Driver& d) { return d.type("txtCodigo", "ax\tb\rcde"); },  // maxLength 4; no control characters
        [&](Driver& d) {
            shown = d.find("txtCodigo")->text();
            return d.key("Backspace");
        },
        [&](Driver& d) {
            EXPECT_EQ(d.find("txtCodigo")->text(), "Abc");
            d.find("txtCodigo")->setReadOnly(true);
            return d.type("txtCodigo", "z");  // raised, refused by the box
        },
        [&](Driver& d) { return d.key("Backspace"); },
        [&](Driver& d) {
            Control* box = d.find("txtCodigo");
            EXPECT_EQ(box->text(), "Abc");
            box->setText("12");  // the program still sets it
            EXPECT_EQ(box->text(), "12");
            return d.closeWindow();
        },
    });
    EXPECT_EQ(shown, "Abcd");
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "KeyPress 122"), 1);
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "KeyPress 101"), 1);  // 'e' raised, not inserted
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "KeyPress 9"), 1);    // raised, not inserted
}

TEST_F(FormsRun, FocusEventsDoNotRecurse) {
    run({closeBox});
    // Opened focused txtCodigo once; its GotFocus refocused itself without a second event.
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "GotFocus"), 1);
}

TEST_F(FormsRun, ArrayEventsCarryTheElementIndex) {
    run({[](Driver& d) { return d.click("btnNum", 3); }, closeBox});
    EXPECT_TRUE(traced("Num 3 0"));
}

TEST_F(FormsRun, TicksReachOnlyTheTopmostIdleFormWithARunningTimer) {
    run({
        [](Driver& d) {
            const auto stopped = d.tick("Reloj");
            EXPECT_FALSE(stopped);
            EXPECT_NE(stopped.error.find("detenido"), std::string::npos);
            d.find("Reloj")->setTimerEnabled(true);
            return d.tick("Reloj");
        },
        [](Driver& d) { return d.click("btnAbrir"); },
        [&](Driver& d) {
            // frmPrueba's timer runs, but frmHijo is on top and btnAbrir_Click is waiting.
            Control* reloj = d.runtime().openForms().front()->find("Reloj");
            EXPECT_FALSE(d.runtime().tick(*reloj).empty());
            return d.click("btnNada");
        },
        closeBox,
    });
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "Tick"), 1);
}

TEST_F(FormsRun, AFailedCallIsLoggedAndTheProcedureGoesOn) {
    platform::log::Capture log;
    run({[](Driver& d) { return d.click("btnFallo"); }, closeBox});
    EXPECT_TRUE(traced("Fallo sigue"));
    EXPECT_TRUE(log.contains("llamada fallida: frmPrueba, btnFallo_Click: control desconocido noHay")) << log.text();
    EXPECT_TRUE(log.contains("NOHAY.BMP"));
    EXPECT_TRUE(log.contains("AddItem"));
}

TEST_F(FormsRun, MessageBoxesAnswerWithEnterAsPreselected) {
    run({
        [](Driver& d) { return d.click("btnPregunta"); },
        [](Driver& d) {
            EXPECT_EQ(d.message()->text, "Desea Continuar?");
            EXPECT_FALSE(d.click("btnAceptar"));  // nothing but the answer while a box shows
            EXPECT_TRUE(d.key("Esc"));            // a Yes/No box ignores Esc
            EXPECT_TRUE(d.message());
            return d.key("Enter");  // 292: No
        },
        [](Driver& d) { return d.key("Enter"); },  // 36: Yes
        [](Driver& d) { return d.answer(kAnswerOk); },
        closeBox,
    });
    EXPECT_TRUE(traced("answers 7 6 1"));
    EXPECT_NE(std::find(transcript.lines.begin(), transcript.lines.end(),
                        "message style=292 title=\"QV\" text=\"Desea Continuar?\" answer=7"),
              transcript.lines.end());
}

TEST_F(FormsRun, TheDirectEntryShowsTextAndTitleToTheirFieldWidths) {
    std::vector<std::pair<std::string, std::string>> shown;
    auto note = [&](Driver& d) {
        shown.emplace_back(d.message()->text, d.message()->title);
        return d.key("Enter");
    };
    run({[](Driver& d) { return d.click("btnAviso"); }, note, note, closeBox});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, std::string(255, 'a') + "b");          // 256 characters, shown whole
    EXPECT_EQ(shown[0].second, std::string(59, 't') + "T");          // 60
    EXPECT_EQ(shown[1].first, std::string(255, 'a') + "bmas alla");  // ShowMessage: 8192, trailing blanks dropped
    EXPECT_EQ(shown[1].second, std::string(59, 't') + "Tmas alla");
}

// A procedure that goes on after a failed read without a word of it: the
// operator is told of the read once it ends. Only showFailure tells it (and
// it is not told twice); any other box keeps it unsaid, a question as much
// as the form's own words for the failure, whatever file they name.
TEST_F(FormsRun, AFailedReadTheProcedureLeftUntoldIsToldWhenItEnds) {
    std::vector<std::string> shown;
    auto note = [&](Driver& d) {
        if (!d.message()) return d.click("btnAceptar");  // no box
        shown.push_back(d.message()->text);
        return d.key("Enter");
    };
    run({[](Driver& d) { return d.click("btnLectura", 1); }, note, note,
         [](Driver& d) { return d.click("btnLectura", 2); }, note, note,
         [](Driver& d) { return d.click("btnLectura", 3); }, note, closeBox});
    const std::string told = "Problemas al leer MESAS: error de entrada/salida (92)!";
    EXPECT_EQ(shown, (std::vector<std::string>{"Desea Continuar?", told, "Problemas al abrir MESAS!", told, told}));
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "Lectura sigue"), 3);
}

// A failure counts as told where a box shows it, never where its words are
// made: words made and dropped leave it to the runtime to tell, and words
// shown once are not shown again by a notice raised with them.
TEST_F(FormsRun, AFailureIsToldWhereABoxShowsItAndOnlyOnce) {
    std::vector<std::string> shown;
    auto note = [&](Driver& d) {
        if (!d.message()) return d.click("btnAceptar");  // no box
        shown.push_back(d.message()->text);
        return d.key("Enter");
    };
    run({[](Driver& d) { return d.click("btnLectura", 4); }, note, note,
         [](Driver& d) { return d.click("btnLectura", 5); }, note, note, closeBox});
    const std::string told = "Problemas al leer MESAS: error de entrada/salida (92)!";
    EXPECT_EQ(shown, (std::vector<std::string>{told, told}));
}

// A write the files refused ends its procedure where it happens, told once
// in the one shape after what the action committed; a box shown before it
// stands as it was, and no box's text is replaced by the failure's: a form's
// own words shown after a doom are its own, and the failure is told after
// them by the net under the procedure.
TEST_F(FormsRun, ARefusedWriteIsToldOnceAndNoBoxIsRewritten) {
    std::vector<std::string> shown;
    auto note = [&](Driver& d) {
        if (!d.message()) return d.click("btnAceptar");  // no box
        shown.push_back(d.message()->text);
        return d.key("Enter");
    };
    run({[](Driver& d) { return d.click("btnLectura", 6); }, note, note,
         [](Driver& d) { return d.click("btnLectura", 7); }, note, note, closeBox});
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Problemas al grabar Cuetas x Cobrar!",
                         "Cierre 00000041 grabado; no se pudo seguir: Problemas al grabar AUDITORIAS: disco lleno (95)!",
                         "Problemas al borrar titulo de pedidos!",
                         "Problemas al grabar PEDIDOS-T: disco lleno (95)!"}));
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "Grabacion sigue"), 1);
}

// A doom reaches the dialog its doomed procedure opened, for every click in
// it (nothing the dialog does can commit), and no further: the next click on
// the form left open starts clean. A failure told once is not told again.
TEST_F(FormsRun, ADoomReachesTheDialogsOfItsActionAndEndsWithIt) {
    const auto box = noteBox();
    run({[](Driver& d) { return d.click("btnCondena", 1); }, box,  //
         [](Driver& d) { return d.click("btnEstado"); },           // in frmHijo, opened doomed
         [](Driver& d) { return d.click("btnNada"); },             //
         [](Driver& d) { return d.click("btnEstado"); },           // back on frmPrueba: a new action
         closeBox});
    EXPECT_EQ(boxes, std::vector<std::string>{"Problemas al leer MESAS: error de entrada/salida (92)!"});
    EXPECT_EQ(doomStates(), (std::vector<std::string>{"Hijo condenado", "Prueba limpio"}));
}

// A failure that stops a form as it opens (a print form's read) ends the
// procedure that opened it there, as a form left by a failed action does:
// once the failure is told, nothing more of that procedure runs, and its
// form is put back in its known state. The next click starts clean.
TEST_F(FormsRun, AFailureInAFormsOpeningEndsItsOpenerThere) {
    const auto box = noteBox();
    run({[](Driver& d) { return d.click("btnCondena", 3); }, box,  //
         [](Driver& d) { return d.click("btnEstado"); }, closeBox});
    EXPECT_EQ(boxes, std::vector<std::string>{"Problemas al leer MESAS (93)!"});
    EXPECT_EQ(doomStates(), (std::vector<std::string>{"Prueba limpio"}));
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "Prueba de nuevo"), 1);
}

// A form opened within a doomed action carries the doom its opener had when
// it opened, not one met later in the same action: a dialog whose own
// opening failed a read, told it and stayed open takes the cashier's next
// click clean (a new input, a new chance), while the procedure that opened
// it, once the dialog closes, goes on doomed and commits nothing.
TEST_F(FormsRun, ADialogWhoseOpeningFailedTakesItsNextClickClean) {
    const auto box = noteBox();
    run({[](Driver& d) { return d.click("btnCondena", 4); }, box,  //
         [](Driver& d) { return d.click("btnEstado"); },           // in frmHijo, still open
         [](Driver& d) { return d.click("btnNada"); },             //
         [](Driver& d) { return d.click("btnEstado"); },           // back on frmPrueba: a new action
         closeBox});
    EXPECT_EQ(boxes, std::vector<std::string>{"Problemas al leer MESAS (93)!"});
    EXPECT_EQ(doomStates(), (std::vector<std::string>{"Hijo limpio", "Prueba tras hijo condenado", "Prueba limpio"}));
}

// A dialog left by an action a failure stopped ends the procedure that
// opened it there, nothing more told: it neither shows the screen again nor
// writes nor waits; then the opener's form is put back in its known state
// (frmPrueba, a hub, notes it), whichever dialog failed. Only a dialog whose
// opener goes by what it left lets it go on. A plain dialog whose own dialog
// failed stays open with its procedure ended; one that is a step of its
// opener's action closes, so the stopped action leaves no dialog open, and
// its opener ends in turn. A dialog that told its failure and stayed open,
// closed by a later click (a new action), fails nothing. The next click
// starts clean.
TEST_F(FormsRun, AFailedDialogEndsItsOpenerAndPutsTheFormBelowBackInItsKnownState) {
    const auto box = noteBox();
    auto click = [](const char* name) { return [name](Driver& d) { return d.click(name); }; };
    const auto condena = [](Driver& d) { return d.click("btnCondena", 5); };
    const struct {
        const char* name;
        bool childGoesOn, childIsStep;
        std::vector<ScriptedInput::Step> steps;
        std::vector<std::string> trace;  // the notes of the procedures after the failure
    } cases[] = {
        {"the hub's procedure ends, the hub is shown again",
         false,
         false,
         {condena, click("btnFalla"), box},
         {"Hijo Closed", "Prueba de nuevo", "Prueba limpio"}},
        {"an opener that goes by what the dialog left goes on",
         true,
         false,
         {condena, click("btnFalla"), box},
         {"Hijo Closed", "Prueba tras hijo limpio", "Prueba de nuevo", "Prueba limpio"}},
        {"a plain dialog's procedure ends at its failed dialog; it stays open",
         false,
         false,
         {condena, click("btnNieto"), click("btnFalla"), box, click("btnEstado"), click("btnNada")},
         {"Hijo limpio", "Hijo Closed", "Prueba tras hijo limpio", "Prueba limpio"}},
        {"a step of the stopped action closes, down to the hub",
         false,
         true,
         {condena, click("btnNieto"), click("btnFalla"), box},
         {"Hijo Closed", "Prueba de nuevo", "Prueba limpio"}},
        {"stayed open, then left",
         false,
         false,
         {condena, click("btnFallaQueda"), box, click("btnNada")},
         {"Hijo Closed", "Prueba tras hijo limpio", "Prueba limpio"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shared.trace.clear();
        shared.childGoesOn = c.childGoesOn;
        shared.childIsStep = c.childIsStep;
        boxes.clear();
        std::vector<ScriptedInput::Step> steps = c.steps;
        steps.push_back(click("btnEstado"));
        steps.push_back(closeBox);
        EXPECT_EQ(run(std::move(steps)), Runtime::RunEnd::StartFormClosed);
        EXPECT_TRUE(input->refusals.empty()) << input->refusals.front();
        EXPECT_EQ(boxes, std::vector<std::string>{"Problemas al grabar PEDIDOS-R: disco lleno (95)!"});
        std::vector<std::string> after;
        for (const auto& line : trace())
            if (line.starts_with("Prueba ") || line.starts_with("Hijo ")) after.push_back(line);
        // What ran before the failure is the same in every case.
        std::erase(after, "Hijo Opened");
        EXPECT_EQ(after, c.trace);
    }
    shared.childGoesOn = shared.childIsStep = false;
}

// What a dialog's action committed is told before a failure of the
// procedure that opened the dialog, when that procedure goes on after it
// (the floor's click that opened the payment); the next action does not
// tell it again.
TEST_F(FormsRun, TheCommitOfADialogIsToldBeforeTheFailureOfItsOpener) {
    const auto box = noteBox();
    run({[](Driver& d) { return d.click("btnCondena", 2); },  //
         [](Driver& d) { return d.click("btnGraba"); }, box,  // frmHijo commits and closes; the opener fails
         [](Driver& d) { return d.click("btnLectura", 3); }, box, closeBox});
    EXPECT_EQ(boxes,
              (std::vector<std::string>{
                  "Documento 01-00000041 grabado; no se pudo seguir: Problemas al leer MESAS: archivo dañado (93)!",
                  "Problemas al leer MESAS: error de entrada/salida (92)!"}));
}

// What an action committed is told with a failure of that action alone:
// once the last action of a run ended, the next run's opening (outside any
// action) tells its own failure without it.
TEST_F(FormsRun, TheCommitOfAnEndedRunIsNotToldWithTheNextRunsFailure) {
    run({[](Driver& d) { return d.click("btnAbrir"); }, [](Driver& d) { return d.click("btnGraba"); }, closeBox});
    shared.failOpening = true;
    run({noteBox()});
    EXPECT_EQ(boxes, std::vector<std::string>{"Problemas al leer EMPRESAS (93)!"});
}

// An exception nobody expected ends its procedure with a stop box that says
// the operation did not happen, naming the procedure, and an error in the
// log naming the form and the procedure; the form goes on.
TEST_F(FormsRun, AnUnexpectedExceptionStopsTheProcedureAndSaysTheOperationDidNotHappen) {
    platform::log::Capture log;
    std::vector<std::string> shown;
    run({[](Driver& d) { return d.click("btnRompe"); },
         [&](Driver& d) {
             if (d.message())
                 shown.push_back(platform::text::cp1252ToUtf8(d.message()->text) + " | " + d.message()->title);
             return d.key("Enter");
         },
         closeBox});
    EXPECT_TRUE(traced("Rompe"));
    EXPECT_EQ(shown, std::vector<std::string>{
                         "Falla inesperada en btnRompe_Click: la operación no se realizó. Avise al supervisor. | Prueba"});
    EXPECT_TRUE(log.contains("excepción inesperada en frmPrueba, btnRompe_Click: stoi")) << log.text();
    EXPECT_TRUE(traced("Closed"));
}

TEST_F(FormsRun, NumbersShowThroughTheDisplayMask) {
    run({[](Driver& d) {
        Control* box = d.find("txtNumero");
        box->setNumber({123450, 2});
        EXPECT_EQ(box->text(), "1.234,50");
        EXPECT_TRUE(box->number() == (Decimal{12345, 1}));
        return d.closeWindow();
    }});
}

TEST_F(FormsRun, StoppingTheInputEndsTheRunWithFormsStillOpen) {
    EXPECT_EQ(run({[](Driver& d) { return d.click("btnAbrir"); }}), Runtime::RunEnd::Stopped);
    EXPECT_FALSE(runtime->ended());
    EXPECT_EQ(runtime->topmost()->name(), "frmHijo");
}

TEST(FormsRuntime, AnEventTableNamingAMissingControlIsRefused) {
    Catalog catalog;
    catalog.addJson(R"({"form": "frmPrueba", "width": 10, "height": 10})", "frmPrueba.json");
    ProgramRegistry programs;
    programs.add<FrmPrueba>("FRMPRUEBA");
    Context context;
    try {
        Runtime runtime(context, catalog, programs);
        FAIL() << "accepted";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("frmPrueba, control txtCodigo"), std::string::npos) << e.what();
    }
}

// A start form whose opening a failure stopped never ran: the run says so
// (the station then exits as one that could not start); a nested form
// stopped as it opened closes alone and the run ends as it should.
TEST_F(FormsRun, OnlyAStoppedOpeningOfTheStartFormEndsTheRunAsStopped) {
    shared.failOpening = true;
    EXPECT_EQ(run({[](Driver& d) { return d.answer(kAnswerOk); }}), Runtime::RunEnd::StartFormStopped);
    EXPECT_TRUE(runtime->ended());
    EXPECT_NE(std::find_if(transcript.lines.begin(), transcript.lines.end(),
                           [](const std::string& line) { return line.find("EMPRESAS") != std::string::npos; }),
              transcript.lines.end());

    shared.failOpening = false;
    shared.failChildOpening = true;
    EXPECT_EQ(run({[](Driver& d) { return d.click("btnAbrir"); }, [](Driver& d) { return d.answer(kAnswerOk); },
                   closeBox}),
              Runtime::RunEnd::StartFormClosed);
    EXPECT_TRUE(traced("Hijo Closed"));
}
