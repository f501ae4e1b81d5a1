/*
 * Connects the payment form to the program around it: shared items and files, the table's hold,
 * the opening and closing, and the routing of events to handlers. Opening from the floor takes the
 * hold first, then clears the leftover marks, loads the bill and totals it with empty boxes;
 * closing gives the hold back. Whether the bill is a document or an order is not stored but worked
 * out from the desk and table records at each question, so both must stay the same while the form
 * is open.
 */
#include "forms/payment/frmCancelacion.h"

#include <string_view>

#include "forms/common/message_title.h"
#include "forms/common/shared_files.h"
#include "forms/common/shown_words.h"
#include "forms/common/tables/lost_table.h"
#include "forms/payment/item_values.h"
#include "platform/data/data_context.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/empresas.h"
#include "records/impresoras.h"
#include "records/items/authorization.h"
#include "records/items/customers.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"
#include "records/items/payment.h"
#include "records/items/product_entry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/mesas.h"

namespace forms::payment {

using platform::forms::kStyleStop;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::Mesas;
namespace items = records::items;

FrmCancelacion::FrmCancelacion() = default;
FrmCancelacion::~FrmCancelacion() = default;

void FrmCancelacion::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    origenCancelacion_ = registry.bind(items::kOrigenCancelacion);
    mesaLectura_ = registry.bind(items::kMesaLectura);
    documentoACancelar_ = registry.bind(items::kDocumentoACancelar);
    indiceTexto_ = registry.bind(items::kIndiceTexto);
    cantidad_ = registry.bind(items::kCantidad);
    coma_ = registry.bind(items::kComa);
    literal_ = registry.bind(items::kLiteral);
    // The array has one entry more than there are payment types. The last one, totals_[kTypes], is
    // set to zero by LIMPIARTODO and read by btnFormaPago_Click when it works out the amount due.
    for (std::size_t t = 0; t < totals_.size(); ++t) totals_[t] = registry.bind(items::paymentTotals[t]);
    montoVuelto_ = registry.bind(items::kMontoVueltoLec);
    regEmpPar_ = registry.bind(items::kRegEmpPar);
    reg07Par_ = registry.bind(items::kReg07Par);
    reg08Par_ = registry.bind(items::kReg08Par);
    regUsrPar_ = registry.bind(items::kRegUsrPar);
    referencia07_ = registry.bind(items::kReferencia07);
    configuracionLocal_ = registry.bind(items::kConfiguracionLocal);
    autorizacion_ = registry.bind(items::kAutorizacion);
    tipoAutorizacion_ = registry.bind(items::kTipoAutorizacion);
    tipoFactura_ = registry.bind(items::kTipoFactura);
    tipoFiscal_ = registry.bind(items::kTipoFiscal);
    actualizacionCliente_ = registry.bind(items::kActualizacionCliente);
    documentoFiscal_ = registry.bind(items::kDocumentoFiscal);
    documentoPagado_ = registry.bind(items::kDocumentoPagado);
    divisas1Manual_ = registry.bind(items::kDivisas1Manual);
    divisas2Manual_ = registry.bind(items::kDivisas2Manual);
    indiceDivisa1_ = registry.bind(items::kIndiceDivisa1);
    indiceDivisa2_ = registry.bind(items::kIndiceDivisa2);
}

// Both pointers refer to files shared by the station, so the form does not own them.
// IMPRIMIRFACTURA dereferences printers_ without a test, so this has to run before any handler.
void FrmCancelacion::bindSharedFiles(platform::forms::Context& context) {
    customers_ = &common::bindSharedFile(context, records::Clientes::file);
    printers_ = &common::bindSharedFile(context, records::Impresoras::file);
}

void FrmCancelacion::prepareFileBlocks(platform::forms::Context& context) {
    // The hold object exists whatever the origin of the form, but only an opening from the floor
    // takes a table with it.
    hold_ = std::make_unique<common::TableHold>(context.service<platform::data::DataContext>());
    // The callback uses the form through this; hold_ is a member, so it is destroyed along with
    // the form that the callback points to.
    hold_->whenLost([this] { common::closeDownTo(runtime(), form()); });
}

// A look at what the station already knows, with no round trip. It comes before the payment's own
// work in storePayment, btnCuentasPorCobrar_Click and btnDatosCliente_Click.
void FrmCancelacion::tellIfTableLost() { common::stopIfTableLost(context().service<platform::data::DataContext>()); }

void FrmCancelacion::proveTableHeld() {
    common::stopIfTableLostNow(context().service<platform::data::DataContext>());
}

// The whole 20 characters are compared: "ESCOGER MESA" and blanks.
bool FrmCancelacion::fromFloor() const {
    return platform::text::holdsPadded(origenCancelacion_.view(), items::OrigenCancelacion::fromFloor);
}

// A document unless the desk or the table takes payment on the open order.
bool FrmCancelacion::isDocument() const {
    // Both switches must be 0. With the desk at 0 and the table at 1 the bill is the open order,
    // and billFacts, putBillFacts and the storing then all work on order_ instead of document_.
    return ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::fixedTableSwitch) == 0 &&
           ConstRecordRef<Mesas>(reg08Par_.view()).digit(Mesas::takeAwaySwitch) == 0;
}

// A refused table shows nothing of the bill: the form only closes.
void FrmCancelacion::frmCancelacion_Opened() {
    ctl(CmRif).setCaption(ConstRecordRef<Empresas>(regEmpPar_.view()).text(Empresas::taxIdLabel));
    if (fromFloor()) {
        hold_->take(mesaLectura_.view());
        // An empty message means the table is held. Any text is the reason for the refusal, and
        // the return below keeps the bill from being loaded or totalled.
        if (const common::Words message = hold_->message(); !message.empty()) {
            common::showWords(form(), message, common::kMessageTitle, kStyleStop);
            // The flag survives from one opening to the next, so without this the form would still
            // count the previous bill as loaded.
            loaded_ = false;
            closeForm();
            return;
        }
    }
    // The two marks are shared items that outlive the form. Left at yes, they would make the first
    // totalling treat a box as a foreign amount entered by hand.
    setItemYes(divisas1Manual_, false);
    setItemYes(divisas2Manual_, false);
    enterAplicado_ = false;
    // Loading comes first because LIMPIARTODO clears the surcharges on the header in memory and
    // totals from it; in the other order it would work on the header kept from the last opening.
    ACTUALIZADATOSCANCELACION();
    LIMPIARTODO();
}

// The lock goes with the form: it is released only once the form has closed.
void FrmCancelacion::frmCancelacion_Closed() {
    // The origin is read again here, so the item must still hold its opening value for the release
    // to match the take.
    if (fromFloor()) hold_->release();
}

// Leaves without storing: amounts that the totalling put on the header in memory are not written
// to the file on this path.
void FrmCancelacion::btnSalir_Click() { closeForm(); }

// Handlers that need the index of a control array or the key pressed take EventArgs; the others
// take nothing.
const platform::forms::EventTable<FrmCancelacion> FrmCancelacion::events = {
    {on::frmCancelacion_Opened, &FrmCancelacion::frmCancelacion_Opened},
    {on::frmCancelacion_Closed, &FrmCancelacion::frmCancelacion_Closed},
    {on::btnNumero_Click, &FrmCancelacion::btnNumero_Click},
    {on::btnBorrar_Click, &FrmCancelacion::btnBorrar_Click},
    {on::btnBorrarTodo_Click, &FrmCancelacion::btnBorrarTodo_Click},
    {on::btnAceptar_Click, &FrmCancelacion::btnAceptar_Click},
    {on::btnSalir_Click, &FrmCancelacion::btnSalir_Click},
    {on::btnFormaPago_Click, &FrmCancelacion::btnFormaPago_Click},
    {on::txtMonto_KeyPress, &FrmCancelacion::txtMonto_KeyPress},
    {on::txtMonto_GotFocus, &FrmCancelacion::txtMonto_GotFocus},
    {on::txtMonto_LostFocus, &FrmCancelacion::txtMonto_LostFocus},
    {on::btnCuentasPorCobrar_Click, &FrmCancelacion::btnCuentasPorCobrar_Click},
    {on::btnDatosCliente_Click, &FrmCancelacion::btnDatosCliente_Click},
    {on::btnEnter_Click, &FrmCancelacion::btnEnter_Click},
};

}  // namespace forms::payment

OSTREL_FORM_PROGRAM(forms::payment::FrmCancelacion);
