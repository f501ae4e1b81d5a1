// frmImprimirComanda2 (program FRMIMPRIMIRCOMANDA2): deliberately partial,
// a stand-in until the kitchen orders are built (see kitchen_standin.h).
#pragma once

#include "formdefs/bind/frmImprimirComanda2.h"
#include "platform/forms/program.h"

namespace forms::kitchen {

class FrmImprimirComanda2 : public platform::forms::FormProgram<formdefs::bind::frmImprimirComanda2> {
public:
    static const platform::forms::EventTable<FrmImprimirComanda2> events;
    void frmImprimirComanda2_Opened();
};

}  // namespace forms::kitchen
