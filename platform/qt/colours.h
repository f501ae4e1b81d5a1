// Colours of the core (0x00BBGGRR values, system colours already resolved to
// the fixed palette) on Qt widgets.
#pragma once

#include <cstdint>

#include <QColor>

class QWidget;

namespace platform::qt {

QColor fromBgr(std::uint32_t bgr);

// Fore colour on the text roles, back colour on the surface roles; an opaque
// widget fills its background, a transparent one lets its parent show.
void applyColours(QWidget& widget, std::uint32_t fore, std::uint32_t back, bool opaque);

}  // namespace platform::qt
