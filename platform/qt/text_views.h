// Views of static texts (captions of several lines, alignment, transparent
// back style, borders) and text boxes. A text box shows the core's text as
// the core shows it (password characters, display masks); typed keys never
// edit the widget itself, they go to the core as key presses.
#pragma once

#include <memory>

#include <QtCore/qnamespace.h>

#include "platform/qt/control_view.h"

namespace platform::qt {

std::unique_ptr<ControlView> makeStaticTextView(const platform::forms::Control& control, QWidget* parent,
                                                InputSink* sink);
std::unique_ptr<ControlView> makeTextBoxView(const platform::forms::Control& control, QWidget* parent, InputSink* sink);

// Qt alignment of a definition's horizontal alignment.
Qt::Alignment horizontalAlignment(platform::forms::Align align);

}  // namespace platform::qt
