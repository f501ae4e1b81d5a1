// The busy sign: Qt's wait cursor while a form's work runs longer than a
// moment (kBusyAfter), put back as soon as the runtime waits for the user
// again (the work ended, or it opened a form or a message box).
//
// The windows' loop does not run while a procedure runs, so no timer can
// fire then: the front end calls checkpoint() whenever the core tells it of
// something during the work (a control or a form changed, a command
// started), and the sign goes up at the first checkpoint past kBusyAfter.
// A command the work waits for puts it up at once: that wait is the long
// part. Work that tells nothing until it ends shows no sign.
#pragma once

#include <chrono>
#include <optional>

namespace platform::qt {

class BusyCursor {
public:
    static constexpr std::chrono::milliseconds kBusyAfter{200};

    BusyCursor() = default;
    ~BusyCursor() { userTurn(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Work starts (or goes on after a nested form): the moment counts from now.
    void workStarts();
    // Something happened during the work.
    void checkpoint();
    // The work waits for a command to end.
    void longWait();
    // The runtime waits for the user: the sign goes, if it showed.
    void userTurn();
    bool shown() const { return shown_; }

private:
    void show();

    std::optional<std::chrono::steady_clock::time_point> since_;
    bool shown_ = false;
};

}  // namespace platform::qt
