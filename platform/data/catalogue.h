// The catalogue of the indexed data files a station knows: each file's
// record length, its keys, and how it is kept, so that a file is opened by
// its name alone.
//
// The data layer knows no record: whoever starts a station (app/, tools/,
// tests) builds the catalogue from the record layouts and hands it in through
// the data context. Shared files live at "DATA/<NAME>.DAT" and commit
// durably; scratch files are per station (the station's name is part of the
// name on disk) and need not; counter files take their record's lock on every
// update-mode read.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/layout.h"

namespace platform::data {

// The part of a record that names its owner (a cash desk), which a closing
// holds for itself (owner_hold.h): while another station holds the owner,
// no unit of this station writes a record naming it.
struct OwnerField {
    int offset = 0;
    int length = 0;
    // The cause a refused write is told with, "{}" standing for the owner
    // ("la caja {} se está cerrando en otra estación").
    std::string heldCause;
};

struct CatalogueEntry {
    std::string name;
    Layout layout;
    bool scratch = false;  // per station, synchronous=NORMAL
    bool counter = false;  // reads through update connections wait for the lock
    OwnerField owner{};    // length 0: its records name no owner
};

class Catalogue {
public:
    // Refuses (std::invalid_argument) a name given twice, a file without a
    // primary key, and a key outside its record or on the status byte.
    explicit Catalogue(std::vector<CatalogueEntry> entries);

    // nullptr for a name that is not a data file of the catalogue
    // (case-sensitive: the names are upper case).
    const CatalogueEntry* find(std::string_view name) const;
    std::span<const CatalogueEntry> entries() const { return entries_; }

private:
    std::vector<CatalogueEntry> entries_;
};

}  // namespace platform::data
