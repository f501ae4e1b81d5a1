// The one QApplication of the process. With no display (neither DISPLAY nor
// WAYLAND_DISPLAY set, and no platform chosen) Qt's offscreen platform is
// used, so pictures of forms and scripted runs work on a headless machine;
// windows for a user are never opened there (displayAvailable).
#pragma once

#include <string>

namespace platform::qt {

// Creates the application when there is none yet; it then lives to the end
// of the process. Returns false when another kind of Qt application exists.
bool ensureApplication();

// True when windows cannot be seen (the offscreen platform).
bool offscreen();

// Whether windows can be shown to a user: a display is named (DISPLAY or
// WAYLAND_DISPLAY), or a Qt platform is chosen (QT_QPA_PLATFORM, as tests
// choose offscreen), and ensureApplication did not fall back to offscreen.
bool displayAvailable();
// Why a station cannot open its windows when no display is available, in Spanish.
std::string noDisplayReason();

}  // namespace platform::qt
