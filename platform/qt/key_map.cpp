// Qt key codes to the core's keys.
#include "platform/qt/key_map.h"

#include <QKeyEvent>

#include "platform/qt/qt_text.h"

namespace platform::qt {

using platform::forms::Key;

// The tests run in a fixed order, and the first that matches decides: named keys, function keys,
// Alt combinations, then plain text. The named keys come first because Enter, Esc, Tab and
// Backspace also carry control characters as text, which the last step refuses.
std::optional<Key> toKey(const QKeyEvent& event) {
    const auto mods = event.modifiers();
    Key key;
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    const int code = event.key();

    switch (code) {
        case Qt::Key_Return:
        case Qt::Key_Enter: key.code = Key::Code::Enter; return key;
        case Qt::Key_Escape: key.code = Key::Code::Esc; return key;
        case Qt::Key_Tab:
            key.code = Key::Code::Tab;
            key.shift = shift;
            return key;
        // Qt reports Shift+Tab as a key code of its own, so shift is set here whatever the
        // modifiers say.
        case Qt::Key_Backtab:
            key.code = Key::Code::Tab;
            key.shift = true;
            return key;
        case Qt::Key_Backspace: key.code = Key::Code::Backspace; return key;
        case Qt::Key_Up: key.code = Key::Code::Up; return key;
        case Qt::Key_Down: key.code = Key::Code::Down; return key;
        default: break;
    }
    if (code >= Qt::Key_F1 && code <= Qt::Key_F12) {
        if (shift && !ctrl) return std::nullopt;  // Shift+F alone is no shortcut of the system
        key.code = Key::Code::Function;
        // Qt numbers the function keys consecutively, so F1 gives 1 and F12 gives 12.
        key.function = code - Qt::Key_F1 + 1;
        key.ctrl = ctrl;
        key.shift = shift;
        return key;
    }
    if (alt && !ctrl) {
        if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9)) {
            key.code = Key::Code::Character;
            key.character = static_cast<unsigned char>(code);  // Qt's letter codes are upper case
            key.alt = true;
            return key;
        }
        return std::nullopt;
    }
    if (ctrl) return std::nullopt;
    const QString text = event.text();
    // Exactly one printable UTF-16 unit passes. Bare modifier keys have no text, and a character
    // outside the basic plane has two units, so both give nullopt.
    if (text.size() != 1 || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F) return std::nullopt;
    const auto bytes = toBytes(text);
    // A character without a one-byte form in the core's character set is dropped, not replaced by
    // another.
    if (!bytes || bytes->size() != 1) return std::nullopt;
    key.code = Key::Code::Character;
    key.character = static_cast<unsigned char>((*bytes)[0]);
    return key;
}

bool isCaretKey(const QKeyEvent& event) {
    // Arrows on the numeric pad carry the keypad flag, so it is masked out along with Shift.
    // Ctrl+Left keeps its Ctrl flag and is no caret key.
    const auto mods = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::NoModifier) return false;
    switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End: return true;
        default: return false;
    }
}

}  // namespace platform::qt
