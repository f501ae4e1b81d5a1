// Which form prints a settled document: the printer model of the desk's
// printer (the whole 20-character field) and the table's non-fiscal switch
// decide. A non-fiscal table prints kind "P" whatever the model; "<NINGUNA>"
// prints kind "1"; a fiscal model opens its driver with TIPO-FISCAL "1"; any
// other model prints nothing.
//
// Deliberately narrow: the order screen's dispatch reads the same table.
#pragma once

#include <optional>
#include <string_view>

namespace forms::payment {

struct PrintChoice {
    std::string_view form;  // the print form's name
    bool fiscal = false;    // true: TIPO-FISCAL "1"; false: TIPO-FACTURA `kind`
    char kind = '1';
};

std::optional<PrintChoice> printChoice(std::string_view model, bool nonFiscalTable, bool designedLayout);

}  // namespace forms::payment
