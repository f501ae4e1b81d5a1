// The timers of one form window: a QTimer per timer control, running while
// the control's running flag is set with an interval above 0 and the form
// is the one ticks may reach (the topmost, idle). Each timeout is posted to
// the core as the timer's Tick; the core decides whether it is delivered.
#pragma once

#include <map>

#include "platform/qt/control_view.h"

class QTimer;
class QObject;

namespace platform::qt {

class FormTimers {
public:
    FormTimers(QObject* owner, InputSink* sink) : owner_(owner), sink_(sink) {}
    FormTimers(const FormTimers&) = delete;
    FormTimers& operator=(const FormTimers&) = delete;

    void add(const platform::forms::Control& timer);
    // After the program changed a timer's interval or running flag.
    void sync(const platform::forms::Control& timer);
    void setActive(bool active);
    bool active() const { return active_; }

private:
    struct Slot {
        QTimer* timer;
        int interval = -1;
        bool running = false;
    };
    void apply(const platform::forms::Control& control, Slot& slot, bool restart);

    QObject* owner_;
    InputSink* sink_;
    bool active_ = false;
    std::map<const platform::forms::Control*, Slot> slots_;
};

}  // namespace platform::qt
