// frmMudarMesa (program FRMMUDARMESA): deliberately partial.
// A stand-in until moving the whole order of MESA-LECTURA to another table is built: it
// logs its name and items with "sustituto: no se hizo nada" and closes,
// doing nothing.
#pragma once

#include "formdefs/bind/frmMudarMesa.h"
#include "platform/forms/program.h"

namespace forms::transfers {

class FrmMudarMesa : public platform::forms::FormProgram<formdefs::bind::frmMudarMesa> {
public:
    static const platform::forms::EventTable<FrmMudarMesa> events;
    void frmMudarMesa_Opened();
};

}  // namespace forms::transfers
