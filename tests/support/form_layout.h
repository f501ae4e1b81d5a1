// Where the controls of a form definition lie: a control that leaves the
// form's client area, and two controls whose boxes overlap (a frame and what
// it holds excepted; a control inside a frame is placed by the frame's
// corner). Each fault is one readable line, empty when the layout is sound.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/definition.h"

namespace ostrel::testing {

// `shown` picks the controls looked at (all of them when empty).
std::vector<std::string> layoutFaults(const platform::forms::FormDef& form,
                                      const std::function<bool(const platform::forms::ControlDef&)>& shown = {});

}  // namespace ostrel::testing
