// Views of images (the picture fills the control; a missing one leaves it
// empty), frames and group windows (containers: the controls they hold are
// placed inside them) and the calendar, drawn by a Qt calendar widget.
#pragma once

#include <memory>

#include "platform/qt/control_view.h"

namespace platform::qt {

std::unique_ptr<ControlView> makeImageView(const platform::forms::Control& control, QWidget* parent, InputSink* sink);
std::unique_ptr<ControlView> makeFrameView(const platform::forms::Control& control, QWidget* parent, InputSink* sink);
std::unique_ptr<ControlView> makeGroupWindowView(const platform::forms::Control& control, QWidget* parent,
                                                 InputSink* sink);
std::unique_ptr<ControlView> makeCalendarView(const platform::forms::Control& control, QWidget* parent,
                                              InputSink* sink);

}  // namespace platform::qt
