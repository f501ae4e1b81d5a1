/*
 * Fills list controls with desks and printers read in key order, and turns a chosen entry back
 * into its code. Both fill functions build their entries with listEntry(), and entryCode() cuts
 * them at the same offset, so the two must change together. Entries are appended; nothing here
 * clears the list first. The outcome returned is that of the open alone, and a file that did not
 * open also leaves a warning in the log.
 */
#include "forms/common/reports/closing_lists.h"

#include "forms/common/record_access.h"
#include "platform/forms/control.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/impresoras.h"

namespace forms::common {

using records::Cajas;
using records::Impresoras;

namespace {

// A list filled from a file that is not there is empty (a file that cannot
// be read ends the operation at its open).
void logEmptyList(std::string_view list, const platform::data::IndexedFile& file) {
    platform::log::warning(std::string(list) + " vacía: no existe " + std::string(file.entry().name));
}

}  // namespace

std::string listEntry(std::string_view name, std::string_view code) {
    return platform::text::fit(name, kListEntryCodeAt) + std::string(code);
}

std::string entryCode(std::string_view entry, std::size_t length) {
    // The size is tested first because substr() throws when it starts past the end of the text. An
    // entry of 100 characters or fewer gives blanks.
    const std::string_view code = entry.size() > kListEntryCodeAt ? entry.substr(kListEntryCodeAt, length) : "";
    return platform::text::fit(code, length);
}

platform::data::FileOutcome fillDeskList(platform::forms::Control& list, const platform::data::DataContext& data,
                                         bool everyDesk, std::string_view ownDesk) {
    // Added before the open, so that the list has this choice whatever the open answers.
    list.addEntry(listEntry(kNoDeskName, kNoDesk));
    OpenFile file(data, Cajas::file);
    if (!file.ok()) {
        logEmptyList("lista de cajas", file.file());
        return file.opened();
    }
    KeyOrder<Cajas> desks(file.file(), "00");
    while (const auto* desk = desks.next()) {
        if (desk->digit(Cajas::status) == 1) continue;
        if (!everyDesk && desk->code(Cajas::deskCode) != ownDesk) continue;
        list.addEntry(listEntry(desk->text(Cajas::deskName), desk->code(Cajas::deskCode)));
    }
    return file.opened();
}

platform::data::FileOutcome fillPrinterList(platform::forms::Control& list, const platform::data::DataContext& data) {
    OpenFile file(data, Impresoras::file);
    if (!file.ok()) {
        logEmptyList("lista de impresoras", file.file());
        return file.opened();
    }
    KeyOrder<Impresoras> printers(file.file(), "000");
    while (const auto* printer = printers.next()) {
        if (printer->bytesOf(Impresoras::status) == "A") continue;
        list.addEntry(listEntry(printer->bytesOf(Impresoras::printerName), printer->bytesOf(Impresoras::printerCode)));
    }
    return file.opened();
}

void chooseEntryByCode(platform::forms::Control& list, std::string_view code) {
    const int entries = list.entryCount();
    if (entries == 0) return;
    int chosen = 1;
    // Entries count from 1, and the length of `code` sets how much is compared: 2 characters for
    // "07", 3 for "003". When two entries carry the code, the later one wins.
    for (int n = 1; n <= entries; ++n)
        if (entryCode(list.entryText(n), code.size()) == code) chosen = n;
    list.selectEntry(chosen);
}

}  // namespace forms::common
