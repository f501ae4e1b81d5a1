// frmImprimirComanda (program FRMIMPRIMIRCOMANDA): deliberately partial,
// a stand-in until the kitchen orders are built (see kitchen_standin.h).
#pragma once

#include "formdefs/bind/frmImprimirComanda.h"
#include "platform/forms/program.h"

namespace forms::kitchen {

class FrmImprimirComanda : public platform::forms::FormProgram<formdefs::bind::frmImprimirComanda> {
public:
    static const platform::forms::EventTable<FrmImprimirComanda> events;
    void frmImprimirComanda_Opened();
};

}  // namespace forms::kitchen
