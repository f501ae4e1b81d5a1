// The fiscal printer stand-in's printer: its folder, its state file held
// under lock for one command, its journal and its scenario.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace standins::fiscal {

// Tax groups by the digit a credit note's item marker carries: 0 exempt,
// 1 first rate, 2 third rate, 3 second rate.
using GroupTotals = std::array<long long, 4>;  // hundredths

struct OpenDocument {
    std::string kind;  // "FACTURA" or "NOTA"
    int items = 0;
    GroupTotals totals{};
    long long paid = 0;
    std::vector<std::pair<std::string, long long>> payments;  // code, hundredths

    long long total() const;
};

struct PrinterState {
    std::string serial = "Z1B0000001";
    long long lastInvoice = 0;
    long long lastCredit = 0;
    int dayCounter = 1;  // Z reports + 1
    int zCount = 0;
    long long sequence = 0;  // journal lines
    GroupTotals day{};
    std::optional<OpenDocument> open;
};

struct Scenario {
    bool notReady = false;
    bool refuseDocuments = false;
    bool noAnswer = false;
    bool emptyAnswer = false;
    std::vector<std::string> answerLines;
    int delaySeconds = 0;
    std::string serial;
    long long firstInvoice = 0;
    long long firstCredit = 0;
    bool monitorStopped = false;  // the Bematech monitor takes no file
};

// One printer, locked from construction to destruction; the state is read
// at construction and written back by save().
class Printer {
public:
    // `folder` is the station's "C:\IntTFHKA\"; it must exist.
    explicit Printer(std::filesystem::path folder);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    bool locked() const { return fd_ >= 0; }
    PrinterState& state() { return state_; }
    const Scenario& scenario() const { return scenario_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Appends "<sequence> <station> <command> <file> <outcome>" to the journal.
    void journal(const std::string& station, const std::string& command, const std::string& file,
                 const std::string& outcome);
    // Appends a line as it is (a closed document, a report, a text line).
    void journalDetail(const std::string& text);
    // The same line and its detail lines (each ending in a line feed) in one
    // write, so that a reader never sees the entry half written.
    void journalEntry(const std::string& station, const std::string& command, const std::string& file,
                      const std::string& outcome, const std::string& details);
    bool save();

private:
    void appendJournal(const std::string& text);

    std::filesystem::path folder_;
    int fd_ = -1;
    PrinterState state_;
    Scenario scenario_;
};

// "C:\IntTFHKA\" under a station's local root when it exists (any letter case).
std::optional<std::filesystem::path> printerFolder(const std::filesystem::path& localRoot);

// 12345 → "123.45"
std::string amountText(long long hundredths);

}  // namespace standins::fiscal
