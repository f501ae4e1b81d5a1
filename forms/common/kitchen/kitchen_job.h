// The frame both kitchen-order jobs share: slot passes, the printers with
// pending lines, one ticket per printer (further tickets when its lines
// outgrow one), the number, the file, the printer command run to its end,
// the marking of exactly the lines printed, and a kitchen-monitor record for
// every ticket of a monitor printer.
//
// In a pass over slot C a line is pending when its kitchen flag is 1 and its
// slot-C flag reads 0; printers 01 to 20 with pending lines are visited in
// order (a printer code above 20 is answered as a missing printer). A ticket
// takes, when it is built, the lines that name its printer in slot C and are
// not yet sent. In the one-ticket-per-line mode every pending line gets a
// ticket of its own on its own printer, numbered from counter 1.
//
// What ends the job: a table's or known waiter's switch that forbids tickets
// (silently), a failed number draw, a refused size check or copies 0, a data
// file that cannot be read (a read that failed stops it with the file's
// message, ReadFailed: nothing after it would be committed), a unit whose
// commit the station tells (unsure or refused, commit_outcome.h: the job
// says nothing of its own), a unit a file refused (a full disk: told once
// in the one shape, "Problemas al grabar MONITOR: disco lleno (95)!", after
// what the send did) and lines printed that could not be marked (told, so
// that nothing of the action prints them again). What skips only the printer, its lines left
// pending: a missing or deactivated printer, a refused printer command, a
// ticket file not written or a command that did not end with 0. In order
// mode the job holds the table's lock record: a table another station holds
// is left to it; a pass with lines due holds the order's header and lines
// (order_held.h) from before it reads them to their marks, so a record
// another station holds stops the send before any ticket prints.
//
// A pass commits two units around its prints (kitchen_in_print.h): the
// first draws every ticket's number and records the tickets in print, the
// second marks the lines of the tickets printed, writes their monitor
// records and takes them out of print. A failure told after the first says
// the tickets recorded, after the prints the tickets printed ("Comandas
// 00000001, 00000002 impresas; no se pudo seguir: …"). Tickets a stopped station or a failed
// print left in print are printed again first, as they were: a table's pass
// also prints those of the documents issued from the table (a document has
// no later send of its own) and the table's void tickets still due. A ticket in print that cannot be read back is
// told and keeps its printer's lines of the slot in print; a file of tickets
// in print that cannot be read ends the job with ReadFailed ("Problemas al
// leer COMANDAS-IMPRESION: archivo dañado (93)!"), its lines left pending. No message box shows while
// a unit is open: what is said meanwhile comes once it has ended.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/common/file_problem.h"
#include "forms/common/kitchen/kitchen_in_print.h"
#include "forms/common/kitchen/kitchen_items.h"
#include "forms/common/kitchen/kitchen_lines.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/printing/print_templates.h"
#include "forms/common/printing/print_values.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "records/cajas.h"
#include "records/impresoras.h"
#include "records/record.h"

namespace forms::common {

// What each job fills and how it talks to the station.
class KitchenJobHooks {
public:
    using Printer = records::ConstRecordRef<records::Impresoras>;
    virtual ~KitchenJobHooks() = default;

    // The ticket's header values; false ends the job without a word.
    virtual bool fillHeader(ValueTable& values, const Printer& printer) = 0;
    virtual KitchenItemRules itemRules(const Printer& printer) = 0;
    // The values made of the ticket's number.
    virtual void fillNumber(ValueTable& values, std::string_view number) = 0;
    // The lengths of the printer's command texts: the text before the file
    // name (TAMANO-COMANDO1) and the one measured last (TAMANO-COMANDO).
    virtual void storeCommandLengths(int before, int last) = 0;
    // A kitchen display's ticket for the pass's slot; false ends the job.
    virtual bool displayTicket(const Printer&, int /*printerCode*/, int /*slot*/) { return true; }

    // A message with title "QV" (style: exclamation or stop).
    virtual void notice(const Words& words, int style) = 0;
    // The command's exit value (run to its end).
    virtual int runAndWait(std::string_view line) = 0;
    // The time of day, HHMMSScc.
    virtual std::string timeOfDay() = 0;
};

struct KitchenJobSetup {
    KitchenSource source = KitchenSource::Order;
    std::string owner;      // the table code (order) or the document id
    std::string tableCode;  // MESA-LECTURA
    std::string desk;       // CAJA-LECTURA
    records::Record<records::Cajas> deskRecord;
    Templates templates;
    bool companyMonitor = false;  // company byte 794
    bool fixedFirm = false;       // PRINT /D:LPT2 and LPT3 in place of the printer's command
    bool afterText = false;       // the printer's text after the file name is used
    bool perLine = false;         // one ticket per line
    bool displays = false;        // kitchen displays get their own ticket
};

class KitchenJob {
public:
    KitchenJob(const platform::data::DataContext& data, const platform::data::StationPaths& paths,
               platform::data::IndexedFile& printers, const KitchenJobSetup& setup, KitchenJobHooks& hooks);

    // Passes over `slots` in order, holding the table in order mode.
    void run(const std::vector<int>& slots);

private:
    enum class Step { Next, End };
    Step pass(int slot);
    // A printer's part of a pass, read and worked out before the pass's first
    // unit, so that the unit holds the data's turn for the draws alone.
    struct PrinterWork {
        int code = 0;
        bool missing = false;  // said when the unit reaches it
        records::Record<records::Impresoras> record;
        KitchenItemRules rules;
        std::vector<KitchenItem> items;
        int counter = 0;
        ValueTable header{kKitchenEntries, kKitchenEntryWidth};  // filled by the hooks before the unit
    };
    Step prepare(int printerCode, int slot, const std::string& lineNumber, int counter, const KitchenLines& read,
                 std::set<std::string>& claimed, std::vector<PrinterWork>& work);
    Step printer(const PrinterWork& work, int slot, std::vector<TicketInPrint>& tickets);
    Step ticket(const PrinterWork& work, const KitchenJobHooks::Printer& printer, int slot, std::size_t first,
                std::size_t count, std::vector<TicketInPrint>& tickets);
    ReadResult readPrinter(int printerCode);
    bool printTicket(const TicketInPrint& ticket);
    Step markPrinted(const std::vector<const TicketInPrint*>& printed);
    bool printFile(const KitchenJobHooks::Printer& printer, const std::string& fileName, bool voidTicket);
    // Messages said while a unit is open wait for its end.
    void say(const Words& words, int style);
    // The messages held meanwhile are shown at its end; when the job is
    // being stopped (a read that failed), they go with the stop's own
    // message as the operation's notices, since no message box may wait for
    // the user while the stop unwinds.
    struct Holding {
        explicit Holding(KitchenJob& job);
        ~Holding() noexcept(false);
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;
        KitchenJob& job_;
        int unwinding_;
    };

    const platform::data::DataContext& data_;
    const platform::data::StationPaths& paths_;
    platform::data::IndexedFile& printers_;
    const KitchenJobSetup& setup_;
    KitchenJobHooks& hooks_;
    ValueTable values_;
    std::set<std::string> inPrint_;               // keys of the slot's lines on a ticket in print
    platform::data::IndexedFile ticketsInPrint_;  // COMANDAS-IMPRESION, opened once a send
    bool refusedByFile_ = false;  // a record of the pass's first unit refused by its file: the unit is doomed
    bool holding_ = false;
    std::vector<std::pair<Words, int>> held_;
};

}  // namespace forms::common
