// frmPedidos: the line operations and the dialogs around the order — delete,
// reduce and repeat lines, the whole-order discount, the price level, the
// printing switch, moves and split, the customer and grouping buttons.
//
// The right digits differ by operation: delete and reduce pass only on 1
// (delete also on 0 where the desk lets unsent lines go), the price level only
// on 1; grouping, moves, split and options ask only on 0. Where only 1 passes,
// any other digit asks a supervisor.
#include <string>

#include "forms/common/authorization.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "forms/common/system_state.h"
#include "forms/order/frmPedidos.h"
#include "forms/order/frmPedidos_parts.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/estado_sistema.h"
#include "records/items/customers.h"
#include "records/items/line_operations.h"
#include "records/pedidos_r.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::order {

namespace {

namespace items = records::items;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::PedidosR;
using records::Usuarios;

constexpr std::string_view kDeleteLine = "ELIMINAR RENGLON";

// A three-digit line number as a number; 0 for anything else.
int lineNumberOf(std::string_view digits) {
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

// --- Delete, reduce, repeat -------------------------------------------------

void FrmPedidos::btnEliminarRenglon_Click() {
    tellIfTableLost();
    usuarioQueAutoriza_.set("");
    cajaLectura_.set(ConstRecordRef<Cajas>(reg07Par_.view()).bytesOf(Cajas::deskCode));
    const int digit = ConstRecordRef<Usuarios>(regUsrPar_.view()).digit(Usuarios::rightDeleteLine);
    const bool unsentMayGo = ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::lineDeletionByKitchenMark) == 1;
    if ((digit == 0 && unsentMayGo) || digit == 1 || common::askSupervisor(form(), kDeleteLine))
        openForm(programs::FRMELIMINARRENGLON);
    MOSTRARPEDIDO();
    focusProduct();
}

// The reduce button borrows the delete right and its name.
void FrmPedidos::btnReducirRenglon_Click() {
    tellIfTableLost();
    if (ConstRecordRef<Usuarios>(regUsrPar_.view()).digit(Usuarios::rightDeleteLine) == 1 ||
        common::askSupervisor(form(), kDeleteLine))
        openForm(programs::FRMREDUCIRRENGLON);
    MOSTRARPEDIDO();
    focusProduct();
}

void FrmPedidos::btnRepetirRenglon_Click() {
    tellIfTableLost();
    renglonRepetir_.set(items::kNoLine);
    openForm(programs::FRMREPETIRRENGLON);
    const int start = lineNumberOf(renglonRepetir_.view());
    if (start != 0) repeatRun(start, true);
    MOSTRARPEDIDO();
    focusProduct();
}

void FrmPedidos::BtnRepetirProducto_Click() {
    tellIfTableLost();
    const bool attached = ConstRecordRef<Empresas>(regEmpPar_.view()).digit(Empresas::dependentLines) == 1;
    repeatRun(attached ? lastFlag0LineNumber_ : lastLineNumber_, false);
    MOSTRARPEDIDO();
    focusProduct();
}

// Enters again the product of line `start` and, with the company's attached
// lines, of the attached lines after it. The line is read alone and the file
// closed before the product entry, which opens it itself.
void FrmPedidos::repeatRun(int start, bool fromDialog) {
    const bool attached = ConstRecordRef<Empresas>(regEmpPar_.view()).digit(Empresas::dependentLines) == 1;
    int number = start;
    for (bool first = true;; first = false) {
        std::optional<records::Record<PedidosR>> line;
        {
            common::OpenFile file(data(), PedidosR::file);
            std::string key(platform::text::fit(mesaLectura_.view(), PedidosR::lineTableCode.length));
            key += static_cast<char>('0' + number / 100);
            key += static_cast<char>('0' + number / 10 % 10);
            key += static_cast<char>('0' + number % 10);
            const auto found = file.ok() ? common::findByKey<PedidosR>(file.file(), key, PedidosR::byLineNumber)
                                         : common::Found<PedidosR>{std::nullopt, file.opened()};
            // A missing file is not a missing line: the run ends there.
            common::stopIfMissing(PedidosR::file, found.outcome);
            line = found.record;
        }
        // The line asked for is gone (the end of an attached run is not).
        if (first && !line) proveTableHeld();
        if (attached && !line) return;
        if (attached && !first && line->digit(PedidosR::groupFlag) == 0) return;
        if (attached && first && fromDialog && line->digit(PedidosR::groupFlag) == 1) return;
        if (!line) {
            showMessage(platform::text::cp("Renglón no existe!"), common::kMessageTitle, platform::forms::kStyleNone);
            return;
        }
        entry_.product.setText(records::Productos::productCode, line->text(PedidosR::productCode));
        if (fromDialog) cantidadDefecto_.set(line->bytesOf(PedidosR::quantity));
        SELECCIONARPRODUCTO();
        if (!attached) return;
        number = (number + 1) % 1000;
    }
}

// --- Discount, price level, printing switch ---------------------------------

// Without the desk's discount switch the button does nothing, not even the focus.
void FrmPedidos::btnDescuento_Click() {
    tellIfTableLost();
    if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::discountButton) != 1) return;
    openForm(programs::FRMDESCUENTOTOTAL);
    MOSTRARPEDIDO();
    focusProduct();
}

void FrmPedidos::btnNroPrecio_Click() {
    usuarioQueAutoriza_.set("");
    cajaLectura_.set(ConstRecordRef<Cajas>(reg07Par_.view()).bytesOf(Cajas::deskCode));
    if (ConstRecordRef<Usuarios>(regUsrPar_.view()).digit(Usuarios::rightChoosePrice) == 1 ||
        common::askSupervisor(form(), "ESCOGER PRECIO"))
        openForm(programs::FRMESCOGERPRECIO);
    MOSTRARPEDIDO();
    focusProduct();
}

// The switch turned over under the record's lock; the label shows what is
// stored afterwards, so a failed rewrite leaves it as it was.
void FrmPedidos::btnImpresionActiva_Click() {
    if (ConstRecordRef<Usuarios>(regUsrPar_.view()).digit(Usuarios::printingToggle) == 1) {
        const common::PrintingToggle toggled = common::togglePrintingSwitch(data());
        showPrintingSwitch(toggled.stored);
        if (toggled.update != common::StateUpdate::Written)
            showFailure(platform::text::cp("Problemas al actualizar impresión activa!"),
                        common::kMessageTitle, platform::forms::kStyleExclamation);
    }
    focusProduct();
}

// --- Moves and split ---------------------------------------------------------

// The screen closes when the transfer form returns, whatever it moved.
void FrmPedidos::btnMudarProducto_Click() {
    tellIfTableLost();
    if (common::authorize(form(), "MUDAR PRODUCTO")) {
        openForm(programs::FRMMUDARPRODUCTOMESA);
        closeForm();
    }
    focusProduct();
}

void FrmPedidos::BtnMudarMesa_Click() {
    tellIfTableLost();
    if (common::authorize(form(), "MUDAR MESA")) {
        openForm(programs::FRMMUDARMESA);
        closeForm();
    }
    focusProduct();
}

// --- Customer and grouping ------------------------------------------------

// The order is re-taxed however the customer form was left, where the
// company works with the decree rate.
void FrmPedidos::BtnDatosCliente_Click() {
    tellIfTableLost();
    actualizacionCliente_.set(items::kForOrder);
    openForm(programs::FRMDATOSCLIENTE);
    focusProduct();
    if (ConstRecordRef<Empresas>(regEmpPar_.view()).digit(Empresas::decree2602) == 1 && DECRETO2602())
        MOSTRARPEDIDO();
}

void FrmPedidos::btnAgruparPedido_Click() {
    tellIfTableLost();
    if (common::authorize(form(), "AGRUPAR") &&
        showMessage("Desea agrupar pedido?", common::kMessageTitle, platform::forms::kStyleQuestionYes) ==
            platform::forms::kAnswerYes) {
        AGRUPARRENGLONES();
        MOSTRARPEDIDO();
    }
    focusProduct();
}

}  // namespace forms::order
