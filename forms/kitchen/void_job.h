// IMPRIMIRANULACION and IMPRIMIRANULACION2: the void ticket of one removed
// line (REG-ANULACION) on the printer of its first or second printer slot,
// when the line went to the kitchen and was printed there.
//
// Checks, in order: the desk of CAJA-LECTURA ("Caja no existe!"), the
// station desk's void-ticket switch and the company's kitchen-order switch
// (silently), the order of MESA-LECTURA ("Pedido no existe!"), the desk's
// kitchen templates ("Formato de comanda no existe!"), the line's slot
// (silently), the printer ("Impresora asignada al producto no existe!").
// The ticket is the kitchen ticket's layout with one item, titled
// "* ANULACION *" over the start of its first line, numbered from the
// printer's kitchen-order counter and named "COMANDAS\pp-nnnnnnnn.TXT"; its
// number is drawn in a unit that records it due (void_tickets.h), then its
// command (the printer's text before the file name, one blank, the file) is
// started without waiting.
#pragma once

#include <string_view>

#include "forms/kitchen/job_items.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/form.h"

namespace forms::kitchen {

struct VoidJobKind {
    int slot = 2;                // the line's printer slot served
    std::string_view deskTitle;  // of "Caja no existe!"
};

void runVoidJob(platform::forms::Form& form, JobItems& items, platform::data::IndexedFile& printers,
                const VoidJobKind& kind);

}  // namespace forms::kitchen
