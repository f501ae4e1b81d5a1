// Forms whose work is still to be built answer, until then, as stand-ins: the
// form opens, logs one warning naming itself, the hand-off items it was
// given and "sustituto: no se hizo nada", writes no data file, reports no
// success and closes. Every stand-in logs through here, so they all read
// alike in a transcript.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/forms/context.h"
#include "platform/items/item.h"

namespace forms::common {

// The stand-in's one warning for `formName`, with the items as they stand
// (bound here by name when no program bound them yet).
void logStandIn(platform::forms::Context& context, std::string_view formName,
                std::initializer_list<platform::items::ItemDecl> items);

}  // namespace forms::common
