// A screen whose table's lock was found lost goes back to the floor: it
// closes, with every form opened above it, once the running procedures have
// returned (the operator has been told by the refused operation).
#pragma once

namespace platform::forms {
class Form;
class Runtime;
}  // namespace platform::forms

namespace forms::common {

void closeDownTo(platform::forms::Runtime& runtime, platform::forms::Form& screen);

}  // namespace forms::common
