/*
 * Prints a removed line's void ticket in two phases: the ticket is recorded and committed in a
 * unit of work, and the print call is reached only after that commit. One VoidTickets object,
 * built from the bound items, carries the state through both phases. A run without a recorded
 * ticket ends in the notices instead.
 */
#include "forms/kitchen/void_job.h"

#include "forms/common/commit_outcome.h"
#include "forms/common/kitchen/void_tickets.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/runtime.h"
#include "platform/log/log.h"
#include "platform/values/clock.h"
#include "platform/values/text_length.h"

namespace forms::kitchen {

void runVoidJob(platform::forms::Form& form, JobItems& items, platform::data::IndexedFile& printers,
                const VoidJobKind& kind) {
    auto& context = form.runtime().context();
    const auto& data = context.service<platform::data::DataContext>();
    const common::VoidTicketFacts facts{items.cajaLectura.view(),  items.mesaLectura.view(),
                                        items.reg07Par.view(),     items.regEmpPar.view(),
                                        items.regUsrPar.view(),    items.fechaSistema.view(),
                                        items.usuarioQueAutoriza.view(), items.regAnulacion.view()};
    common::VoidTickets tickets(data, context.service<platform::values::Clock>(),
                                context.service<platform::data::StationPaths>(), printers, facts,
                                {{kind.slot, kind.deskTitle}});
    // Stays false when no ticket is wanted, when record() refuses or when the commit does not end
    // in Done. All three take the notice road below, but a run with no ticket is not logged.
    bool recorded = false;
    if (tickets.any()) {
        platform::data::UnitOfWork unit(data);
        // The short circuit keeps a unit whose record() failed from being committed.
        recorded = tickets.record() &&
                   common::commitUnit(unit, "anulación de la mesa " + std::string(items.mesaLectura.view())) ==
                       common::Committed::Done;
        if (!recorded)
            platform::log::warning("Anulación: la mesa " + std::string(items.mesaLectura.view()) +
                                   ": no se pudo anotar el ticket de anulación");
    }
    if (!recorded) return common::tellVoidNotices(form, tickets);
    const int length = common::printVoidTickets(form, tickets);
    // A negative length stores nothing, so the item keeps its earlier value.
    if (length >= 0) platform::values::storeLength(items.tamanoComando.bytes(), length);
}

}  // namespace forms::kitchen
