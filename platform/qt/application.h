// The one QApplication of the process. With no display (neither DISPLAY nor
// WAYLAND_DISPLAY set, and no platform chosen) Qt's offscreen platform is
// used, so pictures of forms and scripted runs work on a headless machine.
#pragma once

namespace platform::qt {

// Creates the application when there is none yet; it then lives to the end
// of the process. Returns false when another kind of Qt application exists.
bool ensureApplication();

// True when windows cannot be seen (the offscreen platform).
bool offscreen();

}  // namespace platform::qt
