// A small module of test forms for the test station: a start form with the
// controls every script verb reaches (password box, read-only box, keypad
// array, list view, list box, combo box, timer, hidden and disabled buttons,
// default and cancel buttons, shortcut keys), buttons that run commands and
// write a file on the station's C: drive, and child forms opened modally (one
// without a close box).
#include "tests/e2e/test_forms.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/forms/runtime.h"
#include "platform/text/cp1252.h"
#include "platform/values/clock.h"

namespace e2e {
namespace {

using platform::forms::EventArgs;
using platform::forms::EventTable;
using platform::forms::Ev;
using platform::text::cp;

const char* kPrueba = R"({
  "form": "frmPrueba", "caption": "Prueba", "width": 400, "height": 300, "backColor": "#102030",
  "tabOrder": ["txtClave", "txtCant", "btnAceptar", "btnSalir"],
  "defaultButton": "btnAceptar", "cancelButton": "btnSalir",
  "controls": [
    {"name": "txtClave", "kind": "textBox", "id": "0x07000002", "maxLength": 4, "passwordChar": "*"},
    {"name": "txtCant", "kind": "textBox", "id": "0x07000003"},
    {"name": "lblEstado", "kind": "staticText", "id": "0x07000004", "caption": "Listo", "backColor": "#FF8000"},
    {"name": "btnAceptar", "kind": "commandButton", "id": "0x07000005", "caption": "&Aceptar", "shortcut": "F10"},
    {"name": "btnSalir", "kind": "commandButton", "id": "0x07000006", "caption": "&Salir"},
    {"name": "btnAbrir", "kind": "commandButton", "id": "0x07000007", "caption": "Abrir"},
    {"name": "btnOculto", "kind": "commandButton", "id": "0x07000008", "caption": "&Oculto", "visible": false},
    {"name": "btnInactivo", "kind": "commandButton", "id": "0x07000009", "caption": "Inactivo", "enabled": false,
     "shortcut": "F5"},
    {"name": "cmdTecla", "kind": "commandButton", "id": "0x0700000A", "array": true,
     "elements": [{"id": "0x0700000B", "caption": "1"}, {"id": "0x0700000C", "caption": "2"},
                  {"id": "0x0700000D", "caption": "3"}]},
    {"name": "lvwLista", "kind": "listView", "id": "0x0700000E",
     "columns": [{"header": "MESA", "width": 80}, {"header": "MONTO", "width": 80, "align": "right"}]},
    {"name": "cboMoneda", "kind": "comboBox", "id": "0x0700000F", "entries": ["Bolívares", "Dólares"]},
    {"name": "tmrReloj", "kind": "timer", "id": "0x07000010", "interval": 1000, "running": true},
    {"name": "txtSolo", "kind": "textBox", "id": "0x07000011", "text": "fijo", "displayOnly": true},
    {"name": "lstNotas", "kind": "listBox", "id": "0x07000012", "entries": ["uno", "dos", "tres"]},
    {"name": "lblDos", "kind": "staticText", "id": "0x07000013", "caption": "Uno\r\nDos"},
    {"name": "btnCtrl", "kind": "commandButton", "id": "0x07000014", "caption": "Ctrl", "shortcut": "Ctrl+F7"},
    {"name": "btnCtrlShift", "kind": "commandButton", "id": "0x07000015", "caption": "CtrlShift",
     "shortcut": "Ctrl+Shift+F11"},
    {"name": "btnComando", "kind": "commandButton", "id": "0x07000016", "caption": "Comando"},
    {"name": "btnArchivo", "kind": "commandButton", "id": "0x07000017", "caption": "Archivo"},
    {"name": "btnSinCierre", "kind": "commandButton", "id": "0x07000018", "caption": "Sin cierre"}
  ]
})";

const char* kSinCierre = R"({
  "form": "frmSinCierre", "caption": "Sin cierre", "width": 200, "height": 100, "closeBox": false,
  "controls": [
    {"name": "btnCerrar", "kind": "commandButton", "id": "0x07000002", "caption": "Cerrar"}
  ]
})";

const char* kHija = R"({
  "form": "frmHija", "caption": "Hija", "width": 200, "height": 100,
  "controls": [
    {"name": "btnCerrar", "kind": "commandButton", "id": "0x07000002", "caption": "Cerrar"}
  ]
})";

class FrmPrueba : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const EventTable<FrmPrueba> events;

    void frmPrueba_Opened() {
        std::string date = "??????";
        context().service<platform::values::Clock>().readDate(date);
        ctl("lblEstado").setCaption("Fecha " + date);
        auto& list = ctl("lvwLista");
        for (auto [mesa, monto] : {std::pair{"Mesa 2", "10,00"}, std::pair{"Mesa 1", "5,00"}}) {
            int row = list.addItem();
            list.setCell(row, 1, mesa);
            list.setCell(row, 2, monto);
        }
    }
    void btnAceptar_Click() {
        if (ctl("txtClave").text() == "1234") showMessage("Clave correcta", "QV", 0);
        else showMessage(cp("Clave inválida"), "QV", 48);
    }
    void btnSalir_Click() {
        if (showMessage(cp("¿Desea salir?"), "QV", 292) == 6) closeForm();
    }
    void btnAbrir_Click() {
        openForm("FRMHIJA");
        ctl("lblEstado").setCaption("De vuelta");
    }
    void cmdTecla_Click(EventArgs& e) {
        auto& box = ctl("txtCant");
        box.setText(box.text() + ctl("cmdTecla", e.index).caption());
    }
    void lvwLista_ColumnClick(EventArgs& e) { ctl("lvwLista").setSortColumn(e.column); }
    void lvwLista_DblClick() {
        auto& list = ctl("lvwLista");
        ctl("lblEstado").setCaption(list.cell(list.selectedRow(), 1));
    }
    void cboMoneda_EntryChosen() { ctl("lblEstado").setCaption(ctl("cboMoneda").selectedEntry()); }
    void tmrReloj_Tick() {
        ctl("lblEstado").setCaption("Tic");
        ctl("tmrReloj").setTimerEnabled(false);
    }
    void txtCant_GotFocus() { ctl("lblEstado").setCaption("En cantidad"); }
    // Letters go in upper case; an "x" is refused.
    void txtCant_KeyPress(EventArgs& e) {
        if (e.key == 'x') e.key = 0;
        else if (e.key >= 'a' && e.key <= 'z') e.key -= 'a' - 'A';
    }
    void btnOculto_Click() { ctl("lblEstado").setCaption("Oculto"); }
    void btnInactivo_Click() { ctl("lblEstado").setCaption("Inactivo"); }
    void btnCtrl_Click() { ctl("lblEstado").setCaption("Ctrl+F7"); }
    void btnCtrlShift_Click() { ctl("lblEstado").setCaption("Ctrl+Shift+F11"); }
    // Two command lines for a program the station does not know, and a failed call.
    void btnComando_Click() {
        form().startCommand("NOEXISTE.EXE /X");
        form().runCommandAndWait("NOEXISTE.BAT");
        ctl("lvwLista").setSortColumn(0);
    }
    // A folder made on the C: drive, then a file written in it under another letter case.
    void btnArchivo_Click() {
        std::error_code ec;
        std::filesystem::create_directories(context().resolve("C:\\Ostrel"), ec);
        std::ofstream(context().resolve("C:\\OSTREL\\PRUEBA.TXT")) << "prueba";
    }
    void btnSinCierre_Click() { openForm("FRMSINCIERRE"); }
};

const EventTable<FrmPrueba> FrmPrueba::events = {
    {"frmPrueba", Ev::Opened, &FrmPrueba::frmPrueba_Opened},
    {"btnAceptar", Ev::Click, &FrmPrueba::btnAceptar_Click},
    {"btnSalir", Ev::Click, &FrmPrueba::btnSalir_Click},
    {"btnAbrir", Ev::Click, &FrmPrueba::btnAbrir_Click},
    {"cmdTecla", Ev::Click, &FrmPrueba::cmdTecla_Click},
    {"lvwLista", Ev::ColumnClick, &FrmPrueba::lvwLista_ColumnClick},
    {"lvwLista", Ev::DblClick, &FrmPrueba::lvwLista_DblClick},
    {"cboMoneda", Ev::EntryChosen, &FrmPrueba::cboMoneda_EntryChosen},
    {"tmrReloj", Ev::Tick, &FrmPrueba::tmrReloj_Tick},
    {"txtCant", Ev::GotFocus, &FrmPrueba::txtCant_GotFocus},
    {"txtCant", Ev::KeyPress, &FrmPrueba::txtCant_KeyPress},
    {"btnOculto", Ev::Click, &FrmPrueba::btnOculto_Click},
    {"btnInactivo", Ev::Click, &FrmPrueba::btnInactivo_Click},
    {"btnCtrl", Ev::Click, &FrmPrueba::btnCtrl_Click},
    {"btnCtrlShift", Ev::Click, &FrmPrueba::btnCtrlShift_Click},
    {"btnComando", Ev::Click, &FrmPrueba::btnComando_Click},
    {"btnArchivo", Ev::Click, &FrmPrueba::btnArchivo_Click},
    {"btnSinCierre", Ev::Click, &FrmPrueba::btnSinCierre_Click},
};

class FrmHija : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const EventTable<FrmHija> events;
    void btnCerrar_Click() { closeForm(); }
};

const EventTable<FrmHija> FrmHija::events = {
    {"btnCerrar", Ev::Click, &FrmHija::btnCerrar_Click},
};

}  // namespace

TestModule::TestModule() {
    catalog.addJson(kPrueba, "frmPrueba.json");
    catalog.addJson(kHija, "frmHija.json");
    catalog.addJson(kSinCierre, "frmSinCierre.json");
    platform::forms::ModuleDef module;
    module.name = "Prueba";
    module.startForm = "frmPrueba";
    module.forms = {"frmPrueba", "frmHija", "frmSinCierre"};
    catalog.setModule(module);
    programs.add<FrmPrueba>("FRMPRUEBA");
    programs.add<FrmHija>("FRMHIJA");
    programs.add<FrmHija>("FRMSINCIERRE");
}

}  // namespace e2e
