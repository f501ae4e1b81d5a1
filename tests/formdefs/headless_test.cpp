// The real definitions driven headless: what the keyboard and the window frame
// do on them, with small stand-in programs that only note what they receive.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formdefs/embedded.h"
#include "platform/forms/catalog.h"
#include "platform/forms/driver.h"
#include "platform/forms/runtime.h"
#include "tests/platform/forms/scripted_input.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_workdir.h"

namespace {

using namespace platform::forms;
using ostrel::testing::ScriptedInput;
using Step = ScriptedInput::Step;

// Copies the embedded definitions into source files and parses them into one catalog. An entry
// with a null name is skipped, so the embedded table may hold unnamed slots.
Catalog realCatalog() {
    std::vector<SourceFile> files;
    for (const auto& f : formdefs::files())
        if (f.name) files.push_back({f.name, f.text()});
    return Catalog::fromFiles(files);
}

// The programs append here and the tests compare the whole vector at the end, so an extra, missing
// or reordered event fails as surely as a wrong text.
struct Notes {
    std::vector<std::string> lines;
};

// Notes the clicks a login form receives; btnSalir closes it.
class Login : public Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const EventTable<Login> events;
    // Borrows the Notes that Station's constructor gave to the context. The handlers use the
    // pointer without a null check, so this has to run before the first event.
    void bindSharedItems(Context& ctx) override { notes_ = &ctx.service<Notes>(); }
    // One handler serves the whole keypad: the index says which button, the caption what it shows.
    // Button 10 is captioned 0, which gives "tecla 10 0".
    void btnAcceso_Click(EventArgs& e) {
        notes_->lines.push_back("tecla " + std::to_string(e.index) + " " + ctl("btnAcceso", e.index).caption());
    }
    // Reads the box's real text, not the asterisks it shows, so the note proves which characters
    // were kept.
    void btnAceptar_Click() { notes_->lines.push_back("aceptar " + ctl("txtClave").text()); }
    void btnSalir_Click() {
        notes_->lines.push_back("salir");
        closeForm();
    }

private:
    Notes* notes_ = nullptr;
};
// The btnAcceso entry names no index, so clicks on all its buttons arrive at the same handler,
// with the index in the event arguments.
const EventTable<Login> Login::events = {
    {"btnAcceso", Ev::Click, &Login::btnAcceso_Click},
    {"btnAceptar", Ev::Click, &Login::btnAceptar_Click},
    {"btnSalir", Ev::Click, &Login::btnSalir_Click},
};

// Notes the floor plan's buttons and the keys its table box receives.
class Floor : public Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const EventTable<Floor> events;
    void bindSharedItems(Context& ctx) override { notes_ = &ctx.service<Notes>(); }
    void note(std::string s) { notes_->lines.push_back(std::move(s)); }
    void btnConsultar_Click() { note("consultar"); }
    void btnReabrirMesa_Click() { note("reabrir"); }
    void btnOpciones_Click() { note("opciones"); }
    // The floor plan test expects no "ambiente" line, so an Enter that strayed to the hidden
    // default button would show up through this handler.
    void Ambiente_Click(EventArgs& e) { note("ambiente " + std::to_string(e.index)); }
    // Notes the two keys under test by their code, 13 for Enter and 27 for Esc. Other keys leave
    // no trace, so they can't disturb the expected list.
    void txtMesa_KeyPress(EventArgs& e) {
        if (e.key == kKeyEnter || e.key == kKeyEsc) note("txtMesa " + std::to_string(e.key));
    }
    void btnSalir_Click() {
        note("salir");
        closeForm();
    }

private:
    Notes* notes_ = nullptr;
};
// There are no entries for the shortcut keys: Ctrl+F7, Ctrl+F9 and F1 arrive as ordinary clicks on
// btnReabrirMesa, btnOpciones and btnConsultar.
const EventTable<Floor> Floor::events = {
    {"btnConsultar", Ev::Click, &Floor::btnConsultar_Click},
    {"btnReabrirMesa", Ev::Click, &Floor::btnReabrirMesa_Click},
    {"btnOpciones", Ev::Click, &Floor::btnOpciones_Click},
    {"Ambiente", Ev::Click, &Floor::Ambiente_Click},
    {"txtMesa", Ev::KeyPress, &Floor::txtMesa_KeyPress},
    {"btnSalir", Ev::Click, &Floor::btnSalir_Click},
};

// A form that only closes through btnSalir.
class Leave : public Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const EventTable<Leave> events;
    void bindSharedItems(Context& ctx) override { notes_ = &ctx.service<Notes>(); }
    void btnSalir_Click() {
        notes_->lines.push_back("salir");
        closeForm();
    }

private:
    Notes* notes_ = nullptr;
};
const EventTable<Leave> Leave::events = {{"btnSalir", Ev::Click, &Leave::btnSalir_Click}};

// Everything a run needs, kept for one test. The context is given the address of this object's own
// notes, so a Station should stay where it was built and not be copied.
struct Station {
    ostrel::testing::TempWorkdir dir;
    Catalog catalog = realCatalog();
    ProgramRegistry programs;
    Context context;
    Notes notes;

    // Registers the programs under upper-case names, while the tests open forms in mixed case.
    // Login serves two forms because both have the same password box, keypad and buttons.
    Station() {
        context.station = dir.station();
        context.workdir = dir.path();
        context.provide(&notes);
        programs.add<Login>("FRMACCESO");
        programs.add<Login>("FRMAUTORIZACION");
        programs.add<Floor>("FRMESCOGERMESA");
        programs.add<Leave>("FRMINFORMACION");
        programs.add<Leave>("FRMVR");
        programs.add<Leave>("FRMESCOGERSILLA");
    }
    // Runs `form` through `steps`; the steps must leave it closed.
    void go(std::string_view form, std::vector<Step> steps) {
        // Runtime and input last for one call, but the notes belong to Station, so they can still
        // be read after the form has closed.
        Runtime runtime(context, catalog, programs);
        ScriptedInput input(std::move(steps));
        // A script that leaves the form open ends in another way and fails here. The finished()
        // check covers the opposite case, a form that closes before its last step.
        EXPECT_EQ(runtime.run(input, form), Runtime::RunEnd::StartFormClosed);
        EXPECT_TRUE(input.finished());
        for (const auto& r : input.refusals) ADD_FAILURE() << r;
    }
};

// Checks inside a step, reported as a refusal when they fail.
Step expect(std::function<bool(Driver&)> check, std::string what) {
    // The step runs long after this helper has returned, so the check and its text are moved into
    // the lambda instead of being held by reference.
    return [check = std::move(check), what = std::move(what)](Driver& d) {
        return check(d) ? InputResult{} : InputResult::refused(what);
    };
}
// Turns the result round: an InputResult tests true when the driver accepted the input, and that
// is the failure here. A refused action becomes an empty, successful result.
Step refused(std::function<InputResult(Driver&)> act, std::string what) {
    return [act = std::move(act), what = std::move(what)](Driver& d) {
        return act(d) ? InputResult::refused(what + " was not refused") : InputResult{};
    };
}
// Needs an open form, since topmost() is used unchecked. A form without a focused control simply
// gives false.
bool focusOn(Driver& d, std::string_view name) {
    const Control* f = d.topmost()->focused();
    return f && sameName(f->name(), name);
}

class LoginFormKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(LoginFormKeys, PasswordKeypadAndKeys) {
    const char* form = GetParam();
    Station run;
    run.go(form, {
                     expect([](Driver& d) { return focusOn(d, "txtClave"); }, "txtClave has the focus first"),
                     [](Driver& d) { return d.type("txtClave", "1234567890123"); },
                     expect(
                         [](Driver& d) {
                             // Thirteen digits were typed. The last one, 3, must be dropped, and
                             // the twelve kept must be shown as twelve asterisks.
                             const Control* c = d.find("txtClave");
                             return c->text() == "123456789012" && c->shownText() == std::string(12, '*');
                         },
                         "txtClave keeps 12 characters, shown as *"),
                     [](Driver& d) { return d.key("Tab"); },
                     expect([](Driver& d) { return focusOn(d, "btnAceptar"); }, "Tab goes to btnAceptar"),
                     [](Driver& d) { return d.key("Tab"); },
                     expect([](Driver& d) { return focusOn(d, "btnSalir"); }, "then to btnSalir"),
                     [](Driver& d) { return d.key("Tab"); },
                     expect([](Driver& d) { return focusOn(d, "txtClave"); }, "the keypad is no tab stop"),
                     [](Driver& d) { return d.key("Enter"); },
                     [](Driver& d) { return d.click("btnAcceso", 10); },
                     [](Driver& d) { return d.click("btnAcceso", 1); },
                     [](Driver& d) { return d.key("Esc"); },
                 });
    // The Tab steps leave no notes. Enter in the password box acts as btnAceptar, the two keypad
    // clicks follow in script order, and Esc acts as btnSalir.
    EXPECT_EQ(run.notes.lines, (std::vector<std::string>{"aceptar 123456789012", "tecla 10 0", "tecla 1 1", "salir"}));
}

// The form's name becomes the case name, which works because GoogleTest accepts letters and digits
// there.
INSTANTIATE_TEST_SUITE_P(FormDefinitionsHeadless, LoginFormKeys, ::testing::Values("frmAcceso", "frmAutorizacion"),
                         [](const ::testing::TestParamInfo<const char*>& named) { return std::string(named.param); });

// Esc and Enter in the table box reach its KeyPress (no cancel button, and the
// hidden default area button stays untouched); shortcut keys act only on
// usable buttons; the pop-up window has no close box.
TEST(FormDefinitionsHeadless, FloorPlanKeys) {
    Station run;
    run.go("frmEscogerMesa", {
                                 expect([](Driver& d) { return focusOn(d, "txtMesa"); }, "txtMesa has the focus first"),
                                 refused([](Driver& d) { return d.closeWindow(); }, "closing the pop-up window"),
                                 refused([](Driver& d) { return d.click("Ambiente", 1); }, "clicking a hidden area"),
                                 [](Driver& d) { return d.key("Ctrl+F7"); },
                                 [](Driver& d) {
                                     // With the button disabled the second Ctrl+F7 must still be
                                     // accepted as a key but click nothing, so "reabrir" appears
                                     // once in the notes.
                                     d.find("btnReabrirMesa")->setEnabled(false);
                                     return d.key("Ctrl+F7");
                                 },
                                 [](Driver& d) { return d.key("Ctrl+F9"); },
                                 [](Driver& d) { return d.key("F1"); },
                                 [](Driver& d) { return d.key("Enter"); },
                                 [](Driver& d) { return d.key("Esc"); },
                                 [](Driver& d) { return d.click("btnSalir"); },
                             });
    // "salir" comes last and once, from the final click: the Esc before it was noted by txtMesa
    // and did not close the form.
    EXPECT_EQ(run.notes.lines,
              (std::vector<std::string>{"reabrir", "opciones", "consultar", "txtMesa 13", "txtMesa 27", "salir"}));
}

// Forms without a close box are left through btnSalir, by Esc or Alt+S.
struct LeaveRow {
    const char* form;
    const char* key;
    // Says whether the window can be closed by its frame. Where it is false the test first tries
    // that way and expects a refusal.
    bool closeBox;
};

void PrintTo(const LeaveRow& c, std::ostream* os) { *os << c.form << " " << c.key; }

class LeavingByKey : public ::testing::TestWithParam<LeaveRow> {};

TEST_P(LeavingByKey, ThroughBtnSalir) {
    const LeaveRow& r = GetParam();
    Station run;
    std::vector<Step> steps;
    if (!r.closeBox) steps.push_back(refused([](Driver& d) { return d.closeWindow(); }, "closing by the close box"));
    // The key is copied into a string that the step owns, because the step runs later, inside
    // go().
    steps.push_back([key = std::string(r.key)](Driver& d) { return d.key(key); });
    run.go(r.form, std::move(steps));
    // A single "salir" shows that the key went through the button's handler and that the refused
    // close ran nothing.
    EXPECT_EQ(run.notes.lines, std::vector<std::string>{"salir"});
}

INSTANTIATE_TEST_SUITE_P(FormDefinitionsHeadless, LeavingByKey,
                         ::testing::Values(LeaveRow{"frmInformacion", "Esc", false},
                                           LeaveRow{"frmInformacion", "Alt+S", false}, LeaveRow{"frmVr", "Esc", true},
                                           LeaveRow{"frmVr", "Alt+S", true}),
                         ostrel::testing::CaseNamer());

TEST(FormDefinitionsHeadless, APopUpWithoutACancelButtonStaysOnEsc) {
    Station run;
    // Esc has to be accepted and yet close nothing. The check tests topmost() for null first, so a
    // form that did close is reported as a failure and not dereferenced. The last click closes the
    // form, as go() requires.
    run.go("frmEscogerSilla",
           {
               refused([](Driver& d) { return d.closeWindow(); }, "closing the pop-up window"),
               [](Driver& d) { return d.key("Esc"); },  // no cancel button: nothing closes
               expect([](Driver& d) { return d.topmost() && d.topmost()->name() == "frmEscogerSilla"; }, "still open"),
               [](Driver& d) { return d.click("btnSalir"); },
           });
}

}  // namespace
