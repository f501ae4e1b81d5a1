// frmCancelacion (program FRMCANCELACION): the payment form of the table in
// MESA-LECTURA.
//
// Deliberately partial: opened from the floor plan for a table's unpaid
// document (ORIGEN-CANCELACION "ESCOGER MESA"), it holds the table through
// BLOQUEO as the order screen does, until it has closed; a table held by
// another station is refused with "Mesa bloqueada por otra estación!". It
// shows the table and is left through "Salir"; taking the payment comes with
// the payment work.
#pragma once

#include <memory>

#include "formdefs/bind/frmCancelacion.h"
#include "forms/common/table_hold.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::payment {

class FrmCancelacion : public platform::forms::FormProgram<formdefs::bind::frmCancelacion> {
public:
    static const platform::forms::EventTable<FrmCancelacion> events;

    FrmCancelacion();
    ~FrmCancelacion() override;

    void frmCancelacion_Opened();
    void frmCancelacion_Closed();
    void btnAceptar_Click();
    void btnSalir_Click();

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void prepareFileBlocks(platform::forms::Context& context) override;

private:
    bool fromFloor() const;

    platform::items::Item origenCancelacion_;
    platform::items::Item mesaLectura_;
    std::unique_ptr<common::TableHold> hold_;
};

}  // namespace forms::payment
