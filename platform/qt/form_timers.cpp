// Timer controls as QTimers.
#include "platform/qt/form_timers.h"

#include <QTimer>

#include "platform/forms/form.h"

namespace platform::qt {

using platform::forms::Control;
using platform::forms::Driver;

void FormTimers::add(const Control& control) {
    if (!sink_) return;  // a window for pictures does not tick
    auto* timer = new QTimer(owner_);
    timer->setTimerType(Qt::CoarseTimer);
    const Control* source = &control;
    // The handler reads this object and the control at each timeout, so both must outlive the
    // running timer. The owner is the timer's parent and the connection's context, so destroying
    // it ends both.
    QObject::connect(timer, &QTimer::timeout, owner_, [this, source, name = control.name(), index = control.index()] {
        sink_->post(&source->form(), [=](Driver& d) { d.tick(name, index); });
    });
    auto& slot = slots_[&control];
    slot.timer = timer;
    // Ticking is off until setActive(true), so a timer added before that is recorded here but
    // stays stopped.
    apply(control, slot, true);
}

void FormTimers::sync(const Control& control) {
    auto it = slots_.find(&control);
    if (it == slots_.end()) return;
    // Compared with the values last applied, so a sync that changes nothing leaves the countdown
    // alone. Otherwise a 1000 ms timer synced every 300 ms would never fire.
    const bool changed = it->second.interval != control.timerInterval() || it->second.running != control.timerEnabled();
    apply(control, it->second, changed);
}

void FormTimers::setActive(bool active) {
    // Repeating the current state must not restart the countdowns. A real switch to active starts
    // each running timer on a full interval; time counted before the pause is lost.
    if (active == active_) return;
    active_ = active;
    for (auto& [control, slot] : slots_) apply(*control, slot, true);
}

void FormTimers::apply(const Control& control, Slot& slot, bool restart) {
    slot.interval = control.timerInterval();
    slot.running = control.timerEnabled();
    // A QTimer with interval 0 fires on every pass of the event loop, so 0 counts as stopped here.
    const bool run = active_ && slot.running && slot.interval > 0;
    if (!run) {
        slot.timer->stop();
        return;
    }
    // Calling start() on an active QTimer begins its interval again, hence the check.
    if (restart || !slot.timer->isActive()) slot.timer->start(slot.interval);
}

}  // namespace platform::qt
