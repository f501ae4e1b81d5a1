#include "forms/floor/frmConsultaMesas.h"

#include "forms/common/campo_picture.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/record.h"

namespace forms::floor {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::forms::EventArgs;
using platform::forms::Ev;
using records::Mesas;

namespace {
constexpr int kCodeColumn = 1;
constexpr int kNameColumn = 2;
}  // namespace

void FrmConsultaMesas::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    campo_ = items.bind(records::items::kCampo);
    tamanoCampo_ = items.bind(records::items::kTamanoCampo);
    mesaTraido_ = items.bind(records::items::kMesaTraido);
}

void FrmConsultaMesas::frmConsultaMesas_Opened() {
    answered_ = false;
    ctl(btnAceptar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "VISTOBUE.BMP"));
    ctl(btnSalir).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "SALIRP.BMP"));

    // Every table in code order; a failed operation ends the listing with the rows read so far.
    auto& list = ctl(ListViewConsultaMesas);
    IndexedFile mesas(context().service<platform::data::DataContext>(), Mesas::file);
    if (mesas.open(OpenMode::ReadOnly).ok()) {
        records::RecordRef<Mesas> table(mesas.area());
        table.clear();
        if (mesas.start().ok()) {
            while (mesas.readNext().ok()) {
                const int row = list.addItem();
                if (row <= 0) continue;
                list.setCell(row, kCodeColumn, table.text(Mesas::tableCode));
                list.setCell(row, kNameColumn, table.text(Mesas::tableName));
            }
        }
        mesas.close();
    }
    list.setFocus();
}

void FrmConsultaMesas::ListViewConsultaMesas_DblClick() { DEVUELVEMESA(); }

void FrmConsultaMesas::ListViewConsultaMesas_ColumnClick(EventArgs& e) {
    ctl(ListViewConsultaMesas).setSortColumn(e.column);
}

void FrmConsultaMesas::btnAceptar_Click() { DEVUELVEMESA(); }

void FrmConsultaMesas::btnSalir_Click() {
    mesaTraido_.set("");
    answered_ = true;
    closeForm();
}

// Closed without an answer (the window's close box): no table, like Salir.
void FrmConsultaMesas::frmConsultaMesas_Closed() {
    if (!answered_) mesaTraido_.set("");
}

void FrmConsultaMesas::DEVUELVEMESA() {
    auto& list = ctl(ListViewConsultaMesas);
    const int row = list.selectedRow();
    if (row <= 0) return;
    mesaTraido_.set(list.cell(row, kCodeColumn));
    answered_ = true;
    closeForm();
}

const platform::forms::EventTable<FrmConsultaMesas> FrmConsultaMesas::events = {
    {on::frmConsultaMesas_Opened, &FrmConsultaMesas::frmConsultaMesas_Opened},
    {on::ListViewConsultaMesas_DblClick, &FrmConsultaMesas::ListViewConsultaMesas_DblClick},
    {on::ListViewConsultaMesas_ColumnClick, &FrmConsultaMesas::ListViewConsultaMesas_ColumnClick},
    {on::btnAceptar_Click, &FrmConsultaMesas::btnAceptar_Click},
    {on::btnSalir_Click, &FrmConsultaMesas::btnSalir_Click},
    {on::frmConsultaMesas_Closed, &FrmConsultaMesas::frmConsultaMesas_Closed},
};

}  // namespace forms::floor

OSTREL_FORM_PROGRAM(forms::floor::FrmConsultaMesas);
