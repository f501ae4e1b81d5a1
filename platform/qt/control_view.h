// One control of a live form drawn as a widget, and the sink where views
// hand the user's input.
//
// A view only draws: sync() copies the control's live state (caption, text,
// colours, font, rows, value ...) onto its widget. What the user does on the
// widget becomes an action posted to the InputSink, which runs it through
// the core's Driver once Qt has returned to the front end's loop; behaviour
// stays in the core. Views made for pictures have no sink and post nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/driver.h"

class QWidget;

namespace platform::qt {

class InputSink {
public:
    using Action = std::function<void(platform::forms::Driver&)>;
    virtual ~InputSink() = default;
    // An input made on `source` (nullptr: the message box). Dropped unless
    // `source` is the form the user may act on now.
    virtual void post(const platform::forms::Form* source, Action action) = 0;
};

class ControlView {
public:
    ControlView(const platform::forms::Control& control, InputSink* sink) : control_(&control), sink_(sink) {}
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    const platform::forms::Control& control() const { return *control_; }
    virtual QWidget* widget() const = 0;
    // Where the controls a frame or group window holds go; nullptr for others.
    virtual QWidget* childArea() const { return nullptr; }
    // Whether a mouse press on the view gives it the focus (text boxes, lists).
    virtual bool takesFocusOnPress() const { return false; }
    // Copies the control's live state onto the widget.
    virtual void sync() = 0;

protected:
    // Geometry, shown, enabled, tooltip, font and colours.
    void syncCommon(QWidget& widget, bool opaque) const;
    // Posts an input on this control's form; nothing for picture-only views.
    void post(InputSink::Action action) const;
    std::string name() const { return control_->name(); }
    int index() const { return control_->index(); }

private:
    const platform::forms::Control* control_;
    InputSink* sink_;
};

}  // namespace platform::qt
