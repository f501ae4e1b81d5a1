// The catalogue of every indexed data file of the system: its record length,
// its keys, and how it is kept, so that a file is opened by its name alone.
//
// Shared files live at "DATA/<NAME>.DAT" and commit durably; scratch files
// are per station (the station's name is part of the name on disk) and need
// not; counter files take their record's lock on every update-mode read.
#pragma once

#include <span>
#include <string_view>

#include "platform/data/layout.h"

namespace platform::data {

struct CatalogueEntry {
    std::string_view name;
    Layout layout;
    bool scratch = false;   // per station, synchronous=NORMAL
    bool counter = false;   // reads through update connections wait for the lock
};

// nullptr for a name that is not a data file of the system (case-sensitive:
// the names are upper case).
const CatalogueEntry* findDataFile(std::string_view name);
std::span<const CatalogueEntry> allDataFiles();

}  // namespace platform::data
