// frmMudarProductoMesa (program FRMMUDARPRODUCTOMESA): deliberately partial.
// A stand-in until choosing the table that products of MESA-LECTURA move to is built: it
// logs its name and items with "sustituto: no se hizo nada" and closes,
// doing nothing.
#pragma once

#include "formdefs/bind/frmMudarProductoMesa.h"
#include "platform/forms/program.h"

namespace forms::transfers {

class FrmMudarProductoMesa : public platform::forms::FormProgram<formdefs::bind::frmMudarProductoMesa> {
public:
    static const platform::forms::EventTable<FrmMudarProductoMesa> events;
    void frmMudarProductoMesa_Opened();
};

}  // namespace forms::transfers
