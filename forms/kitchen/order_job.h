// IMPRIMIRCOMANDA and IMPRIMIRCOMANDA2, and the two test forms' jobs: the
// kitchen-order job of each form, from its checks to its slot passes.
//
// Checks, in order, each ending the job: the desk of CAJA-LECTURA ("Caja no
// existe!"), its kitchen-order switch, the current table's no-print switch
// (where the profile has it), the company's kitchen-order switch (silently),
// the desk's kitchen templates ("Formato de comanda no existe!"), the
// document or the order. What differs from form to form is its profile:
// the slots it serves, its titles, the table check, the printer command and
// the entries and ticket modes only the kitchen send has.
#pragma once

#include <functional>
#include <string_view>

#include "forms/kitchen/job_items.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/form.h"
#include "records/impresoras.h"
#include "records/record.h"

namespace forms::kitchen {

// Every way one form's job differs from the others'.
struct OrderJobProfile {
    std::string_view deskTitle;      // of "Caja no existe!"
    std::string_view documentTitle;  // of "Documento no existe!"
    // The one slot served; 0: slots 1 and 2, or, when the company pairs its
    // printers and the table has no printer of its own, 1-2 or 3-4 by the
    // table's second-pair switch.
    int slot = 0;
    bool tableCheck = true;     // REG-08-PAR 81 at 1 refuses the job
    bool afterText = false;     // the printer's text after the file name
    bool fixedFirm = false;     // the fixed firm's "PRINT /D:LPT2" and "LPT3"
    bool displays = false;      // kitchen displays get their own ticket
    bool perLine = false;       // a document's one ticket per line, by the station's switch
    bool fold = false;          // a document's attached lines folded, by the station's switch
    bool commentRule = false;   // comment lines print no quantity unless the station says
    bool sendEntries = false;   // entries 23 (converted total), 80 (printer name), 95 (number)
    bool orderEntry49 = false;  // entry 49 on an order too; a document always has it (and 44)
};

// frmImprimirComanda: the kitchen send.
inline constexpr OrderJobProfile kComandaProfile{.deskTitle = "QV - frmImprimirComanda",
                                                 .documentTitle = "FrmImprimirComanda - ImprimirComanda",
                                                 .slot = 0,
                                                 .tableCheck = true,
                                                 .afterText = true,
                                                 .fixedFirm = true,
                                                 .displays = true,
                                                 .perLine = true,
                                                 .fold = true,
                                                 .commentRule = true,
                                                 .sendEntries = true};
// frmImprimirComanda2: slot 2 after a move or a split.
inline constexpr OrderJobProfile kComanda2Profile{.deskTitle = "QV - frmImprimirComanda2",
                                                  .documentTitle = "FrmImprimirComanda2 - ImprimirComanda2",
                                                  .slot = 2,
                                                  .tableCheck = true,
                                                  .orderEntry49 = true};
// frmImprimirComandaPrueba: the supervisor's check of slot 1.
inline constexpr OrderJobProfile kPruebaProfile{.deskTitle = "QV",
                                                .documentTitle = "FrmImprimirComanda - ImprimirComanda",
                                                .slot = 1,
                                                .tableCheck = true,
                                                .afterText = true,
                                                .fixedFirm = true};
// frmImprimirComandaPrueba2: the supervisor's check of slot 2.
inline constexpr OrderJobProfile kPrueba2Profile{.deskTitle = "QV",
                                                 .documentTitle = "FrmImprimirComanda2 - ImprimirComanda2",
                                                 .slot = 2,
                                                 .tableCheck = false,
                                                 .orderEntry49 = true};

// A kitchen display's ticket for (printer, printer code, slot); false ends the job.
using DisplayTicket =
    std::function<bool(const records::ConstRecordRef<records::Impresoras>&, int printerCode, int slot)>;

void runOrderJob(platform::forms::Form& form, JobItems& items, platform::data::IndexedFile& printers,
                 const OrderJobProfile& profile, const DisplayTicket& display = {});

// "1" and "A" read 1, "0" and blank 0: TIPO-FACTURA "3" or "C" asks for a document.
bool documentJob(std::string_view tipoFactura);

}  // namespace forms::kitchen
