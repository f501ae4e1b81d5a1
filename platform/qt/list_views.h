// Views of the list kinds: list views (columns with headers, widths and
// alignment; rows as the core holds them, already in the core's sort
// order), combo boxes and list boxes. A row click, a double click, a header
// click and a chosen entry go to the core (which moves the focus); the rows
// and the selection shown are always the core's.
#pragma once

#include <memory>

#include "platform/qt/control_view.h"

namespace platform::qt {

std::unique_ptr<ControlView> makeListViewView(const platform::forms::Control& control, QWidget* parent,
                                              InputSink* sink);
std::unique_ptr<ControlView> makeComboBoxView(const platform::forms::Control& control, QWidget* parent,
                                              InputSink* sink);
std::unique_ptr<ControlView> makeListBoxView(const platform::forms::Control& control, QWidget* parent, InputSink* sink);

}  // namespace platform::qt
