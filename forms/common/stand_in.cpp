// The stand-ins' one log line; see stand_in.h.
#include "forms/common/stand_in.h"

#include <string>

#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"

namespace forms::common {

// Gathers every item into a single line and logs it once, after the loop; with no items the line
// is just the form name, a colon and the closing words.
void logStandIn(platform::forms::Context& context, std::string_view formName,
                std::initializer_list<platform::items::ItemDecl> items) {
    auto& registry = context.service<platform::items::Registry>();
    std::string line(formName);
    line += ":";
    for (const auto& decl : items) {
        const platform::items::Item item = registry.bind(decl);
        // The value is trimmed on the right, then converted to UTF-8, so an all-blank item reads
        // as "".
        line += " " + std::string(decl.name) + "=\"" +
                platform::text::cp1252ToUtf8(platform::text::trimRight(item.view())) + "\"";
    }
    platform::log::warning(line + "; sustituto: no se hizo nada");
}

}  // namespace forms::common
