// The shared items both document print forms read and leave set.
#pragma once

#include "platform/forms/context.h"
#include "platform/items/item.h"

namespace forms::printing {

struct PrintItems {
    void bind(platform::forms::Context& context);

    platform::items::Item referencia07, tipoFactura;  // the caller's request
    platform::items::Item reg07Par, reg08Par, regEmpPar, regUsrPar;
    platform::items::Item tamanoComando, tamanoComando1;  // left by the printer command
};

}  // namespace forms::printing
