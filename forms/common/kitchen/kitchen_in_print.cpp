/*
 * Turns a TicketInPrint into one byte string, stores it cut into numbered records that share a
 * 33-byte key, and joins it again on reading. The key carries source, owner, slot, printer and
 * number and the string carries the rest, so a ticket is rebuilt from both. Look-ups start from a
 * key prefix, group neighbouring records by that key and part the groups into readable and
 * unreadable tickets. Recording, removing and moving need the file already open and leave the
 * transaction to their caller.
 */
#include "forms/common/kitchen/kitchen_in_print.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "forms/common/record_access.h"
#include "platform/data/indexed_file.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/comandas_impresion.h"
#include "records/record.h"
#include "platform/values/whole_number.h"

namespace forms::common {
namespace {

using platform::data::OpenMode;
using platform::data::Status;
using records::ComandasImpresion;

std::string digits(std::size_t value, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%0*zu", width, value);
    return text;
}

void put(std::string& out, std::string_view field) { appendImageField(out, field); }
bool take(std::string_view& in, std::string& field) { return takeImageField(in, field); }

// The order of the fields is the format: fromImage takes them in the same order, so a field added
// or moved must change in both. What the record key already holds is left out.
std::string image(const TicketInPrint& t) {
    std::string out;
    put(out, t.fileName);
    put(out, t.bytes);
    put(out, t.tableCode);
    put(out, digits(t.keys.size(), 4));
    for (const std::string& key : t.keys) put(out, key);
    put(out, digits(t.monitor.size(), 4));
    for (const MonitorEntry& e : t.monitor) {
        put(out, e.productCode);
        put(out, e.description);
        put(out, e.quantityDigits);
    }
    // A ticket recorded without its drawing ends with its monitor entries.
    if (!t.drawing.empty()) put(out, t.drawing);
    return out;
}

// A count of entries that the rest of the image can hold (each takes six
// bytes at least); nullopt for one it cannot, or for bad text.
std::optional<std::size_t> entriesIn(std::string_view in, const std::string& count) {
    // A negative number becomes a huge one in the cast and is refused too. With 60 bytes left a
    // count of 10 passes and 11 does not, so a damaged count cannot make the caller's resize
    // outgrow the data.
    const auto n = platform::values::wholeNumber(count);
    if (!n || static_cast<std::size_t>(*n) > in.size() / 6) return std::nullopt;
    return static_cast<std::size_t>(*n);
}

bool fromImage(std::string_view in, TicketInPrint& t) {
    std::string count;
    if (!take(in, t.fileName) || !take(in, t.bytes) || !take(in, t.tableCode) || !take(in, count)) return false;
    const auto keys = entriesIn(in, count);
    if (!keys) return false;
    t.keys.resize(*keys);
    for (std::string& key : t.keys)
        if (!take(in, key)) return false;
    if (!take(in, count)) return false;
    const auto entries = entriesIn(in, count);
    if (!entries) return false;
    t.monitor.resize(*entries);
    for (MonitorEntry& e : t.monitor)
        if (!take(in, e.productCode) || !take(in, e.description) || !take(in, e.quantityDigits)) return false;
    // Bytes left after the monitor entries are the drawing; none left means it was not kept. The
    // drawing must use up the image exactly, as trailing bytes make the whole ticket unreadable.
    if (!in.empty() && !take(in, t.drawing)) return false;
    return in.empty();
}

// The letters are stored in the key, so changing one would hide records already on file. sourceOf
// must mirror them; it reads a letter other than F and A as an order.
char sourceCode(KitchenSource source) {
    switch (source) {
        case KitchenSource::Order: return 'P';
        case KitchenSource::Document: return 'F';
        case KitchenSource::Void: return 'A';
    }
    return 'P';
}

KitchenSource sourceOf(std::string_view code) {
    if (code == "F") return KitchenSource::Document;
    if (code == "A") return KitchenSource::Void;
    return KitchenSource::Order;
}

// The key of the ticket's records up to the part: source, owner, slot, printer, number.
std::string ticketKey(const TicketInPrint& t) {
    // The widths add up to 1 + 20 + 1 + 3 + 8 = 33. Order, owner K1, slot 2, printer 3 gives P, K1
    // filled to 20 characters, 2, 003 and then the number.
    return std::string(1, sourceCode(t.source)) + platform::text::fit(t.owner, 20) + std::to_string(t.slot % 10) +
           digits(static_cast<std::size_t>(t.printer % 1000), 3) + platform::text::fit(t.number, 8);
}

}  // namespace

// The ticket's facts as one byte string: each a 6-digit length and its bytes.
void appendImageField(std::string& out, std::string_view field) {
    // "K1" becomes "000002K1" and an empty field "000000". The length in front lets a field hold
    // line ends or any other byte without escaping; six digits reach 999999 bytes.
    out += digits(field.size(), 6);
    out += field;
}

bool takeImageField(std::string_view& in, std::string& field) {
    // Nothing is consumed on false: `in` and `field` change only after the length and the bytes it
    // announces have been checked. "000002K1000000" yields K1, then an empty field.
    if (in.size() < 6) return false;
    std::size_t n = 0;
    for (char c : in.substr(0, 6)) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    if (in.size() < 6 + n) return false;
    field = std::string(in.substr(6, n));
    in.remove_prefix(6 + n);
    return true;
}

std::vector<std::string> ticketFileLines(const TicketInPrint& ticket) {
    std::vector<std::string> lines;
    const std::string& bytes = ticket.bytes;
    // A CR LF closes a line without opening another: A, CR LF, CR LF, B, CR LF gives A, an empty
    // line and B. A last line without its CR LF is kept too.
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

bool openTicketsInPrint(platform::data::IndexedFile& file) {
    if (file.isOpen()) return true;
    // A file that failed to open has ended the operation in the data layer.
    return file.openCreatingMissing().ok();
}

bool recordTicketInPrint(platform::data::IndexedFile& file, const TicketInPrint& ticket) {
    if (!file.isOpen()) return false;
    const std::string whole = image(ticket);
    const std::string key = ticketKey(ticket);
    bool written = true;
    // Parts are numbered from 000 in image order, and the first refusal ends the loop. If
    // partBytes were 100, an image of 250 bytes would give parts 000, 001 and 002 using 100, 100
    // and 50 bytes.
    for (std::size_t at = 0, part = 0; written && (at < whole.size() || part == 0);
         at += ComandasImpresion::partBytes, ++part) {
        const std::string_view bytes = std::string_view(whole).substr(at, ComandasImpresion::partBytes);
        records::Record<ComandasImpresion> r;
        r.setKey(0, key + digits(part, 3));
        // The last part may not fill its record: this length tells scanTickets where the image
        // stops and padding begins.
        r.setText(ComandasImpresion::used, digits(bytes.size(), 4));
        r.setText(ComandasImpresion::bytes, bytes);
        file.setRecord(r.bytes());
        written = file.write().ok();
    }
    return written;
}

bool removeTicketInPrint(platform::data::IndexedFile& file, const TicketInPrint& ticket) {
    if (!file.isOpen()) return false;
    const std::string key = ticketKey(ticket);
    std::vector<std::string> parts;
    records::RecordRef<ComandasImpresion>(file.area()).setKey(0, key + "000");
    (void)file.scan(
        [&](std::string_view record) {
            if (record.substr(1, key.size()) != key) return false;
            parts.emplace_back(record);
            return true;
        },
        platform::data::ScanSpan::Few);
    // A ticket whose parts could not all be read stays as it is: the read
    // that failed has ended the operation.
    bool removed = true;
    for (const std::string& part : parts) {
        file.setRecord(part);
        // remove() stands before `&& removed` so that it runs for every part, even after one was
        // refused. With no part found the result is true.
        removed = file.remove().ok() && removed;
    }
    return removed;
}

bool moveUnreadableTicket(platform::data::IndexedFile& file, const UnreadableTicket& ticket, KitchenSource source,
                          std::string_view owner) {
    if (!file.isOpen()) return false;
    bool moved = true;
    for (const std::string& part : ticket.parts) {
        file.setRecord(part);
        moved = file.remove().ok() && moved;
    }
    // Each part is copied because `r` writes the new source and owner straight into its bytes.
    // Slot, printer, number, part number and content stay as they were.
    for (std::string part : ticket.parts) {
        records::RecordRef<ComandasImpresion> r(std::span<char>(part.data(), part.size()));
        r.setText(ComandasImpresion::source, std::string(1, sourceCode(source)));
        r.setText(ComandasImpresion::owner, owner);
        file.setRecord(part);
        moved = file.write().ok() && moved;
    }
    return moved;
}

std::string UnreadableTicket::name() const {
    return "impresora " + digits(static_cast<std::size_t>(printer % 100), 2) + ", comanda " + number + " de " +
           std::string(platform::text::trimRight(owner));
}

void UnreadableTicket::tell() const {
    platform::log::warning("Comanda: la " + platform::text::cp1252ToUtf8(name()) + " en " +
                           std::string(ComandasImpresion::file) +
                           " no se puede leer; sus renglones quedan en impresión");
}

namespace {

// Every ticket whose records start with `prefix` (source, then owner and
// slot as far as given), that `keep` takes, gathered from its parts.
template <class Keep>
FoundInPrint scanTickets(const platform::data::DataContext& data, const std::string& prefix, Keep&& keep) {
    FoundInPrint found;
    OpenFile file(data, ComandasImpresion::file);
    if (!file.ok()) return found;  // a missing file holds no ticket; a failed open has thrown
    records::RecordRef<ComandasImpresion> area(file->area());
    area.clear();
    area.setKey(0, prefix);
    // A ticket's identity: source, owner, slot, printer and number (bytes 1-33).
    constexpr std::size_t kIdentity = 33;
    std::string current;
    std::vector<std::string> parts;
    const auto finish = [&] {
        if (parts.empty()) return;
        // The key's facts are copied out here because `first` only views parts.front(), and
        // `parts` is moved away below when the ticket is unreadable.
        const records::ConstRecordRef<ComandasImpresion> first(parts.front());
        const KitchenSource source = sourceOf(first.text(ComandasImpresion::source));
        const std::string owner(first.text(ComandasImpresion::owner));
        const int slot = static_cast<int>(platform::values::wholeNumber(first.text(ComandasImpresion::slot)).value_or(0));
        const int printer = static_cast<int>(platform::values::wholeNumber(first.text(ComandasImpresion::printer)).value_or(0));
        const std::string number(first.text(ComandasImpresion::ticketNumber));
        std::string whole;
        for (const std::string& part : parts) {
            const records::ConstRecordRef<ComandasImpresion> r(part);
            // A length that is bad text counts as 0 and one beyond the field as partBytes, so the
            // substr below stays within the field. Whether the joined image still makes sense is
            // left to fromImage.
            const int used = static_cast<int>(
                std::clamp<std::int64_t>(platform::values::wholeNumber(r.text(ComandasImpresion::used)).value_or(0), 0,
                                         ComandasImpresion::partBytes));
            whole += part.substr(static_cast<std::size_t>(ComandasImpresion::bytes.offset),
                                 static_cast<std::size_t>(used));
        }
        TicketInPrint t;
        t.source = source;
        t.owner = owner;
        t.slot = slot;
        t.printer = printer;
        t.number = number;
        if (fromImage(whole, t)) {
            if (keep(t)) found.tickets.push_back(std::move(t));
        } else {
            found.unreadable.push_back({source, owner, slot, printer, number, std::move(parts)});
        }
        parts.clear();
    };
    (void)file->scan(
        [&](std::string_view bytes) {
            if (bytes.substr(1, prefix.size()) != prefix) return false;
            const std::string identity(bytes.substr(1, kIdentity));
            if (identity != current) {
                finish();
                current = identity;
            }
            parts.emplace_back(bytes);
            return true;
        },
        platform::data::ScanSpan::Few);
    // No later record announces the end of the last ticket, so it is closed here; without this
    // call the last or only ticket would be lost.
    finish();
    return found;
}

std::string ownerPrefix(KitchenSource source, std::string_view owner) {
    // Filling the owner to 20 characters keeps K1 from matching K10 and puts a slot digit added
    // after it in its place in the key.
    return std::string(1, sourceCode(source)) + platform::text::fit(owner, 20);
}

}  // namespace

FoundInPrint ticketsInPrint(const platform::data::DataContext& data, KitchenSource source, std::string_view owner,
                            int slot) {
    std::string prefix = ownerPrefix(source, owner);
    if (slot != 0) prefix += std::to_string(slot % 10);
    return scanTickets(data, prefix, [](const TicketInPrint&) { return true; });
}

FoundInPrint documentTicketsOfTable(const platform::data::DataContext& data, std::string_view tableCode, int slot) {
    const std::string table = platform::text::fit(tableCode, 20);
    // The key names the document, not the table, so every document ticket is read and the table
    // compared from its image. Both codes are brought to 20 characters, so trailing blanks make no
    // difference.
    FoundInPrint found = scanTickets(
        data, std::string(1, sourceCode(KitchenSource::Document)),
        [&](const TicketInPrint& t) { return t.slot == slot && platform::text::fit(t.tableCode, 20) == table; });
    // A document's ticket that cannot be read back names no table: it stays
    // with its document.
    found.unreadable.clear();
    return found;
}

}  // namespace forms::common
