// The shared items the kitchen and void ticket forms read and leave set.
#pragma once

#include "platform/forms/context.h"
#include "platform/items/item.h"

namespace forms::kitchen {

struct JobItems {
    void bind(platform::forms::Context& context);

    platform::items::Item referencia07, tipoFactura, mesaLectura, cajaLectura;  // the caller's request
    platform::items::Item reg07Par, reg08Par, regEmpPar, regUsrPar, fechaSistema;
    platform::items::Item usuarioQueAutoriza, regAnulacion;  // void tickets
    platform::items::Item tamanoComando, tamanoComando1;     // left by the printer command
};

}  // namespace forms::kitchen
