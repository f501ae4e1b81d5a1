/*
 * Acts as a second station on the shared data files, over connections of its own. What lock() and
 * writeInScope() obtain is parked in held_ and scopes_ and stays in force between calls until
 * release() or destruction. draw() and drawInUnits() park nothing: they open the files afresh for
 * each try and count only numbers whose writes went through, so a failed open or counter read
 * gives a shorter list.
 */
#include "tests/support/station_actions.h"

#include <algorithm>
#include <stdexcept>

#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "tests/support/data_context.h"

namespace ostrel::testing {

using namespace platform::data;

StationActions::StationActions(const std::filesystem::path& workdir, const std::string& station)
    : context_(dataContext(workdir, station)) {}

// Defaulted here because the header only forward-declares IndexedFile and BulkScope, and
// unique_ptr needs the complete types to delete them.
StationActions::~StationActions() = default;

namespace {

// An update connection to `file` with `key` in the primary key of its record area.
std::unique_ptr<IndexedFile> connectionAt(const DataContext& context, std::string_view file, std::string_view key) {
    auto connection = std::make_unique<IndexedFile>(context, file);
    const auto& primary = connection->layout().keys.at(0);
    if (key.size() > static_cast<std::size_t>(primary.length)) throw std::invalid_argument("key too long");
    // Emptied before the key goes in, so that a key shorter than its field is followed by blanks
    // and not by old bytes.
    connection->setRecord("");
    std::copy(key.begin(), key.end(), connection->area().begin() + primary.offset);
    return connection;
}

}  // namespace

std::string StationActions::writeInScope(std::string_view file, std::string_view key) {
    auto connection = connectionAt(context_, file, key);
    if (!connection->open(OpenMode::Update).ok()) return std::string(connection->statusCode());
    auto scope = std::make_unique<BulkScope>(*connection, BulkScope::kWhole);
    if (!scope->started().ok()) return std::string(connection->statusCode());
    (void)connection->write();  // its status is the answer
    // Copied now, because connection is null once moved into scopes_. The pair is kept even when
    // the write was refused, so the scope stays open until release().
    std::string status(connection->statusCode());
    scopes_.emplace_back(std::move(connection), std::move(scope));
    return status;
}

std::string StationActions::lock(std::string_view file, std::string_view key) {
    auto connection = connectionAt(context_, file, key);
    if (!connection->open(OpenMode::Update).ok()) return std::string(connection->statusCode());
    (void)connection->read(0, LockMode::TryWith);  // its status is the answer
    std::string status(connection->statusCode());
    // Without a lock the connection is destroyed on return, so a refused try leaves nothing for
    // release().
    if (connection->holdsLock()) held_.push_back(std::move(connection));
    return status;
}

void StationActions::release() {
    // Only a finished scope commits; the writes held are committed here.
    for (auto& [connection, scope] : scopes_) (void)scope->finish();  // the write's status was the answer
    scopes_.clear();
    held_.clear();
}

std::vector<long> StationActions::draw(int count) {
    std::vector<long> numbers;
    while (static_cast<int>(numbers.size()) < count) {
        IndexedFile counters(context_, "CONSECUTIVOS");
        if (!counters.open(OpenMode::Update).ok()) break;
        std::copy_n("01", 2, counters.area().begin() + 1);
        if (!counters.read().ok()) break;
        // The number stands in bytes 3 to 10: " 0100000041" gives 41, so 42 is drawn and goes back
        // as "00000042".
        const long number = std::stol(std::string(counters.record().substr(3, 8))) + 1;
        std::string digits = std::to_string(number);
        digits.insert(0, 8 - digits.size(), '0');
        std::copy(digits.begin(), digits.end(), counters.area().begin() + 3);
        const bool rewritten = counters.rewrite().ok();
        (void)counters.close();
        if (rewritten) numbers.push_back(number);  // never a number from a record not rewritten
    }
    return numbers;
}

namespace {

std::string eightDigits(long number) {
    std::string digits = std::to_string(number);
    digits.insert(0, 8 - std::min<std::size_t>(8, digits.size()), '0');
    return digits;
}

// One unit: the counter drawn, two records written, one rewritten. 0 when
// the unit was refused.
long drawOneInUnit(const DataContext& context) {
    // Declared before the unit, so that on every return the unit is destroyed while its files
    // still exist.
    IndexedFile counters(context, "CONSECUTIVOS"), tables(context, "MESAS"), locks(context, "BLOQUEO");
    if (!counters.open(OpenMode::Update).ok() || !tables.open(OpenMode::Update).ok() ||
        !locks.open(OpenMode::Update).ok())
        return -1;
    UnitOfWork unit(context);
    std::copy_n("01", 2, counters.area().begin() + 1);
    if (!counters.read().ok()) return -1;
    const long number = std::stol(std::string(counters.record().substr(3, 8))) + 1;
    const std::string digits = eightDigits(number), key = "U" + digits;
    std::copy(digits.begin(), digits.end(), counters.area().begin() + 3);
    if (!counters.rewrite().ok()) return 0;
    for (IndexedFile* file : {&tables, &locks}) {
        file->setRecord("");
        std::copy(key.begin(), key.end(), file->area().begin() + 1);
        if (!file->write().ok()) return 0;
    }
    // The area still holds the record just written, key included, so the rewrite finds that same
    // record.
    std::copy_n("UNIDAD", 6, tables.area().begin() + 100);
    if (!tables.rewrite().ok()) return 0;
    return unit.commit().ok() ? number : 0;
}

}  // namespace

std::vector<long> StationActions::drawInUnits(int count) {
    std::vector<long> numbers;
    while (static_cast<int>(numbers.size()) < count) {
        // -1 (a file not opened or the counter not read) ends the drawing; 0 tries again with a
        // fresh unit.
        const long number = drawOneInUnit(context_);
        if (number < 0) break;
        if (number > 0) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace ostrel::testing
