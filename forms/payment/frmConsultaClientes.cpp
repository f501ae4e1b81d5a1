#include "forms/payment/frmConsultaClientes.h"

#include "forms/common/campo_picture.h"
#include "forms/common/shared_files.h"
#include "forms/payment/customer_search.h"
#include "platform/data/data_context.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/items/customers.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::payment {

using platform::forms::EventArgs;
namespace it = records::items;

namespace {
constexpr int kCodeColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kTelephoneColumn = 3;
}  // namespace

void FrmConsultaClientes::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    clienteTraido_ = items.bind(it::kClienteTraido);
    reg07Par_ = items.bind(it::kReg07Par);
    campo_ = items.bind(it::kCampo);
    tamanoCampo_ = items.bind(it::kTamanoCampo);
}

void FrmConsultaClientes::bindSharedFiles(platform::forms::Context& context) {
    customers_ = &common::bindSharedFile(context, records::Clientes::file);
}

void FrmConsultaClientes::frmConsultaClientes_Opened() {
    ctl(btnAceptar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "VISTOBUE.BMP"));
    ctl(btnSalir).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "SALIRP.BMP"));
    ctl(btnBuscar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));

    const records::ConstRecordRef<records::Cajas> desk(reg07Par_.view());
    const auto limit = platform::values::wholePart(desk.number(records::Cajas::customerLookupSetting));
    listOpening(*customers_, static_cast<int>(limit), [this](const CustomerRow& row) { showRow(row); });
    ctl(ListViewConsultaClientes).setFocus();
}

void FrmConsultaClientes::btnBuscar_Click() {
    const std::string searchText = ctl(txtBusqueda).text();
    ctl(ListViewConsultaClientes).clearItems();
    listSearch(*customers_, searchText, [this](const CustomerRow& row) { showRow(row); });
    ctl(ListViewConsultaClientes).setFocus();
}

void FrmConsultaClientes::showRow(const CustomerRow& row) {
    auto& list = ctl(ListViewConsultaClientes);
    const int added = list.addItem();
    if (added <= 0) return;
    list.setCell(added, kCodeColumn, row.code);
    list.setCell(added, kNameColumn, row.name);
    list.setCell(added, kTelephoneColumn, row.telephone);
}

// A double click is the gesture that chooses a row (a single click or an
// arrow key only selects it).
void FrmConsultaClientes::ListViewConsultaClientes_DblClick() { DEVUELVECLIENTE(); }

void FrmConsultaClientes::ListViewConsultaClientes_Click() { ctl(ListViewConsultaClientes).setFocus(); }

void FrmConsultaClientes::ListViewConsultaClientes_ColumnClick(EventArgs& e) {
    ctl(ListViewConsultaClientes).setSortColumn(e.column);
}

void FrmConsultaClientes::btnAceptar_Click() { DEVUELVECLIENTE(); }

void FrmConsultaClientes::btnSalir_Click() {
    clienteTraido_.set("");
    closeForm();
}

void FrmConsultaClientes::txtBusqueda_KeyPress(EventArgs& e) {
    if (e.key == platform::forms::kKeyEnter) ctl(btnBuscar).setFocus();
    if (e.key == platform::forms::kKeyEsc) closeForm();
}

void FrmConsultaClientes::DEVUELVECLIENTE() {
    auto& list = ctl(ListViewConsultaClientes);
    const int row = list.selectedRow();
    if (row <= 0) return;
    clienteTraido_.set(list.cell(row, kCodeColumn));
    closeForm();
}

const platform::forms::EventTable<FrmConsultaClientes> FrmConsultaClientes::events = {
    {on::frmConsultaClientes_Opened, &FrmConsultaClientes::frmConsultaClientes_Opened},
    {on::ListViewConsultaClientes_Click, &FrmConsultaClientes::ListViewConsultaClientes_Click},
    {on::ListViewConsultaClientes_DblClick, &FrmConsultaClientes::ListViewConsultaClientes_DblClick},
    {on::ListViewConsultaClientes_ColumnClick, &FrmConsultaClientes::ListViewConsultaClientes_ColumnClick},
    {on::btnAceptar_Click, &FrmConsultaClientes::btnAceptar_Click},
    {on::btnSalir_Click, &FrmConsultaClientes::btnSalir_Click},
    {on::btnBuscar_Click, &FrmConsultaClientes::btnBuscar_Click},
    {on::txtBusqueda_KeyPress, &FrmConsultaClientes::txtBusqueda_KeyPress},
};

}  // namespace forms::payment

OSTREL_FORM_PROGRAM(forms::payment::FrmConsultaClientes);
