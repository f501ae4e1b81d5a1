// The copy of the data files kept outside DATA\ (see placed_files.h).
#include "tools/ostrel-data/placed_files.h"

#include <chrono>
#include <optional>
#include <vector>

#include "platform/data/catalogue.h"
#include "platform/data/data_copy.h"
#include "platform/data/file_location.h"
#include "platform/data/store.h"
#include "platform/paths/paths.h"
#include "records/clientescne.h"

namespace tools::data {

namespace {

using namespace platform::data;

// Where the stations of `context` keep `entry`, when outside DATA\.
std::optional<StoreAddress> placedAddress(const DataContext& context, const CatalogueEntry& entry) {
    // The path mapped below is the registry's whatever the entry, which holds only while
    // isPlacedFile() accepts that one name. A second placed file would need its own Windows path
    // here.
    if (!isPlacedFile(entry.name)) return std::nullopt;
    const auto paths = StationPaths::make(context.workdir, "OSTREL-DATA");
    const auto mapped = paths.map(records::ClientesCne::windowsPath);
    // A path that maps nowhere leaves the file out of the list, so it is neither copied nor
    // checked.
    if (!mapped) return std::nullopt;
    return StoreAddress{mapped.path, serverFileName(context, entry, mapped.path)};
}

// The pairs point at the catalogue's entries instead of copying them, so the catalogue must
// outlive the list. A context without a catalogue gives an empty one.
std::vector<std::pair<const CatalogueEntry*, StoreAddress>> placedFiles(const DataContext& context) {
    std::vector<std::pair<const CatalogueEntry*, StoreAddress>> files;
    if (!context.catalogue) return files;
    for (const CatalogueEntry& entry : context.catalogue->entries())
        if (auto address = placedAddress(context, entry)) files.emplace_back(&entry, *address);
    return files;
}

// A placed file of the source and where the same file lies in the target.
struct PlacedPair {
    const CatalogueEntry* entry;
    StoreAddress from, to;
};

// Matches the two sides by catalogue name, not by position; the entry kept in each pair is the
// source's.
std::vector<PlacedPair> placedPairs(const DataContext& from, const DataContext& to) {
    std::vector<PlacedPair> pairs;
    const auto targets = placedFiles(to);
    for (const auto& [entry, address] : placedFiles(from)) {
        PlacedPair pair{entry, address, {}};
        for (const auto& [targetEntry, candidate] : targets)
            if (targetEntry->name == entry->name) pair.to = candidate;
        pairs.push_back(pair);
    }
    return pairs;
}

}  // namespace

bool isPlacedFile(std::string_view name) { return name == records::ClientesCne::file; }

std::string placedTargetHoldingRecords(const DataContext& to) {
    // A context without a location is passed on as "", which stands for the embedded engine, here
    // and in the copy and check below.
    for (const auto& [entry, address] : placedFiles(to))
        if (std::string held = targetHoldingRecords(to.location.value_or(""), address, *entry); !held.empty())
            return held;
    return {};
}

PlacedCopy copyPlacedFiles(const DataContext& from, const DataContext& to,
                           const std::function<void(const std::string&)>& progress) {
    CopyReport report;
    for (const PlacedPair& pair : placedPairs(from, to)) {
        // One report goes through every call, so its counts are read from it once at the end; on a
        // failure the copy stops there and returns what the report holds by then.
        if (!copyFile(from.location.value_or(""), pair.from, to.location.value_or(""), pair.to, *pair.entry, report,
                      progress))
            return PlacedCopy{false, report.error, report.files, report.records};
    }
    return PlacedCopy{true, {}, report.files, report.records};
}

std::string checkPlacedFiles(const DataContext& from, const DataContext& to) {
    for (const PlacedPair& pair : placedPairs(from, to)) {
        // An empty answer means the two files match; the first that differs ends the check.
        if (auto why = sameRecords(from.location.value_or(""), pair.from, to.location.value_or(""), pair.to,
                                   *pair.entry);
            !why.empty())
            return why;
    }
    return {};
}

}  // namespace tools::data
