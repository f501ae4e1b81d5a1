#include "forms/common/tables/lost_table.h"

#include <algorithm>

#include "platform/forms/runtime.h"

namespace forms::common {

void closeDownTo(platform::forms::Runtime& runtime, platform::forms::Form& screen) {
    const auto open = runtime.openForms();
    const auto at = std::find(open.begin(), open.end(), &screen);
    if (at == open.end()) return;
    // The top first: each closes as its procedure returns, down to the screen.
    for (auto it = open.end(); it != at;) runtime.closeForm(**--it);
}

}  // namespace forms::common
