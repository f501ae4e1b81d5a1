// The test form of the front-end tests and its program.
#include "test_form.h"

namespace ostrel::testing {
namespace {

using namespace platform::forms;

// The snapshot tests read single pixels of this layout, so moving a control can break them. (315,
// 5) must stay bare form because no control begins above y = 10, (11, 11) is one pixel inside
// lblTitulo, and (160, 30) is the centre of imgLogo, which spans 140 to 180 and 10 to 50.
const char* kForm = R"({
  "form": "frmVentana", "caption": "Ventana de prueba", "width": 320, "height": 240,
  "backColor": "#00FFFF", "foreColor": "windowText",
  "tabOrder": ["txtClave", "btnAceptar"], "defaultButton": "btnAceptar",
  "controls": [
    {"name": "lblTitulo", "kind": "staticText", "id": "0x07000002", "left": 10, "top": 10, "width": 120, "height": 40,
     "backColor": "#FF0000", "caption": "Titulo", "align": "center"},
    {"name": "imgLogo", "kind": "image", "id": "0x07000003", "left": 140, "top": 10, "width": 40, "height": 40},
    {"name": "txtClave", "kind": "textBox", "id": "0x07000004", "left": 10, "top": 60, "width": 120, "height": 24,
     "passwordChar": "*", "maxLength": 8, "border": "sunken", "tabStop": true},
    {"name": "btnAceptar", "kind": "commandButton", "id": "0x07000005", "left": 140, "top": 60, "width": 80, "height": 40,
     "caption": ["Acep", "tar"], "picture": "vistobue.bmp", "tabStop": true},
    {"name": "lvLista", "kind": "listView", "id": "0x07000006", "left": 10, "top": 110, "width": 200, "height": 60,
     "columns": [{"header": "Código", "width": 60}, {"header": "Monto", "width": 80, "align": "right", "format": "ZZ9,99"}]},
    {"name": "cmbCaja", "kind": "comboBox", "id": "0x07000007", "left": 220, "top": 110, "width": 90, "height": 22},
    {"name": "fraTipo", "kind": "frame", "id": "0x07000008", "left": 10, "top": 175, "width": 150, "height": 60, "caption": "Tipo"},
    {"name": "optTipo", "kind": "optionButton", "id": "0x07000009", "array": true, "container": "fraTipo", "width": 60, "height": 20,
     "elements": [{"id": "0x0700000A", "caption": "Uno", "left": 5, "top": 20, "value": true},
                  {"id": "0x0700000B", "caption": "Dos", "left": 70, "top": 20}]},
    {"name": "chkTotal", "kind": "checkBox", "id": "0x0700000C", "left": 170, "top": 180, "width": 80, "height": 20, "caption": "Total"},
    {"name": "calFecha", "kind": "calendar", "id": "0x0700000D", "left": 230, "top": 140, "width": 80, "height": 30, "visible": false},
    {"name": "tmrReloj", "kind": "timer", "id": "0x0700000E"},
    {"name": "lstRef", "kind": "listBox", "id": "0x0700000F", "left": 260, "top": 180, "width": 55, "height": 55}
  ]})";

class FrmVentana : public Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const EventTable<FrmVentana> events;

    // The handlers use trace_ without a check, so this has to run before any of them, and the
    // context must already provide a Trace.
    void bindSharedItems(Context& ctx) override { trace_ = &ctx.service<Trace>(); }

    // Row numbers come from addItem rather than from a counter, so each code lands in the row just
    // added. One cell per row is filled; the other column stays empty.
    void frmVentana_Opened() {
        ctl("lblTitulo").setCaption("UNO\r\nDOS");
        ctl("imgLogo").setPictureFile("IMAGENES\\NOESTA.BMP");
        for (const char* code : {"A1", "B2"}) {
            const int row = ctl("lvLista").addItem();
            ctl("lvLista").setCell(row, 1, code);
        }
        ctl("cmbCaja").addEntry("Caja 1");
        ctl("lstRef").addEntry("R1");
        ctl("lstRef").addEntry("R2");
        ctl("txtClave").setFocus();
    }
    // The timer starts while the form is on top and idle; its first tick stops it.
    void chkTotal_Click() {
        // The interval is set before the timer is enabled, so the first period is already 20 ms.
        ctl("tmrReloj").setTimerInterval(20);
        ctl("tmrReloj").setTimerEnabled(true);
    }
    void tmrReloj_Tick() {
        trace_->lines.push_back("Tick");
        // Without this the timer would go on ticking, adding a line to the trace every 20 ms.
        ctl("tmrReloj").setTimerEnabled(false);
    }
    void lstRef_DblClick() { trace_->lines.push_back("DblClick " + ctl("lstRef").selectedEntry()); }
    // The form closes whatever the answer is. The answer goes into the trace first, which is how a
    // test learns what the message box returned.
    void btnAceptar_Click() {
        const int answer = showMessage("Desea salir?", "QV", 292);
        trace_->lines.push_back("Click answer " + std::to_string(answer));
        closeForm();
    }

private:
    // Not owned: it points at the fixture's own Trace, which has to outlive the program.
    Trace* trace_ = nullptr;
};

// The control names must match those in kForm, since the rows pair names with handlers as plain
// text.
const EventTable<FrmVentana> FrmVentana::events = {
    {"frmVentana", Ev::Opened, &FrmVentana::frmVentana_Opened},
    {"btnAceptar", Ev::Click, &FrmVentana::btnAceptar_Click},
    {"chkTotal", Ev::Click, &FrmVentana::chkTotal_Click},
    {"tmrReloj", Ev::Tick, &FrmVentana::tmrReloj_Tick},
    {"lstRef", Ev::DblClick, &FrmVentana::lstRef_DblClick},
};

}  // namespace

// The runtime comes last because it is built from the filled context, catalog and program
// registry. The context keeps the address of the trace member, so a fixture must stay where it was
// constructed.
WindowFixture::WindowFixture() {
    context.station = workdir.station();
    context.workdir = workdir.path();
    context.provide<Trace>(&trace);
    catalog.addJson(kForm, "frmVentana.json");
    catalog.setModule(ModuleDef{"Ostrel", "frmVentana", {"frmVentana"}});
    programs.add<FrmVentana>("FRMVENTANA");
    runtime = std::make_unique<Runtime>(context, catalog, programs);
}

}  // namespace ostrel::testing
