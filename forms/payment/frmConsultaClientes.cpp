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
using platform::forms::Ev;
namespace it = records::items;

namespace {
constexpr std::string_view kList = "ListViewConsultaClientes";
constexpr std::string_view kSearchBox = "txtBusqueda";
constexpr std::string_view kSearchButton = "btnBuscar";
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
    ctl("btnAceptar").setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "VISTOBUE.BMP"));
    ctl("btnSalir").setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "SALIRP.BMP"));
    ctl(kSearchButton).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));

    const records::ConstRecordRef<records::Cajas> desk(reg07Par_.view());
    const auto limit = platform::values::wholePart(desk.number(records::Cajas::customerLookupSetting));
    listOpening(*customers_, static_cast<int>(limit), [this](const CustomerRow& row) { showRow(row); });
    ctl(kList).setFocus();
}

void FrmConsultaClientes::btnBuscar_Click() {
    const std::string searchText = ctl(kSearchBox).text();
    ctl(kList).clearItems();
    listSearch(*customers_, searchText, [this](const CustomerRow& row) { showRow(row); });
    ctl(kList).setFocus();
}

void FrmConsultaClientes::showRow(const CustomerRow& row) {
    auto& list = ctl(kList);
    const int added = list.addItem();
    if (added <= 0) return;
    list.setCell(added, kCodeColumn, row.code);
    list.setCell(added, kNameColumn, row.name);
    list.setCell(added, kTelephoneColumn, row.telephone);
}

// A double click is the gesture that chooses a row (a single click or an
// arrow key only selects it).
void FrmConsultaClientes::ListViewConsultaClientes_DblClick() { DEVUELVECLIENTE(); }

void FrmConsultaClientes::ListViewConsultaClientes_Click() { ctl(kList).setFocus(); }

void FrmConsultaClientes::ListViewConsultaClientes_ColumnClick(EventArgs& e) { ctl(kList).setSortColumn(e.column); }

void FrmConsultaClientes::btnAceptar_Click() { DEVUELVECLIENTE(); }

void FrmConsultaClientes::btnSalir_Click() {
    clienteTraido_.set("");
    closeForm();
}

void FrmConsultaClientes::txtBusqueda_KeyPress(EventArgs& e) {
    if (e.key == platform::forms::kKeyEnter) ctl(kSearchButton).setFocus();
    if (e.key == platform::forms::kKeyEsc) closeForm();
}

void FrmConsultaClientes::DEVUELVECLIENTE() {
    auto& list = ctl(kList);
    const int row = list.selectedRow();
    if (row <= 0) return;
    clienteTraido_.set(list.cell(row, kCodeColumn));
    closeForm();
}

const platform::forms::EventTable<FrmConsultaClientes> FrmConsultaClientes::events = {
    {"frmConsultaClientes", Ev::Opened, &FrmConsultaClientes::frmConsultaClientes_Opened},
    {"ListViewConsultaClientes", Ev::Click, &FrmConsultaClientes::ListViewConsultaClientes_Click},
    {"ListViewConsultaClientes", Ev::DblClick, &FrmConsultaClientes::ListViewConsultaClientes_DblClick},
    {"ListViewConsultaClientes", Ev::ColumnClick, &FrmConsultaClientes::ListViewConsultaClientes_ColumnClick},
    {"btnAceptar", Ev::Click, &FrmConsultaClientes::btnAceptar_Click},
    {"btnSalir", Ev::Click, &FrmConsultaClientes::btnSalir_Click},
    {"btnBuscar", Ev::Click, &FrmConsultaClientes::btnBuscar_Click},
    {"txtBusqueda", Ev::KeyPress, &FrmConsultaClientes::txtBusqueda_KeyPress},
};

}  // namespace forms::payment

OSTREL_PROGRAM(forms::payment::FrmConsultaClientes, "FRMCONSULTACLIENTES");
