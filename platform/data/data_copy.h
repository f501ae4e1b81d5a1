// Moving a restaurant: every shared data file of one place (a working folder
// or a server location) copied record by record to another, keys and the
// order of every key's duplicates kept, in bulk transactions. Scratch files
// are per station and stay behind.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"

namespace platform::data {

struct CopyReport {
    bool ok = false;
    std::string error;  // Spanish, password masked, when !ok
    int files = 0;      // data files copied
    long records = 0;   // records copied
};

// The files are those of `from`'s catalogue; an unset location is the
// context's working folder.
// Refuses (changing nothing) when a data file of the target holds records,
// unless `replace`; a target file is emptied before its records come in.
// `progress` hears one line per file copied.
class Store;
struct StoreAddress;
struct CatalogueEntry;

// The refusal of a copy into `address` when that file already holds records
// ("" when it holds none or is missing).
std::string targetHoldingRecords(const std::string& location, const StoreAddress& address, const CatalogueEntry& entry);

// One file copied from one place to another, the target emptied first, in a
// bulk scope; a missing source is skipped. Counts it in `report`; false with
// `report.error` set on a failure.
bool copyFile(const std::string& fromLocation, const StoreAddress& fromAddress, const std::string& toLocation,
              const StoreAddress& toAddress, const CatalogueEntry& entry, CopyReport& report,
              const std::function<void(const std::string&)>& progress);

// Every record of `source` added to `target` (open, in a bulk scope) with its
// duplicate sequences; `copied` counts them. The Spanish reason on a failure,
// empty when all went.
std::string copyRecords(Store& source, Store& target, const std::string& name, long& copied);

// Whether the copy of one file holds exactly its source's records: the
// same records in the order they were added, with the same duplicate
// sequences. The Spanish reason for the first difference or failed read, ""
// when they match or the source is missing (a copy skips it).
std::string sameRecords(const std::string& fromLocation, const StoreAddress& fromAddress, const std::string& toLocation,
                        const StoreAddress& toAddress, const CatalogueEntry& entry);

// sameRecords for every shared data file of `from` against `to`, read once
// more after a copy: "" when the copy is whole. The files `leftOut` names
// (those a later copy of the same run filled again) are not looked at.
std::string checkDataFiles(const DataContext& from, const DataContext& to,
                           const std::function<bool(std::string_view name)>& leftOut = {});

CopyReport copyDataFiles(const DataContext& from, const DataContext& to, bool replace,
                         const std::function<void(const std::string&)>& progress = {});

}  // namespace platform::data
