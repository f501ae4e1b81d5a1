/*
 * Collects the areas to offer by reading them in key order and filtering out the unwanted ones
 * until the list is full or the records end.
 */
#include "forms/common/tables/shown_areas.h"

#include "forms/common/record_access.h"
#include "records/ambientes.h"
#include "records/items/table_context.h"
#include "records/record.h"

namespace forms::common {

std::vector<AreaEntry> readShownAreas(const platform::data::DataContext& data, std::string_view barredAreas) {
    using records::Ambientes;
    std::vector<AreaEntry> shown;
    OpenFile file(data, Ambientes::file);
    if (!file.ok()) return shown;
    KeyOrder<Ambientes> areas(file.file(), "0");
    // Only areas added to the list count towards the limit, so one passed over uses up no button.
    while (shown.size() < static_cast<std::size_t>(records::items::kAreaButtons)) {
        const auto* area = areas.next();
        if (area == nullptr) break;
        if (area->digit(Ambientes::status) == 1) continue;
        const char code = area->text(Ambientes::areaCode).front();
        // A code is barred wherever it stands in `barredAreas`; position means nothing.
        if (barredAreas.find(code) != std::string_view::npos) continue;
        shown.push_back({std::string(1, code), std::string(area->text(Ambientes::areaName)),
                         area->digit(Ambientes::authorizationSwitch)});
    }
    return shown;
}

}  // namespace forms::common
