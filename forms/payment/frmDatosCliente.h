// frmDatosCliente (program FRMDATOSCLIENTE): the customer data dialog. It
// captures the customer of an order ("PEDIDO  ", the table MESA-LECTURA) or
// of a document ("FACTURA ", DOCUMENTO-FISCAL) on a touch keyboard, looks the
// code up every time the code box receives the focus (CLIENTES, then the
// national registry and the desk's default address for a code not on file),
// and on acceptance stores the customer, puts its code and the decree-2602
// payment form on the caller's header and sets ACTIVA-2602.
//
// The acceptance decides between a new customer and a rewrite by the look-up
// of the code it stores: a code changed with the physical keyboard since the
// last look-up is looked up again there. Esc in a box or on the payment-form
// button closes at once; "Salir" keeps a document's dialog open while its
// code or name is blank.
#pragma once

#include <string>

#include "formdefs/bind/frmDatosCliente.h"
#include "forms/payment/customer_entry.h"
#include "forms/payment/customer_header.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::payment {

class FrmDatosCliente : public platform::forms::FormProgram<formdefs::bind::frmDatosCliente> {
public:
    static const platform::forms::EventTable<FrmDatosCliente> events;

    // The customer is written with the order or document: a stopped station
    // refuses the form.
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void frmDatosCliente_Opened();
    void txtDatosCliente_GotFocus(platform::forms::EventArgs& e);
    void txtDatosCliente_LostFocus(platform::forms::EventArgs& e);
    void txtDatosCliente_KeyPress(platform::forms::EventArgs& e);
    void BtnCliente_Click(platform::forms::EventArgs& e);
    void lblDatosCliente_Click(platform::forms::EventArgs& e);
    void btnCorregir_Click();
    void btnBorrarTodo_Click();
    void btnConsultar_Click();
    void btnSalir_Click();
    void btnAceptar_Click();
    void btnFormaPago_Click();
    void btnFormaPago_KeyPress(platform::forms::EventArgs& e);

    // Steps the decree payment form to its next value and shows it.
    void CAMBIARFORMAPAGO();
    // Shows the decree payment form as the button's caption.
    void MOSTRARFORMAPAGO();

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void bindSharedFiles(platform::forms::Context& context) override;

private:
    // The look-up that runs when the code box receives the focus.
    void lookUpCode();
    // The focus to the code box; its look-up runs even when it has the focus already.
    void focusCodeBox();
    void focusCurrentBox();
    void showCustomer(const records::Record<records::Clientes>& customer);
    CustomerBoxes readBoxes();
    void refuse(Refusal refusal);
    void stop(std::string_view utf8Text);

    platform::forms::Control& box(int element);
    bool decreeOn() const;
    char decreeForm() const;
    void setDecreeForm(char form);
    // The header the caller names: an order unless the tag is "FACTURA ".
    HeaderKind openingHeader() const;
    std::string headerKey(HeaderKind kind) const;

    platform::data::IndexedFile* customers_ = nullptr;  // the station's shared CLIENTES
    int currentBox_ = 1;
    int currentLength_ = 0;
    std::string lookedUpKey_;  // the code of the last look-up

    platform::items::Item existeCliente_;
    platform::items::Item mesaLectura_;
    platform::items::Item clienteTraido_;
    platform::items::Item reg07Par_;
    platform::items::Item regEmpPar_;
    platform::items::Item regIvaPar_;
    platform::items::Item actualizacionCliente_;
    platform::items::Item documentoFiscal_;
    platform::items::Item tamanoVariable_;
    platform::items::Item variable_;
    platform::items::Item formaPago2602_;
    platform::items::Item activa2602_;
    platform::items::Item ivaDecreto2602_;
    platform::items::Item campo_;
    platform::items::Item tamanoCampo_;
};

}  // namespace forms::payment
