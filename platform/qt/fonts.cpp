// Windows faces to their installed stand-ins.
#include "platform/qt/fonts.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/text/ascii.h"

namespace platform::qt {
namespace {

struct Substitute {
    std::string_view windowsFace;
    const char* installed;
};

// Liberation fonts share the metrics of Arial, Times New Roman and Courier
// New; the old bitmap faces and the dialog face map onto the sans one.
// "Hobo BT" has no free look-alike: the sans face keeps its size at least.
constexpr std::array<Substitute, 11> kSubstitutes{{
    {"ms sans serif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"ms shell dlg", "Liberation Sans"},
    {"ms shell dlg 2", "Liberation Sans"},
    {"arial", "Liberation Sans"},
    {"tahoma", "Liberation Sans"},
    {"hobo bt", "Liberation Sans"},
    {"times new roman", "Liberation Serif"},
    {"ms serif", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
}};

}  // namespace

QString substituteFace(std::string_view windowsFace) {
    const std::string_view face = platform::text::trimRight(windowsFace);
    for (const auto& s : kSubstitutes)
        if (platform::text::equalIgnoringCase(s.windowsFace, face)) return QString::fromLatin1(s.installed);
    return QString::fromStdString(std::string(windowsFace));
}

QFont windowsFont(const platform::forms::FontDef& def, double points) {
    QFont font(substituteFace(def.face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setBold(def.bold);
    return font;
}

}  // namespace platform::qt
