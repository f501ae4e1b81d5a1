// The interactive front end: the forms of a run in real windows.
//
// WindowFrontEnd is the runtime's InputSource and an Observer of the run.
// Each wait of the runtime (a form idle on top, or a message box showing)
// runs one Qt event loop until the user makes one input, then hands that
// input to the core's Driver outside Qt's event handling and returns; so
// OpenForm nests one loop per modal form, and procedures never run inside
// a Qt event handler. Windows are built when a form opens, kept in step with
// the core's change notifications, and destroyed when it closes. Only the
// topmost form takes input and only it ticks.
#pragma once

#include <memory>
#include <string_view>

#include "platform/forms/runtime.h"

namespace platform::qt {

class WindowFrontEnd final : public platform::forms::InputSource {
public:
    // Creates the QApplication when there is none (application.h); throws
    // std::runtime_error when no display is available (displayAvailable) or
    // a Qt application without widgets exists.
    explicit WindowFrontEnd(platform::forms::Runtime& runtime);
    ~WindowFrontEnd() override;
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    bool waitForInput(platform::forms::Runtime& runtime) override;

    // Ends the run at the runtime's current or next wait (the forms still
    // open stay so, as the runtime's contract says).
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Runs a station in windows until its start form closes (`startForm` empty:
// the module's).
platform::forms::Runtime::RunEnd runInWindows(platform::forms::Runtime& runtime, std::string_view startForm = {});

}  // namespace platform::qt
