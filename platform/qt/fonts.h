// Fonts of the definitions as Qt fonts: the Windows faces the forms name are
// drawn with metric-compatible substitutes, sizes in points at 96 dpi.
#pragma once

#include <string_view>

#include <QFont>
#include <QString>

#include "platform/forms/definition.h"

namespace platform::qt {

// The installed face that stands in for a Windows face ("Arial" →
// "Liberation Sans"); a face with no known stand-in is asked for by name.
QString substituteFace(std::string_view windowsFace);

// `points` is the live size (programs change it); face and weight come from
// the definition. The pixel size is fixed (points × 96 / 72), so a form
// looks the same whatever the screen's resolution.
QFont windowsFont(const platform::forms::FontDef& def, double points);

}  // namespace platform::qt
