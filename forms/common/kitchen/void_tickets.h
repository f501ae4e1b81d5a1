// The void tickets ("* ANULACION *") of an order line taken off its table,
// due until printed.
//
// A line removed (a line deletion, the whole-order void) owes the kitchen a
// void ticket on each printer slot it was printed on, when the station and
// the company print them. Everything such a ticket needs is read before the
// unit that removes the line: the desk, the order's header, its table,
// waiter and customer, the desk's kitchen templates and the printer; a read
// that failed stops the operation there, before anything is written. Inside
// the line's unit each ticket's number is drawn and the ticket recorded in
// COMANDAS-IMPRESION (kitchen_in_print.h) under the table, source "A", with
// its file's name and bytes and no lines. Once the unit has committed, the
// ticket's file is written whole and its printer's command started, and a
// unit of its own takes the ticket out of print.
//
// A ticket that did not print (a failed read or write after the commit, a
// refused command, a station stopped) stays recorded: the table's next
// kitchen send prints it, same number and bytes, and takes it out
// (kitchen_job.h). A station stopped between the print and that unit prints
// it again under its number: a void ticket goes out under one number, at
// least once, never lost. That unit refused by a file (a full disk) is told
// in the one shape, after what the operation did ("Renglón eliminado; no se
// pudo seguir: Problemas al grabar COMANDAS-IMPRESION: disco lleno (95)!").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/counters.h"
#include "forms/common/file_problem.h"
#include "forms/common/kitchen/kitchen_in_print.h"
#include "forms/common/printing/print_command.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/form.h"
#include "platform/paths/paths.h"
#include "platform/values/clock.h"

namespace forms::common {

// What the tickets are made of, as the station's items hold it.
struct VoidTicketFacts {
    std::string_view deskCode;     // CAJA-LECTURA: the desk of the templates and sizes
    std::string_view table;        // MESA-LECTURA
    std::string_view stationDesk;  // REG-07-PAR
    std::string_view company;      // REG-EMP-PAR
    std::string_view user;         // REG-USR-PAR
    std::string_view date;         // FECHA-SISTEMA
    std::string_view authorizer;   // USUARIO-QUE-AUTORIZA
    std::string_view removed;      // REG-ANULACION: the removed line with its reason (items::kVoidReason)
};

// A printer slot to serve (1 or 2) and the title of its "Caja no existe!".
struct VoidSlot {
    int slot = 1;
    std::string_view deskTitle;
};

// A message for the cashier (UTF-8).
struct VoidNotice {
    Words text;
    std::string title;
    int style = 0;
};

// Both slots of a removed line, each with its title, as the two void-ticket
// forms serve them.
std::vector<VoidSlot> removedLineSlots();

class VoidTickets {
public:
    // Reads what the tickets of `slots` need, in order. A failed read
    // throws ReadFailed; a refusal (no desk, no order, no template, no
    // printer, a size the desk refuses) leaves that slot without a ticket
    // and its message among the notices.
    VoidTickets(const platform::data::DataContext& data, platform::values::Clock& clock,
                const platform::data::StationPaths& paths, platform::data::IndexedFile& printers,
                const VoidTicketFacts& facts, const std::vector<VoidSlot>& slots);

    bool any() const { return !tickets_.empty(); }

    // The void tickets of `table` still due from an earlier action (printed
    // but not taken out of print, or never printed), read before the
    // caller's unit: they print again with this object's own, same number
    // and bytes, and go out of print with them. A failed read throws
    // ReadFailed.
    void takeDueOf(std::string_view table);

    // Inside the caller's unit: each ticket's number drawn and the ticket
    // recorded due. False when a draw or a record was refused (its message
    // among the notices): the unit must not commit. The counters record is
    // held from this object's making (before the caller's unit, whose
    // writes come before these draws) until print(): held elsewhere past
    // the wait, record() refuses at once, drawing nothing.
    bool record();

    // Once the unit has committed: each ticket written and its command
    // started, then those started taken out of print in a unit of their
    // own, right after the prints and before any later step of the caller,
    // so that no later step's refusal leaves a printed ticket due (only the
    // refusal of that unit may, and its ticket prints again at the table's
    // next send or void: at least once, never lost). A ticket not printed
    // stays due, told among the notices. The length of the last command's
    // text before the file name (TAMANO-COMANDO), or -1. That unit refused
    // by a file ends the operation there (platform/data/write_failed.h),
    // told once by the runtime.
    int print(const StartCommand& start);
    // After print(): every ticket it printed is out of print.
    bool printedTakenOut() const { return takenOut_; }

    // The messages said so far, in order, taken once.
    std::vector<VoidNotice> takeNotices();

private:
    void prepare(const VoidTicketFacts& facts, const VoidSlot& slot);
    // print()'s two halves: the files written and their commands started;
    // then, inside a unit, the tickets started taken out of print.
    int printFiles(const StartCommand& start);
    bool takeOutPrinted();
    void say(const Words& words, std::string_view title, int style);

    const platform::data::DataContext& data_;
    const platform::data::StationPaths& paths_;
    platform::values::Clock& clock_;
    platform::data::IndexedFile& printers_;
    std::vector<TicketInPrint> tickets_;  // this object's own first, then those taken due
    std::size_t own_ = 0;                 // this object's own, whose numbers record() draws
    std::vector<std::string> commands_;  // each ticket's printer's text before the file name
    std::vector<VoidNotice> notices_;
    std::vector<std::size_t> printed_;  // the tickets printFiles() started, by index
    bool takenOut_ = true;              // every ticket print() started is out of print
    platform::data::IndexedFile due_;  // COMANDAS-IMPRESION, opened when there is a ticket
    std::optional<CountersHeld> counters_;  // while there are tickets to draw for
};

// The notices said so far shown on `form`, in order.
void tellVoidNotices(platform::forms::Form& form, VoidTickets& tickets);
// Once the unit has committed: the tickets printed through `form`'s
// commands, and every notice shown; the TAMANO-COMANDO length or -1. A
// refusal that ends the operation with an exception leaves the notices
// said before it to the runtime (platform::operation::notify), none lost.
int printVoidTickets(platform::forms::Form& form, VoidTickets& tickets);

}  // namespace forms::common
