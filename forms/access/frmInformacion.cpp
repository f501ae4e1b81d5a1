// frmInformacion: the unpaid documents of this cash desk and the open tables
// of all desks. Each list is read from its file once, when the form opens;
// table and waiter names are looked up by code ("???.." when not on file).
#include "forms/access/frmInformacion.h"

#include <string>
#include <string_view>

#include "forms/common/campo_picture.h"
#include "forms/common/lookup.h"
#include "forms/common/record_access.h"
#include "platform/forms/keys.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/values/date.h"
#include "records/facturas_t.h"
#include "records/items/startup.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::access {

using platform::forms::kKeyEsc;

namespace {

using platform::forms::EventArgs;
using platform::forms::Ev;
using records::ConstRecordRef;
using records::FacturasT;
using records::PedidosT;

// The amount columns show a negative total with its sign: the definition's
// mask has no sign place, and a credit shown as a charge would mislead.
constexpr std::string_view kSignedAmountMask = "ZZZ.ZZZ.ZZZ.ZZ9,99-";
constexpr int kDocumentsAmountColumn = 4;
constexpr int kTablesAmountColumn = 3;

// Both lists start reading at waiter "000" on their waiter key.
constexpr std::string_view kFirstWaiter = "000";
constexpr std::string_view kFirstDate = "00000000";
constexpr std::size_t kPedidosWaiterKey = 1;

// The three files one list reads, open read-only for as long as it lives. A
// file that fails to open leaves its list empty (no start) or its names
// "???.." (no record found); the failed open is logged.
struct ListFiles {
    ListFiles(const platform::data::DataContext& data, std::string_view headersFile)
        : headers(data, headersFile), mesoneros(data, records::Mesoneros::file), mesas(data, records::Mesas::file) {}
    common::OpenFile headers;
    common::OpenFile mesoneros;
    common::OpenFile mesas;
};

}  // namespace

void FrmInformacion::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    regUsrPar_ = items.bind(records::items::kRegUsrPar);
    campo_ = items.bind(records::items::kCampo);
    tamanoCampo_ = items.bind(records::items::kTamanoCampo);
}

void FrmInformacion::frmInformacion_Opened() {
    ctl(btnSalir).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "SALIRP.BMP"));

    ctl(ListViewDocumentos).setColumnFormat(kDocumentsAmountColumn, kSignedAmountMask);
    ctl(ListViewMesas).setColumnFormat(kTablesAmountColumn, kSignedAmountMask);
    MUESTRADOCUMENTOS();
}

void FrmInformacion::MUESTRADOCUMENTOS() {
    showUnpaidDocuments();
    showOpenTables();
    ctl(btnSalir).setFocus();
}

// Documents of the working cash desk still unpaid: issued (status blank),
// with a total other than zero, in waiter and date order.
void FrmInformacion::showUnpaidDocuments() {
    auto& list = ctl(ListViewDocumentos);
    list.clearItems();
    ListFiles files(context().service<platform::data::DataContext>(), FacturasT::file);

    const auto workingDesk =
        ConstRecordRef<records::Usuarios>(regUsrPar_.view()).number(records::Usuarios::defaultDesk);
    common::KeyOrder<FacturasT> documents(files.headers.file(), std::string(kFirstWaiter) + std::string(kFirstDate),
                                          FacturasT::waiterDateKey);
    while (const auto* document = documents.next()) {
        if (!(document->number(FacturasT::issuingDesk) == workingDesk)) continue;
        if (document->text(FacturasT::status)[0] != FacturasT::issuedUnpaid) continue;
        const auto total = document->number(FacturasT::total);
        if (platform::values::isZero(total)) continue;
        const int row = list.addItem();
        if (row <= 0) continue;
        list.setCellNumber(row, 1, document->number(FacturasT::documentNumber));
        list.setCell(row, 2, common::tableName(files.mesas.file(), document->text(FacturasT::tableCode)));
        list.setCell(row, 3, common::waiterName(files.mesoneros.file(), document->code(FacturasT::waiterCode)));
        list.setCellNumber(row, kDocumentsAmountColumn, total);
        list.setCell(row, 5, platform::values::timeToDisplay(document->text(FacturasT::documentTime)));
    }
    list.setSortColumn(1);
}

// Open orders of every cash desk: each header whose total is not zero, in
// waiter order.
void FrmInformacion::showOpenTables() {
    auto& list = ctl(ListViewMesas);
    list.clearItems();
    ListFiles files(context().service<platform::data::DataContext>(), PedidosT::file);

    common::KeyOrder<PedidosT> orders(files.headers.file(), kFirstWaiter, kPedidosWaiterKey);
    while (const auto* order = orders.next()) {
        const auto total = order->number(PedidosT::total);
        if (platform::values::isZero(total)) continue;
        const int row = list.addItem();
        if (row <= 0) continue;
        list.setCell(row, 1, common::tableName(files.mesas.file(), order->text(PedidosT::tableCode)));
        list.setCell(row, 2, common::waiterName(files.mesoneros.file(), order->code(PedidosT::waiterCode)));
        list.setCellNumber(row, kTablesAmountColumn, total);
        list.setCell(row, 4, platform::values::timeToDisplay(order->text(PedidosT::createdTime)));
    }
    list.setSortColumn(1);
}

void FrmInformacion::ListViewDocumentos_ColumnClick(EventArgs& e) { ctl(ListViewDocumentos).setSortColumn(e.column); }

void FrmInformacion::ListViewMesas_ColumnClick(EventArgs& e) { ctl(ListViewMesas).setSortColumn(e.column); }

void FrmInformacion::ListViewDocumentos_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) closeForm();
}

void FrmInformacion::btnSalir_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) closeForm();
}

void FrmInformacion::btnSalir_Click() { closeForm(); }

const platform::forms::EventTable<FrmInformacion> FrmInformacion::events = {
    {on::frmInformacion_Opened, &FrmInformacion::frmInformacion_Opened},
    {on::ListViewDocumentos_ColumnClick, &FrmInformacion::ListViewDocumentos_ColumnClick},
    {on::ListViewMesas_ColumnClick, &FrmInformacion::ListViewMesas_ColumnClick},
    {on::ListViewDocumentos_KeyPress, &FrmInformacion::ListViewDocumentos_KeyPress},
    {on::btnSalir_KeyPress, &FrmInformacion::btnSalir_KeyPress},
    {on::btnSalir_Click, &FrmInformacion::btnSalir_Click},
};

}  // namespace forms::access

OSTREL_FORM_PROGRAM(forms::access::FrmInformacion);
