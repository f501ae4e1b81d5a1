// frmDatosCliente's entry: the current box, the on-screen keyboard, the
// editing keys, Enter and Esc, the look-up list, the decree payment-form
// button and "Salir".
#include "forms/payment/frmDatosCliente.h"
#include "platform/forms/keys.h"
#include "platform/text/ascii.h"
#include "records/items/customers.h"

namespace forms::payment {

using platform::forms::EventArgs;
namespace it = records::items;

using platform::forms::kKeyEnter;
using platform::forms::kKeyEsc;

namespace {
constexpr int kLastBox = 5;
}  // namespace

void FrmDatosCliente::txtDatosCliente_LostFocus(EventArgs& e) {
    currentBox_ = e.index;
    currentLength_ = lastCharacterAt(box(e.index).text(), e.index == 1 ? kCodeWidth : kTextWidth);
}

void FrmDatosCliente::txtDatosCliente_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) return closeForm();
    if (e.key != kKeyEnter) return;
    if (e.index < kLastBox) return box(e.index + 1).setFocus();
    auto& decreeButton = ctl(btnFormaPago);
    (decreeButton.visible() ? decreeButton : ctl(btnAceptar)).setFocus();
}

void FrmDatosCliente::BtnCliente_Click(EventArgs& e) {
    auto& current = box(currentBox_);
    current.setText(typedAt(current.text(), currentLength_, keyCharacter(ctl(BtnCliente, e.index).caption())));
    focusCurrentBox();
}

void FrmDatosCliente::btnCorregir_Click() {
    auto& current = box(currentBox_);
    current.setText(erasedAt(current.text(), currentLength_));
    focusCurrentBox();
}

void FrmDatosCliente::btnBorrarTodo_Click() {
    for (int k = 1; k <= kLastBox; ++k) box(k).setText("");
    focusCodeBox();
}

void FrmDatosCliente::lblDatosCliente_Click(EventArgs& e) {
    currentBox_ = e.index;
    focusCurrentBox();
}

void FrmDatosCliente::btnConsultar_Click() {
    openForm(programs::FRMCONSULTACLIENTES);
    box(1).setText(clienteTraido_.view());
    focusCodeBox();
}

void FrmDatosCliente::btnSalir_Click() {
    const bool incomplete = platform::text::isBlank(box(1).text()) || platform::text::isBlank(box(2).text());
    if (actualizacionCliente_.view() == it::kForDocument && incomplete) return focusCodeBox();
    closeForm();
}

void FrmDatosCliente::btnFormaPago_Click() { CAMBIARFORMAPAGO(); }

void FrmDatosCliente::btnFormaPago_KeyPress(EventArgs& e) {
    switch (e.key) {
        case '1':
        case '2': setDecreeForm(static_cast<char>(e.key)); return MOSTRARFORMAPAGO();
        case kKeyEnter: return ctl(btnAceptar).setFocus();
        case kKeyEsc: return closeForm();
        default: return;
    }
}

void FrmDatosCliente::CAMBIARFORMAPAGO() {
    setDecreeForm(nextDecreeForm(decreeForm()));
    MOSTRARFORMAPAGO();
}

void FrmDatosCliente::MOSTRARFORMAPAGO() {
    if (const auto caption = decreeCaption(decreeForm())) ctl(btnFormaPago).setCaption(*caption);
}

void FrmDatosCliente::focusCurrentBox() {
    if (currentBox_ == 1) return focusCodeBox();
    box(currentBox_).setFocus();
}

void FrmDatosCliente::focusCodeBox() {
    if (box(1).hasFocus()) return lookUpCode();
    box(1).setFocus();
}

}  // namespace forms::payment
