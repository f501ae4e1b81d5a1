// The fiscal printer stand-in's documents: item and payment files, non-fiscal
// text and the X and Z reports.
#include "tools/standins/fiscal_documents.h"

#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/text/ascii.h"

namespace standins::fiscal {
namespace {

// Turns the bytes of a sent file into changes of the printer's state and entries in its journal.
// The extension picks the path: a ".FAC" or ".NCR" file is parsed into an OpenDocument kept in the
// state, and later ".PAG" files add payments to it until these cover the total or a closing line
// comes. Only then does the document get its number and do its group totals enter the day's. A
// report prints those day totals, which a Z then clears, so both reports are refused while a
// document is open.
constexpr const char* kDetail = "       ";

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        // The CR goes first, so that blanks standing before it count as trailing too. A line of
        // blanks becomes empty but stays in the list, and so still counts as a line of a
        // non-fiscal text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A line too short for the range gives false before any character is read, so callers need no
// length check of their own.
bool digits(const std::string& s, size_t from, size_t count) {
    if (s.size() < from + count) return false;
    for (size_t i = from; i < from + count; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// Call it only on a range that digits() has accepted, since std::stoll throws when it finds no
// number. The longest range used here is 12 digits, well within long long.
long long number(const std::string& s, size_t from, size_t count) { return std::stoll(s.substr(from, count)); }

// Keeps the dot and raises the case, so "x.fac" gives ".FAC". A name without a dot has no
// extension and is handled as text by sendFile.
std::string extensionOf(const std::string& name) {
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : platform::text::upperAscii(name.substr(dot));
}

struct Item {
    bool credit = false;
    int group = 0;
    long long amount = 0;  // hundredths
};

// An item line: invoice marker ("!", " ", the double quote, "#") or credit
// note "d" + group digit, then 10 price and 8 quantity digits. Another line
// beginning so, with a digit after the marker, is a malformed item.
enum class LineKind { Text, Item, Malformed };

LineKind readItem(const std::string& line, Item& item) {
    if (line.size() < 2) return LineKind::Text;
    const char m = line[0];
    size_t at = 0;
    if (m == 'd' && line[1] >= '0' && line[1] <= '9') {
        // Groups run from 0 to 3 and index the totals, so "d4" to "d9" spoil the line instead of
        // passing as text.
        if (line[1] > '3') return LineKind::Malformed;
        item.credit = true;
        item.group = line[1] - '0';
        at = 2;
    } else if ((m == '!' || m == ' ' || m == '"' || m == '#') && line[1] >= '0' && line[1] <= '9') {
        item.group = m == ' ' ? 0 : m == '!' ? 1 : m == '"' ? 2 : 3;
        at = 1;
    } else {
        return LineKind::Text;
    }
    // Ten price and eight quantity digits must follow the marker without a gap. Whatever comes
    // after them is not looked at.
    if (!digits(line, at, 18)) return LineKind::Malformed;
    const long long price = number(line, at, 10);
    const long long quantity = number(line, at + 10, 8);  // three decimals
    // The quantity is in thousandths, so the product is divided by 1000, and the 500 rounds halves
    // up: price 333 (3.33) by quantity 500 (0.500) is 166500, and 167000 / 1000 gives 167. The
    // largest product stays below 10^18 and fits in long long.
    item.amount = (price * quantity + 500) / 1000;
    return LineKind::Item;
}

std::string reportGroupsText(const GroupTotals& g) {
    std::string out = "totales";
    for (size_t i = 0; i < g.size(); ++i) out += " " + std::to_string(i) + ":" + amountText(g[i]);
    return out;
}

std::string documentNumber(long long n) {
    char text[24];
    std::snprintf(text, sizeof text, "%08lld", n);
    return text;
}

bool refusedByScenario(const Printer& printer) {
    return printer.scenario().notReady || printer.scenario().refuseDocuments;
}

bool documentFile(Printer& printer, const std::string& station, const std::string& name, const std::string& bytes,
                  bool credit) {
    auto& state = printer.state();
    if (refusedByScenario(printer)) {
        printer.journal(station, "SendFileCmd", name, "rechazado: impresora no acepta documentos");
        return false;
    }
    OpenDocument doc;
    doc.kind = credit ? "NOTA" : "FACTURA";
    for (const auto& line : linesOf(bytes)) {
        Item item;
        const auto kind = readItem(line, item);
        if (kind == LineKind::Text) continue;
        // An item of the other kind, a "d" line in a ".FAC" or a "!" line in a ".NCR", refuses the
        // whole file. The state has not been touched yet, so a document opened earlier stays open.
        if (kind == LineKind::Malformed || item.credit != credit) {
            printer.journal(station, "SendFileCmd", name, "rechazado: renglón inválido \"" + line + "\"");
            return false;
        }
        ++doc.items;
        doc.totals[static_cast<size_t>(item.group)] += item.amount;
    }
    // A new document voids one still open, which gets no number and adds nothing to the day. This
    // comes after the parsing loop, so that a refused file cannot void anything.
    if (state.open) {
        printer.journal(station, "SendFileCmd", name, "anulado " + state.open->kind + " sin cerrar");
        state.open.reset();
    }
    state.open = doc;
    printer.journal(station, "SendFileCmd", name, "abierto " + doc.kind + " " + std::to_string(doc.items) + " renglones");
    return true;
}

void closeDocument(Printer& printer, const std::string& station, const std::string& name) {
    auto& state = printer.state();
    // Copied because the reset on the next line destroys the original. The caller must have
    // checked that a document is open, and must not use a reference to it afterwards.
    const OpenDocument doc = *state.open;
    state.open.reset();
    const bool credit = doc.kind == "NOTA";
    // Invoices and credit notes are numbered apart, and the stored value is the last number given:
    // with lastInvoice at 41 this document becomes 00000042.
    const long long n = credit ? ++state.lastCredit : ++state.lastInvoice;
    // Credit notes are subtracted, so the day's totals are net and a group can go below zero.
    for (size_t i = 0; i < doc.totals.size(); ++i) state.day[i] += credit ? -doc.totals[i] : doc.totals[i];
    printer.journal(station, "SendFileCmd", name, "cerrado " + doc.kind + " " + documentNumber(n));
    std::string detail = std::string(kDetail) + doc.kind + " " + documentNumber(n) + " renglones " +
                         std::to_string(doc.items) + " " + reportGroupsText(doc.totals) + " pagos";
    for (const auto& [code, amount] : doc.payments) detail += " " + code + ":" + amountText(amount);
    printer.journalDetail(detail);
}

bool paymentFile(Printer& printer, const std::string& station, const std::string& name, const std::string& bytes) {
    auto& state = printer.state();
    // Payments with nothing to pay are journalled and still reported as done, not as a refusal.
    if (!state.open) {
        printer.journal(station, "SendFileCmd", name, "ignorado: sin documento abierto");
        return true;
    }
    for (const auto& line : linesOf(bytes)) {
        auto& doc = *state.open;
        // A partial payment is "2", a two-character code and 12 digits of hundredths:
        // "201000000010000" pays 100.00 under code "01".
        if (line.size() >= 15 && line[0] == '2' && digits(line, 3, 12)) {
            const long long amount = number(line, 3, 12);
            doc.payments.emplace_back(line.substr(1, 2), amount);
            doc.paid += amount;
            // The document closes as soon as the total is covered, and the file's remaining lines
            // are not read. A document whose total is zero is not closed here; it needs a "1"
            // line.
            if (doc.total() > 0 && doc.paid >= doc.total()) {
                closeDocument(printer, station, name);
                return true;
            }
        } else if (line.size() >= 3 && line[0] == '1' && digits(line, 1, 2)) {
            // A "1" line pays whatever is left and closes in any case: with a total of 15000 and
            // 10000 paid, it records 5000. Its code keeps all three characters, such as "101",
            // unlike the two of a "2" line.
            const long long rest = doc.total() > doc.paid ? doc.total() - doc.paid : 0;
            doc.payments.emplace_back(line.substr(0, 3), rest);
            doc.paid += rest;
            closeDocument(printer, station, name);
            return true;
        }
    }
    // Lines ran out before the total was covered. The document stays open with the payments made
    // so far, and a later ".PAG" can finish it.
    printer.journal(station, "SendFileCmd", name, state.open->kind + " sin cerrar");
    return true;
}

bool textFile(Printer& printer, const std::string& station, const std::string& name, const std::string& bytes) {
    if (refusedByScenario(printer)) {
        printer.journal(station, "SendFileCmd", name, "rechazado: impresora no acepta documentos");
        return false;
    }
    const auto lines = linesOf(bytes);
    printer.journal(station, "SendFileCmd", name, "texto no fiscal " + std::to_string(lines.size()) + " líneas");
    for (const auto& line : lines) printer.journalDetail(std::string(kDetail) + "| " + line);
    return true;
}

}  // namespace

bool sendFile(Printer& printer, const std::string& station, const std::string& name, const std::string& bytes) {
    const std::string ext = extensionOf(name);
    if (ext == ".FAC" || ext == ".NCR") return documentFile(printer, station, name, bytes, ext == ".NCR");
    if (ext == ".PAG") return paymentFile(printer, station, name, bytes);
    return textFile(printer, station, name, bytes);
}

bool cutReport(Printer& printer, const std::string& station, const std::string& command, bool z) {
    auto& state = printer.state();
    if (state.open) {
        printer.journal(station, command, "", "rechazado: documento abierto");
        return false;
    }
    // Journalled before the reset below, so that a Z shows the counter and totals of the day it
    // closes.
    printer.journal(station, command, "", std::string(z ? "reporte Z " : "reporte X ") + std::to_string(state.dayCounter));
    printer.journalDetail(std::string(kDetail) + reportGroupsText(state.day) + " facturas hasta " +
                          documentNumber(state.lastInvoice) + " notas hasta " + documentNumber(state.lastCredit));
    // An X leaves the state as it was. A Z starts a new day but keeps the last invoice and
    // credit-note numbers, so numbering runs on across days.
    if (z) {
        state.day = {};
        ++state.zCount;
        ++state.dayCounter;
    }
    return true;
}

}  // namespace standins::fiscal
