// Core colours on widget palettes.
#include "platform/qt/colours.h"

#include <QPalette>
#include <QWidget>

namespace platform::qt {

// Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is ignored.
QColor fromBgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

void applyColours(QWidget& widget, std::uint32_t fore, std::uint32_t back, bool opaque) {
    QPalette palette = widget.palette();
    const QColor foreColour = fromBgr(fore);
    const QColor backColour = fromBgr(back);
    // The Disabled group is left out, so a disabled widget keeps the text colours its palette
    // already had for that state.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, foreColour);
        palette.setColor(group, QPalette::Text, foreColour);
        palette.setColor(group, QPalette::ButtonText, foreColour);
    }
    // Without a group argument setColor covers all groups, so the background stays the same when
    // the widget is disabled.
    palette.setColor(QPalette::Window, backColour);
    palette.setColor(QPalette::Base, backColour);
    palette.setColor(QPalette::Button, backColour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(opaque);
}

}  // namespace platform::qt
