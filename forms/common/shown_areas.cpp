/*
 * Collects the areas to offer as buttons, walking the area file from key "0" and leaving out those
 * whose status digit is 1 or whose code the caller bars. The file is open read-only for this one
 * call; when it does not open, the list comes back empty.
 */
#include "forms/common/shown_areas.h"

#include "platform/data/indexed_file.h"
#include "records/ambientes.h"
#include "records/items/table_context.h"
#include "records/record.h"

namespace forms::common {

std::vector<AreaEntry> readShownAreas(const platform::data::DataContext& data, std::string_view barredAreas) {
    using records::Ambientes;
    std::vector<AreaEntry> shown;
    platform::data::IndexedFile file(data, Ambientes::file);
    if (!file.open(platform::data::OpenMode::ReadOnly).ok()) return shown;
    records::RecordRef<Ambientes> area(file.area());
    area.clear();
    area.setKey(0, "0");
    if (file.start(0).ok()) {
        // The size is tested before each read and passed-over areas do not count toward
        // kAreaButtons.
        while (shown.size() < static_cast<std::size_t>(records::items::kAreaButtons) && file.readNext().ok()) {
            if (area.digit(Ambientes::status) == 1) continue;
            const char code = area.text(Ambientes::areaCode).front();
            if (barredAreas.find(code) != std::string_view::npos) continue;
            shown.push_back({std::string(1, code), std::string(area.text(Ambientes::areaName)),
                             area.digit(Ambientes::authorizationSwitch)});
        }
    }
    file.close();
    return shown;
}

}  // namespace forms::common
