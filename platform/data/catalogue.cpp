// The catalogue's look-up and the checks of what it is handed.
#include "platform/data/catalogue.h"

#include <stdexcept>

namespace platform::data {

namespace {

// Holds the known data files in one list, checked once and then only searched by name. The
// constructor refuses a bad or repeated entry by throwing, so no catalogue with a broken layout
// comes into being and look-ups need no checks.
void check(const CatalogueEntry& entry) {
    auto refuse = [&entry](const std::string& why) {
        throw std::invalid_argument("catálogo: el archivo " + entry.name + " " + why);
    };
    if (entry.layout.recordLength < 1) refuse("no tiene registros");
    if (entry.layout.keys.empty()) refuse("no tiene clave primaria");
    // Offsets count from 0 and byte 0 may not be in a key. With recordLength 6, offset 1 and
    // length 5 pass (1 + 5 = 6); length 6 is refused.
    for (const KeyRange& k : entry.layout.keys)
        if (k.offset < 1 || k.length < 1 || k.offset + k.length > entry.layout.recordLength)
            refuse("tiene una clave fuera del registro (" + entry.layout.describeKeys() + ")");
}

}  // namespace

Catalogue::Catalogue(std::vector<CatalogueEntry> entries) : entries_(std::move(entries)) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        check(entries_[i]);
        for (std::size_t j = 0; j < i; ++j)
            if (entries_[j].name == entries_[i].name)
                throw std::invalid_argument("catálogo: el archivo " + entries_[i].name + " figura dos veces");
    }
}

const CatalogueEntry* Catalogue::find(std::string_view name) const {
    for (const CatalogueEntry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace platform::data
