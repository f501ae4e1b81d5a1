// Members by control kind on a live form: the colours a control starts with,
// pictures named in a definition, the calendar's date, list boxes, check
// boxes, option arrays, and list rows that were never added.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/driver.h"
#include "platform/forms/runtime.h"
#include "platform/log/log.h"
#include "scripted_input.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_workdir.h"

using namespace platform::forms;
using ostrel::testing::ScriptedInput;

namespace {

// The form's own colours differ from the system colours the tests expect for buttons, text boxes
// and lists, so a colour inherited from the wrong place shows up. The raw string leaves the
// doubled backslashes to JSON, which reads each pair as one.
const char* kForm = R"({
  "form": "frmMiembros", "width": 400, "height": 300, "backColor": "#00FFFF", "foreColor": "#000080",
  "controls": [
    {"name": "btnSinColor", "kind": "commandButton", "id": "0x07000002", "caption": "A",
     "picture": "C:\\DISENO\\Imagenes\\logo.bmp"},
    {"name": "btnColor", "kind": "commandButton", "id": "0x07000003", "backColor": "#FF0000", "foreColor": "#00FF00"},
    {"name": "txtSinColor", "kind": "textBox", "id": "0x07000004"},
    {"name": "lblSinColor", "kind": "staticText", "id": "0x07000005", "caption": "x"},
    {"name": "imgFalta", "kind": "image", "id": "0x07000006", "picture": "falta.bmp"},
    {"name": "imgFondo", "kind": "image", "id": "0x07000007", "picture": "Fondo Azul.bmp"},
    {"name": "calFecha", "kind": "calendar", "id": "0x07000008"},
    {"name": "chkTotal", "kind": "checkBox", "id": "0x07000009", "caption": "Total"},
    {"name": "lstRef", "kind": "listBox", "id": "0x0700000A"},
    {"name": "lvFilas", "kind": "listView", "id": "0x0700000B", "columns": [{"header": "A", "width": 40}]},
    {"name": "optTipo", "kind": "optionButton", "id": "0x0700000C", "array": true,
     "elements": [{"id": "0x0700000D", "caption": "Uno", "value": true}, {"id": "0x0700000E", "caption": "Dos"}]}
  ]})";

// Handlers append a line to trace for what they saw, and the last test compares the whole list, so
// a missing, extra or reordered event fails it.
class FrmMiembros : public Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const EventTable<FrmMiembros> events;
    std::vector<std::string> trace;

    // addEntry returns the new entry's position counted from 1, which gives "entrada 1" to
    // "entrada 3".
    void frmMiembros_Opened() {
        for (const char* ref : {"0001 FACTURA", "0002 NOTA", "0003 PAGO"})
            trace.push_back("entrada " + std::to_string(ctl("lstRef").addEntry(ref)));
    }
    void lstRef_Click() { trace.push_back("click " + std::to_string(ctl("lstRef").selectedIndex())); }
    void lstRef_DblClick() {
        Control& list = ctl("lstRef");
        // Index and text are read before the removal, because removing the selected entry resets
        // the selection to 0 and takes its text away.
        const int chosen = list.selectedIndex();
        trace.push_back("quita " + list.entryText(chosen));
        list.removeEntry(chosen);
    }
    void chkTotal_Click() { trace.push_back(std::string("total ") + (ctl("chkTotal").value() ? "si" : "no")); }
    void optTipo_Click(EventArgs& e) { trace.push_back("tipo " + std::to_string(e.index)); }
};

// Names here must match the form or a control in kForm: a Runtime refuses, by throwing, a table
// that names a missing control.
const EventTable<FrmMiembros> FrmMiembros::events = {
    {"frmMiembros", Ev::Opened, &FrmMiembros::frmMiembros_Opened},
    {"lstRef", Ev::Click, &FrmMiembros::lstRef_Click},
    {"lstRef", Ev::DblClick, &FrmMiembros::lstRef_DblClick},
    {"chkTotal", Ev::Click, &FrmMiembros::chkTotal_Click},
    {"optTipo", Ev::Click, &FrmMiembros::optTipo_Click},
};

class Members : public ::testing::Test {
protected:
    Members() {
        catalog.addJson(kForm, "frmMiembros.json");
        programs.add<FrmMiembros>("FRMMIEMBROS");
        context.workdir = dir.path();
        context.station = dir.station();
    }
    // The form as it opens, built without its program.
    std::unique_ptr<Form> build() {
        // The form is built on this runtime, so the fixture keeps it alive. A second call replaces
        // it, and a form from the first call must be gone by then.
        runtime = std::make_unique<Runtime>(context, catalog, programs);
        // With a null program no handler runs, so tests that need events go through Runtime::run
        // instead.
        return std::make_unique<Form>(*runtime, *catalog.find("frmMiembros"), nullptr);
    }

    ostrel::testing::TempWorkdir dir;
    Catalog catalog;
    ProgramRegistry programs;
    Context context;
    // Declared last so that it is destroyed first, ahead of the context, catalog and programs it
    // was built from.
    std::unique_ptr<Runtime> runtime;
};

// Swaps the red and blue bytes, since controls report colours with blue highest: 0x000080 becomes
// 0x800000 and 0x00FFFF becomes 0xFFFF00. The input must fit in 24 bits, or its top byte would
// spill into green.
constexpr std::uint32_t bgr(std::uint32_t rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16); }

}  // namespace

namespace {

struct ColourRow {
    const char* control;
    std::uint32_t fore, back;  // #RRGGBB
};

// GoogleTest finds this through the argument's namespace, so it must stay beside ColourRow;
// without it a failing row prints as raw bytes.
void PrintTo(const ColourRow& r, std::ostream* os) { *os << r.control; }

class MemberColours : public Members, public ::testing::WithParamInterface<ColourRow> {};

}  // namespace

TEST_P(MemberColours, ControlsWithoutColoursTakeTheirKindsSystemColoursOrTheForms) {
    const ColourRow& r = GetParam();
    const auto form = build();
    const Control* c = form->find(r.control);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->foreColor(), bgr(r.fore));
    EXPECT_EQ(c->backColor(), bgr(r.back));
}

INSTANTIATE_TEST_SUITE_P(Members, MemberColours,
                         ::testing::Values(ColourRow{"btnSinColor", 0x000000, 0xF0F0F0},  // button text on button face
                                           ColourRow{"btnColor", 0x00FF00, 0xFF0000},
                                           ColourRow{"txtSinColor", 0x000000, 0xFFFFFF},  // window text on window
                                           ColourRow{"lvFilas", 0x000000, 0xFFFFFF},
                                           ColourRow{"lblSinColor", 0x000080, 0x00FFFF}),  // the form's
                         ostrel::testing::CaseNamer());

TEST_F(Members, PicturesNamedInTheDefinitionAreFoundByFileNameInThePictureFolder) {
    // Folder and letter case both differ from the definition's path, so a match proves that the
    // file name alone counts and that the result carries the spelling on disk.
    std::ofstream(dir.file("IMAGENES/LOGO.BMP")) << "BM";
    std::ofstream(dir.file("Fondo Azul.bmp")) << "BM";
    // Capturing starts before the build so that a complaint logged while the pictures are looked
    // up is seen too.
    platform::log::Capture log;
    const auto form = build();
    EXPECT_EQ(form->find("btnSinColor")->pictureFile(), (dir.path() / "IMAGENES" / "LOGO.BMP").string());
    EXPECT_EQ(form->find("imgFondo")->pictureFile(), (dir.path() / "Fondo Azul.bmp").string());
    EXPECT_EQ(form->find("imgFalta")->pictureFile(), "");  // nowhere: no picture, and no failed call
    EXPECT_EQ(log.text(), "");
}

TEST_F(Members, TheCalendarAlwaysHoldsARealDate) {
    const auto form = build();
    Control& cal = *form->find("calFecha");
    platform::log::Capture log;
    cal.setYear(2024);
    // The month is set before the day because January accepts 31, while a shorter starting month
    // would refuse it and log.
    cal.setMonth(1);
    cal.setDay(31);
    cal.setMonth(2);  // February 2024 has 29 days
    EXPECT_EQ(cal.day(), 29);
    cal.setYear(2023);  // and 2023 has 28
    EXPECT_EQ(cal.day(), 28);
    // Shortening the day to fit a new month or year is silent. This check must come before the
    // refused calls below, which do log.
    EXPECT_TRUE(log.text().empty()) << log.text();
    cal.setDay(29);    // refused: no 29 February 2023
    cal.setMonth(13);  // refused
    EXPECT_EQ(cal.day(), 28);
    EXPECT_EQ(cal.month(), 2);
    EXPECT_TRUE(log.contains("calFecha: día inválido")) << log.text();
    EXPECT_TRUE(log.contains("calFecha: mes inválido")) << log.text();
}

TEST_F(Members, AListViewRowThatWasNotAddedTakesNoCells) {
    const auto form = build();
    platform::log::Capture log;
    Control& rows = *form->find("lvFilas");
    const int refused = form->find("lstRef")->addItem();  // AddItem is no member of a list box
    EXPECT_LE(refused, 0);
    // The refused add returned 0, and rows count from 1, so this write finds no row: it is logged
    // and creates nothing.
    rows.setCell(refused, 1, "X");  // what a program that failed to skip the row would do
    EXPECT_EQ(rows.rowCount(), 0);
    const int row = rows.addItem();
    rows.setCell(row, 1, "M1");
    EXPECT_EQ(rows.cell(1, 1), "M1");
    EXPECT_TRUE(log.contains("lstRef: AddItem")) << log.text();
    EXPECT_TRUE(log.contains("fila inexistente 0")) << log.text();
}

TEST_F(Members, ListBoxCheckBoxAndOptionArrayDrivenByTheUser) {
    runtime = std::make_unique<Runtime>(context, catalog, programs);
    ScriptedInput input({
        [](Driver& d) { return d.choose("lstRef", 2); },
        [](Driver& d) {
            EXPECT_EQ(d.find("lstRef")->selectedIndex(), 2);
            // A double click raises Click first, hence "click 3" in the trace ahead of "quita 0003
            // PAGO".
            return d.dblclick("lstRef", 3);  // removes "0003 PAGO"
        },
        [](Driver& d) {
            Control* list = d.find("lstRef");
            EXPECT_EQ(list->entryCount(), 2);
            // 0 means that nothing is selected, as the chosen entry has just been removed.
            EXPECT_EQ(list->selectedIndex(), 0);
            // Selecting from code raises no Click, so the trace gains no line here.
            list->selectEntry(2);
            // With entry 2 of 2 selected, removing entry 1 moves "0002 NOTA" up to position 1.
            list->removeEntry(1);  // the selection follows its entry
            EXPECT_EQ(list->selectedIndex(), 1);
            EXPECT_EQ(list->selectedEntry(), "0002 NOTA");
            return d.click("chkTotal");
        },
        [](Driver& d) { return d.click("chkTotal"); },
        [](Driver& d) { return d.click("optTipo", 2); },
        [](Driver& d) {
            // Element 1 starts out on in the definition; choosing element 2 turns it off.
            EXPECT_FALSE(d.find("optTipo", 1)->value());
            EXPECT_TRUE(d.find("optTipo", 2)->value());
            // Closing the window is what yields StartFormClosed; running out of steps with the
            // form open would end the run as Stopped.
            return d.closeWindow();
        },
    });
    ASSERT_EQ(runtime->run(input, "frmMiembros"), Runtime::RunEnd::StartFormClosed);
    EXPECT_TRUE(input.refusals.empty()) << input.refusals.front();
    // The runtime still holds the program after the run, so its trace can be read here.
    const auto* program = dynamic_cast<FrmMiembros*>(runtime->program("FRMMIEMBROS"));
    ASSERT_NE(program, nullptr);
    // The check box has already changed when its handler runs, so two clicks from off give "si"
    // and then "no".
    EXPECT_EQ(program->trace, (std::vector<std::string>{"entrada 1", "entrada 2", "entrada 3", "click 2", "click 3",
                                                        "quita 0003 PAGO", "total si", "total no", "tipo 2"}));
}
