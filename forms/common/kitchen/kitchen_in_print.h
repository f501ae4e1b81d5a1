// Kitchen tickets in print (COMANDAS-IMPRESION): a ticket between the unit
// that drew its number and the unit that marks its lines sent. A printer is
// outside any transaction, so a ticket is sent in two units around the
// print: the first draws the number and records the ticket here with the
// keys of the lines it carries, its file's name and bytes and its
// kitchen-monitor entries; then the file is written and printed; the second
// marks the lines, writes the monitor record and removes the ticket from
// here. A ticket found here at the next send was perhaps printed already:
// it is printed again exactly as it was (same number, same bytes) and its
// lines marked, never drawn anew, so a line goes out under one number only.
//
// The lines stay pending (sent flag 0) in their own file while their ticket
// is in print: every reader of the order and document lines goes on as it
// does; only the kitchen jobs, and the operations that take lines away from
// a table or a document (lines_in_print.h), look here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/common/kitchen/kitchen_lines.h"
#include "forms/common/kitchen/kitchen_monitor.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"

namespace forms::common {

struct TicketInPrint {
    KitchenSource source = KitchenSource::Order;
    std::string owner;   // the table code or the document id
    int slot = 1;        // 1..4
    int printer = 0;     // 1..999
    std::string number;  // 8 digits
    std::string fileName;
    std::string bytes;                  // the file as written
    std::vector<std::string> keys;      // the lines it carries
    std::vector<MonitorEntry> monitor;  // for a monitor printer: its entries
    std::string tableCode;              // MESA-LECTURA, for the monitor record
    std::string drawing;                // what it was drawn from (ticket_drawing.h); empty: not kept
};

// The fields of a ticket's record image: each a 6-digit length and its bytes.
void appendImageField(std::string& out, std::string_view field);
// The next field taken off `in`; false when `in` does not start with one.
bool takeImageField(std::string_view& in, std::string& field);

// A ticket in print whose records cannot be read back as a ticket (a part
// missing, a length that does not add up): known by its key alone. It stays
// in print, and the lines of its printer on its slot with it: they are never
// drawn again under another number while it is there.
struct UnreadableTicket {
    KitchenSource source = KitchenSource::Order;
    std::string owner;
    int slot = 1;
    int printer = 0;
    std::string number;
    std::vector<std::string> parts;  // its records as stored

    // "impresora 03, comanda 00000001 de K1", for the log.
    std::string name() const;
    // Logs that it cannot be read back and keeps its lines in print.
    void tell() const;
};

// What a look-up in COMANDAS-IMPRESION found. A file that is missing holds
// no ticket; a file that cannot be opened or read throws ReadFailed, never
// an empty answer.
struct FoundInPrint {
    std::vector<TicketInPrint> tickets;  // in printer and number order
    std::vector<UnreadableTicket> unreadable;
};

// The ticket's file as lines, its CR LF line ends taken off, to be written
// whole again.
std::vector<std::string> ticketFileLines(const TicketInPrint& ticket);

// COMANDAS-IMPRESION opened for update, made when it is missing: a send
// opens it once, before its first unit, so that its units write without
// opening it again with the data's turn held. An open that failed throws
// ReadFailed.
bool openTicketsInPrint(platform::data::IndexedFile& file);
// Inside the caller's unit, on that open file: the ticket recorded. False
// when a record was refused (or the file could not be opened).
bool recordTicketInPrint(platform::data::IndexedFile& file, const TicketInPrint& ticket);
// Inside the caller's unit: the ticket's records removed; a failed read of
// them throws ReadFailed.
bool removeTicketInPrint(platform::data::IndexedFile& file, const TicketInPrint& ticket);
// Inside the caller's unit: an unreadable ticket's records, as they are,
// moved under another source and owner.
bool moveUnreadableTicket(platform::data::IndexedFile& file, const UnreadableTicket& ticket, KitchenSource source,
                          std::string_view owner);
// The tickets of `owner` in print on `slot` (0: on every slot).
FoundInPrint ticketsInPrint(const platform::data::DataContext& data, KitchenSource source, std::string_view owner,
                            int slot = 0);
// The tickets in print on `slot` of the documents issued from table
// `tableCode`: a document's own send that could not print them leaves them
// to the table's next send.
FoundInPrint documentTicketsOfTable(const platform::data::DataContext& data, std::string_view tableCode, int slot);

}  // namespace forms::common
