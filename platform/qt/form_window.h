// The window of one live form: a top-level widget whose client area has the
// definition's size, with the form's title, back colour, font and window
// frame (caption bar, close box), holding a view per control (inside their
// frames) and the form's timers. It draws what the core holds and keeps in
// step when told a control or the form changed. The close box is posted to
// the core, never acted on here.
#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "platform/forms/form.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_timers.h"

namespace platform::qt {

class FormWindow final : public QWidget {
public:
    // `sink` nullptr: a window for pictures only (no input, no timers).
    FormWindow(const platform::forms::Form& form, InputSink* sink);
    ~FormWindow() override;

    const platform::forms::Form& form() const { return *form_; }

    void syncAll();
    void syncForm();  // title, back colour, focus
    void syncControl(const platform::forms::Control& control);
    // Gives the Qt focus to the widget of the control the core has focused.
    void syncFocus();
    void setTimersActive(bool active) { timers_.setActive(active); }

    // The view whose widget is `widget` or holds it; nullptr when none.
    ControlView* viewAt(const QWidget* widget) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    ControlView* viewOf(const platform::forms::Control& control) const;

    const platform::forms::Form* form_;
    InputSink* sink_;
    std::vector<std::unique_ptr<ControlView>> views_;
    FormTimers timers_;
};

}  // namespace platform::qt
