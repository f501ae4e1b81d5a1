// frmConsultaPrecios (program FRMCONSULTAPRECIOS): the price check, opened
// by name from the login, the floor plan and the order screen; it sets
// nothing that they read.
//
// Deliberately partial: the form opens and is left through "Salir" (or Esc);
// looking the product up and showing its prices come with the order dialogs.
#pragma once

#include "formdefs/bind/frmConsultaPrecios.h"
#include "platform/forms/program.h"

namespace forms::orderdialogs {

class FrmConsultaPrecios : public platform::forms::FormProgram<formdefs::bind::frmConsultaPrecios> {
public:
    static const platform::forms::EventTable<FrmConsultaPrecios> events;

    void frmConsultaPrecios_Opened();
    void btnSalir_Click();
};

}  // namespace forms::orderdialogs
