// The areas a floor of tables offers on its area buttons, for the logged-in
// user: AMBIENTES in code order from code "0", deactivated areas and the
// user's barred areas passed over, at most one per area button. The floor
// plan and the reopen form caption their buttons from it, button k showing
// entry k; buttons beyond the list keep their designed state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"

namespace forms::common {

struct AreaEntry {
    std::string code;  // one character
    std::string name;  // 30 characters, the button's caption
    int authorizationSwitch = 0;
};

// AMBIENTES opened read-only for the reading and closed after it; the
// user's `barredAreas` (six codes, one character each) are compared one by
// one. At most records::items::kAreaButtons entries; a file that cannot be
// opened or started gives none.
std::vector<AreaEntry> readShownAreas(const platform::data::DataContext& data, std::string_view barredAreas);

}  // namespace forms::common
