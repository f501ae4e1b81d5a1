// IMPRIMIRCOMANDA and IMPRIMIRCOMANDA2: the kitchen-order job of either form,
// from its checks to its slot passes.
//
// Checks, in order, each ending the job: the desk of CAJA-LECTURA ("Caja no
// existe!"), its kitchen-order switch, the current table's no-print switch,
// the company's kitchen-order switch (silently), the desk's kitchen
// templates ("Formato de comanda no existe!"), the document or the order.
// The first job runs slots 1 and 2, or, when the company pairs its printers
// and the table has no printer of its own, slots 1-2 or 3-4 by the table's
// second-pair switch; it serves kitchen displays, the fixed firm's ports and
// the one-ticket-per-line mode of a document. The second job runs slot 2.
#pragma once

#include <functional>
#include <string_view>

#include "forms/kitchen/job_items.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/form.h"
#include "records/impresoras.h"
#include "records/record.h"

namespace forms::kitchen {

struct OrderJobKind {
    bool first = true;               // frmImprimirComanda; false: frmImprimirComanda2
    std::string_view deskTitle;      // of "Caja no existe!"
    std::string_view documentTitle;  // of "Documento no existe!"
};

// A kitchen display's ticket for (printer, printer code, slot); false ends the job.
using DisplayTicket =
    std::function<bool(const records::ConstRecordRef<records::Impresoras>&, int printerCode, int slot)>;

void runOrderJob(platform::forms::Form& form, JobItems& items, platform::data::IndexedFile& printers,
                 const OrderJobKind& kind, const DisplayTicket& display);

// "1" and "A" read 1, "0" and blank 0: TIPO-FACTURA "3" or "C" asks for a document.
bool documentJob(std::string_view tipoFactura);

}  // namespace forms::kitchen
