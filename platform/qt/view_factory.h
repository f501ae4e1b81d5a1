// The view for a control's kind; timers have none (they are never shown).
#pragma once

#include <memory>

#include "platform/qt/control_view.h"

namespace platform::qt {

// nullptr for timers. `sink` nullptr: a view for pictures only.
std::unique_ptr<ControlView> makeView(const platform::forms::Control& control, QWidget* parent, InputSink* sink);

// Windowless kinds of the forms (static texts, images) always lie beneath
// the windowed ones (buttons, boxes, lists), whatever their order.
bool isWindowless(platform::forms::Kind kind);

}  // namespace platform::qt
