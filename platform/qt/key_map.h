// Qt key presses as the keys of the core (forms::Key): Enter, Esc, Tab,
// Shift+Tab, Backspace, Up, Down, F1–F12 alone or with Ctrl or Ctrl+Shift,
// Alt+letter, and one Windows-1252 character.
#pragma once

#include <optional>

#include "platform/forms/keys.h"

class QKeyEvent;

namespace platform::qt {

// nullopt for keys the core does not know (they do nothing).
std::optional<platform::forms::Key> toKey(const QKeyEvent& event);

// Keys left to a text box's own widget: they move the caret and change
// nothing the core keeps (Left, Right, Home, End, with or without Shift).
bool isCaretKey(const QKeyEvent& event);

}  // namespace platform::qt
