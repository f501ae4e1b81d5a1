// The fiscal printer stand-in's state file, lock, journal and scenario.
#include "tools/standins/fiscal_state.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/paths/paths.h"

namespace standins::fiscal {
namespace fs = std::filesystem;

namespace {

// Rewinds first, so the result is the whole file wherever the descriptor's offset stood.
std::string readAll(int fd) {
    std::string bytes;
    char buffer[4096];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(n));
    return bytes;
}

std::vector<std::string> stateLinesOf(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The scenario is opened in binary mode, so a CR LF ending leaves its CR on the line. Left
        // there, "NO LISTA" would not match in readScenario.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// "KEY rest" → {"KEY", "rest"}
std::pair<std::string, std::string> splitKey(const std::string& line) {
    // Only the first blank splits, so "LINEA a b" gives "LINEA" and "a b". A line without a blank
    // becomes a key with an empty rest.
    const auto blank = line.find(' ');
    if (blank == std::string::npos) return {line, {}};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

GroupTotals readGroups(const std::string& text) {
    // Zeroed first because extraction stops at the first missing or bad number: "10 20" gives {10,
    // 20, 0, 0}.
    GroupTotals g{};
    std::istringstream in(text);
    for (auto& v : g) in >> v;
    return g;
}

std::string stateGroupsText(const GroupTotals& g) {
    return std::to_string(g[0]) + " " + std::to_string(g[1]) + " " + std::to_string(g[2]) + " " + std::to_string(g[3]);
}

// Reads back what stateText writes. A key that is absent keeps its PrinterState default and an
// unknown key is skipped, so empty input gives a fresh printer. ABIERTO creates the open document;
// the document's other keys are ignored until it has appeared.
PrinterState parseState(const std::string& bytes) {
    PrinterState s;
    std::istringstream in(bytes);
    for (const auto& line : stateLinesOf(in)) {
        const auto [key, value] = splitKey(line);
        if (key == "SERIAL") s.serial = value;
        else if (key == "FACTURA") s.lastInvoice = std::atoll(value.c_str());
        else if (key == "NOTA") s.lastCredit = std::atoll(value.c_str());
        else if (key == "CONTADOR") s.dayCounter = std::atoi(value.c_str());
        else if (key == "Z") s.zCount = std::atoi(value.c_str());
        else if (key == "SECUENCIA") s.sequence = std::atoll(value.c_str());
        else if (key == "DIA") s.day = readGroups(value);
        else if (key == "ABIERTO") s.open = OpenDocument{value, 0, {}, 0, {}};
        else if (key == "RENGLONES" && s.open) s.open->items = std::atoi(value.c_str());
        else if (key == "TOTALES" && s.open) s.open->totals = readGroups(value);
        else if (key == "PAGADO" && s.open) s.open->paid = std::atoll(value.c_str());
        else if (key == "PAGO" && s.open) {
            // The value is split a second time: "PAGO 01 500" adds the payment {"01", 500}.
            const auto [code, amount] = splitKey(value);
            s.open->payments.emplace_back(code, std::atoll(amount.c_str()));
        }
    }
    return s;
}

// Every key here must match one in parseState, or that field falls back to its default on the next
// run. ABIERTO has to come before the other document lines, and with no open document none of them
// is written.
std::string stateText(const PrinterState& s) {
    std::string out = "SERIAL " + s.serial + "\nFACTURA " + std::to_string(s.lastInvoice) + "\nNOTA " +
                      std::to_string(s.lastCredit) + "\nCONTADOR " + std::to_string(s.dayCounter) + "\nZ " +
                      std::to_string(s.zCount) + "\nSECUENCIA " + std::to_string(s.sequence) + "\nDIA " +
                      stateGroupsText(s.day) + "\n";
    if (s.open) {
        out += "ABIERTO " + s.open->kind + "\nRENGLONES " + std::to_string(s.open->items) + "\nTOTALES " +
               stateGroupsText(s.open->totals) + "\nPAGADO " + std::to_string(s.open->paid) + "\n";
        for (const auto& [code, amount] : s.open->payments) out += "PAGO " + code + " " + std::to_string(amount) + "\n";
    }
    return out;
}

// A missing scenario file yields no lines and leaves the defaults. LINEA may repeat and its values
// keep their order; for the other keys with a value the last line wins.
Scenario readScenario(const fs::path& folder) {
    Scenario sc;
    std::ifstream in(folder / "ESCENARIO.TXT", std::ios::binary);
    for (const auto& line : stateLinesOf(in)) {
        const auto [key, value] = splitKey(line);
        // The fixed phrases are compared as whole lines because splitKey would cut "NO LISTA" down
        // to the key "NO".
        if (line == "NO LISTA") sc.notReady = true;
        else if (line == "RECHAZA") sc.refuseDocuments = true;
        else if (line == "SIN RESPUESTA") sc.noAnswer = true;
        else if (line == "RESPUESTA VACIA") sc.emptyAnswer = true;
        else if (line == "MONITOR DETENIDO") sc.monitorStopped = true;
        else if (key == "LINEA") sc.answerLines.push_back(value);
        else if (key == "DEMORA") sc.delaySeconds = std::atoi(value.c_str());
        else if (key == "SERIAL") sc.serial = value;
        else if (key == "FACTURA") sc.firstInvoice = std::atoll(value.c_str());
        else if (key == "NOTA") sc.firstCredit = std::atoll(value.c_str());
    }
    return sc;
}

}  // namespace

long long OpenDocument::total() const { return totals[0] + totals[1] + totals[2] + totals[3]; }

Printer::Printer(fs::path folder) : folder_(std::move(folder)) {
    scenario_ = readScenario(folder_);
    // Opened without O_TRUNC: the lock is not held yet, and truncating here would wipe the state
    // another process is using.
    fd_ = ::open((folder_ / "IMPRESORA.TXT").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) return;
    // Waits until the current holder closes the file. A signal only restarts the wait; any other
    // failure leaves fd_ at -1, so locked() reports false.
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
    // Read only once the lock is held, so that the numbers include what the previous holder saved.
    const std::string bytes = readAll(fd_);
    state_ = parseState(bytes);
    // The scenario's serial and first numbers seed only an empty state file; after a save the
    // stored values rule. The state holds the last number used, so FACTURA 101 is stored as 100.
    if (bytes.empty()) {
        if (!scenario_.serial.empty()) state_.serial = scenario_.serial;
        if (scenario_.firstInvoice > 0) state_.lastInvoice = scenario_.firstInvoice - 1;
        if (scenario_.firstCredit > 0) state_.lastCredit = scenario_.firstCredit - 1;
    }
}

// Nothing is saved here: changes to the state since the last successful save() are dropped.
Printer::~Printer() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

// Written over in place, then cut to its length: a file emptied and written
// again makes the file system flush it when it is closed, a disk wait on
// every command.
bool Printer::save() {
    const std::string text = stateText(state_);
    if (fd_ < 0 || ::pwrite(fd_, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) return false;
    // The text shrinks when a document closes. Without the cut, the old ABIERTO lines would remain
    // at the end and parseState would open the document again.
    return ::ftruncate(fd_, static_cast<off_t>(text.size())) == 0;
}

void Printer::journal(const std::string& station, const std::string& command, const std::string& file,
                      const std::string& outcome) {
    journalEntry(station, command, file, outcome, "");
}

void Printer::journalEntry(const std::string& station, const std::string& command, const std::string& file,
                           const std::string& outcome, const std::string& details) {
    char number[24];
    // The counter rises before use, so a new printer's first entry is 000001. It lives in the
    // state, so the caller must save() afterwards or the next run repeats the number.
    std::snprintf(number, sizeof number, "%06lld", ++state_.sequence);
    appendJournal(std::string(number) + " " + station + " " + command + " " + (file.empty() ? "-" : file) + " " +
                  outcome + "\n" + details);
}

void Printer::journalDetail(const std::string& text) { appendJournal(text + '\n'); }

// One write of the whole text at the journal's end.
void Printer::appendJournal(const std::string& text) {
    // O_APPEND places each write at the current end of the file, even when another process has
    // added to it since the open.
    const int fd = ::open((folder_ / "DIARIO.TXT").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0660);
    if (fd < 0) return;
    const ssize_t written = ::write(fd, text.data(), text.size());
    (void)written;  // a journal line lost is the stand-in's own trouble, never the caller's
    ::close(fd);
}

std::optional<fs::path> printerFolder(const fs::path& localRoot) {
    const auto paths = platform::data::StationPaths::make(localRoot, "FISCAL", localRoot);
    const auto mapped = paths.map("C:\\IntTFHKA");
    std::error_code ec;
    // With the error code passed in, a folder that cannot be examined counts as absent instead of
    // throwing.
    if (!mapped || !fs::is_directory(mapped.path, ec)) return std::nullopt;
    return mapped.path;
}

std::string amountText(long long hundredths) {
    // The sign is set apart because -5 / 100 is 0 and would lose it; this way -5 gives "-0.05".
    const bool negative = hundredths < 0;
    const long long v = negative ? -hundredths : hundredths;
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", negative ? "-" : "", v / 100, v % 100);
    return text;
}

}  // namespace standins::fiscal
