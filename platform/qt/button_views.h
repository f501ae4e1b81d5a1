// Views of the clickable kinds: command buttons (caption of several lines
// and picture on one face), option buttons and check boxes. A click is
// forwarded to the core as the Click of the control (or array element); the
// value an option or check box shows is always the core's.
#pragma once

#include <memory>

#include "platform/qt/control_view.h"

namespace platform::qt {

std::unique_ptr<ControlView> makeCommandButtonView(const platform::forms::Control& control, QWidget* parent,
                                                   InputSink* sink);
std::unique_ptr<ControlView> makeOptionView(const platform::forms::Control& control, QWidget* parent, InputSink* sink);
std::unique_ptr<ControlView> makeCheckBoxView(const platform::forms::Control& control, QWidget* parent,
                                              InputSink* sink);

}  // namespace platform::qt
