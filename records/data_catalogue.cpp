// The data layer's catalogue, built from the layouts (see data_catalogue.h).
#include "records/data_catalogue.h"

#include "records/files.h"

namespace records {

// Builds the catalogue from allFiles() on the first call only; the static local makes later calls,
// from any thread, share that one const object.
std::shared_ptr<const platform::data::Catalogue> dataCatalogue() {
    static const auto catalogue = [] {
        std::vector<platform::data::CatalogueEntry> entries;
        for (const FileInfo& f : allFiles()) {
            platform::data::Layout layout{f.length, {}};
            // Order matters: keys are known by position, primary at 0, as in CuentasPorCobrar's
            // deskClosingKey = 5.
            for (const KeyInfo& k : f.keys) layout.keys.push_back({k.offset, k.length});
            platform::data::OwnerField owner{f.closedDeskOffset, f.closedDeskLength, {}};
            // Length 0 means no owning desk, so the cause stays empty; {} is stored unfilled.
            if (owner.length > 0) owner.heldCause = "la caja {} se está cerrando en otra estación";
            entries.push_back({std::string(f.name), std::move(layout), f.scratch, f.counter, std::move(owner)});
        }
        return std::make_shared<const platform::data::Catalogue>(std::move(entries));
    }();
    return catalogue;
}

}  // namespace records
