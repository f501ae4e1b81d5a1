#include "forms/floor/frmConsultaMesoneros.h"

#include "forms/common/campo_picture.h"
#include "forms/floor/waiter_code.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/mesoneros.h"
#include "records/record.h"

namespace forms::floor {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::forms::EventArgs;
using platform::forms::Ev;
using records::Mesoneros;

namespace {
constexpr int kCodeColumn = 1;
constexpr int kNameColumn = 2;
constexpr std::string_view kFirstCode = "000";
}  // namespace

void FrmConsultaMesoneros::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    campo_ = items.bind(records::items::kCampo);
    tamanoCampo_ = items.bind(records::items::kTamanoCampo);
    mesoneroTraido_ = items.bind(records::items::kMesoneroTraido);
}

void FrmConsultaMesoneros::frmConsultaMesoneros_Opened() {
    answered_ = false;
    ctl(btnAceptar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "VISTOBUE.BMP"));
    ctl(btnSalir).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "SALIRP.BMP"));

    // Every waiter in code order; a failed operation ends the listing with the rows read so far.
    auto& list = ctl(ListViewConsultaMesoneros);
    IndexedFile mesoneros(context().service<platform::data::DataContext>(), Mesoneros::file);
    if (mesoneros.open(OpenMode::ReadOnly).ok()) {
        records::RecordRef<Mesoneros> waiter(mesoneros.area());
        waiter.clear();
        waiter.setCode(Mesoneros::waiterCode, kFirstCode);
        if (mesoneros.start().ok()) {
            while (mesoneros.readNext().ok()) {
                const int row = list.addItem();
                if (row <= 0) continue;
                list.setCellNumber(row, kCodeColumn, waiter.number(Mesoneros::waiterCode));
                list.setCell(row, kNameColumn, waiter.text(Mesoneros::waiterName));
            }
        }
        mesoneros.close();
    }
    list.setFocus();
}

void FrmConsultaMesoneros::ListViewConsultaMesoneros_DblClick() { DEVUELVEMESONERO(); }

void FrmConsultaMesoneros::ListViewConsultaMesoneros_ColumnClick(EventArgs& e) {
    ctl(ListViewConsultaMesoneros).setSortColumn(e.column);
}

void FrmConsultaMesoneros::btnAceptar_Click() { DEVUELVEMESONERO(); }

void FrmConsultaMesoneros::btnSalir_Click() {
    mesoneroTraido_.set("");
    answered_ = true;
    closeForm();
}

// Closed without an answer (the window's close box): no waiter, like Salir.
void FrmConsultaMesoneros::frmConsultaMesoneros_Closed() {
    if (!answered_) mesoneroTraido_.set("");
}

void FrmConsultaMesoneros::DEVUELVEMESONERO() {
    auto& list = ctl(ListViewConsultaMesoneros);
    const int row = list.selectedRow();
    if (row <= 0) return;
    const auto code = platform::values::wholePart(list.cellNumber(row, kCodeColumn));
    mesoneroTraido_.set(lookupAnswer(static_cast<int>(code % 1000)));
    answered_ = true;
    closeForm();
}

const platform::forms::EventTable<FrmConsultaMesoneros> FrmConsultaMesoneros::events = {
    {on::frmConsultaMesoneros_Opened, &FrmConsultaMesoneros::frmConsultaMesoneros_Opened},
    {on::ListViewConsultaMesoneros_DblClick, &FrmConsultaMesoneros::ListViewConsultaMesoneros_DblClick},
    {on::ListViewConsultaMesoneros_ColumnClick, &FrmConsultaMesoneros::ListViewConsultaMesoneros_ColumnClick},
    {on::btnAceptar_Click, &FrmConsultaMesoneros::btnAceptar_Click},
    {on::btnSalir_Click, &FrmConsultaMesoneros::btnSalir_Click},
    {on::frmConsultaMesoneros_Closed, &FrmConsultaMesoneros::frmConsultaMesoneros_Closed},
};

}  // namespace forms::floor

OSTREL_FORM_PROGRAM(forms::floor::FrmConsultaMesoneros);
