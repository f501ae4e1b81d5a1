// A small module of test forms for the test station: a start form with the
// controls every script verb reaches (password box, keypad array, list view,
// combo box, timer, hidden and disabled buttons, default and cancel buttons)
// and a child form opened modally.
#include "tests/e2e/test_forms.h"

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
  "form": "frmPrueba", "caption": "Prueba", "width": 400, "height": 300,
  "tabOrder": ["txtClave", "txtCant", "btnAceptar", "btnSalir"],
  "defaultButton": "btnAceptar", "cancelButton": "btnSalir",
  "controls": [
    {"name": "txtClave", "kind": "textBox", "id": "0x07000002", "maxLength": 4, "passwordChar": "*"},
    {"name": "txtCant", "kind": "textBox", "id": "0x07000003"},
    {"name": "lblEstado", "kind": "staticText", "id": "0x07000004", "caption": "Listo", "backColor": "#FFFF00"},
    {"name": "btnAceptar", "kind": "commandButton", "id": "0x07000005", "caption": "&Aceptar", "shortcut": "F10"},
    {"name": "btnSalir", "kind": "commandButton", "id": "0x07000006", "caption": "&Salir"},
    {"name": "btnAbrir", "kind": "commandButton", "id": "0x07000007", "caption": "Abrir"},
    {"name": "btnOculto", "kind": "commandButton", "id": "0x07000008", "caption": "Oculto", "visible": false},
    {"name": "btnInactivo", "kind": "commandButton", "id": "0x07000009", "caption": "Inactivo", "enabled": false},
    {"name": "cmdTecla", "kind": "commandButton", "id": "0x0700000A", "array": true,
     "elements": [{"id": "0x0700000B", "caption": "1"}, {"id": "0x0700000C", "caption": "2"},
                  {"id": "0x0700000D", "caption": "3"}]},
    {"name": "lvwLista", "kind": "listView", "id": "0x0700000E",
     "columns": [{"header": "MESA", "width": 80}, {"header": "MONTO", "width": 80, "align": "right"}]},
    {"name": "cboMoneda", "kind": "comboBox", "id": "0x0700000F", "entries": ["Bolívares", "Dólares"]},
    {"name": "tmrReloj", "kind": "timer", "id": "0x07000010", "interval": 1000, "running": true}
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
};

class FrmHija : public platform::forms::Program {
public:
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
    platform::forms::ModuleDef module;
    module.name = "Prueba";
    module.startForm = "frmPrueba";
    module.forms = {"frmPrueba", "frmHija"};
    catalog.setModule(module);
    programs.add<FrmPrueba>("FRMPRUEBA");
    programs.add<FrmHija>("FRMHIJA");
}

}  // namespace e2e
