// Building a form's window from its live controls and keeping it in step.
#include "platform/qt/form_window.h"

#include <QCloseEvent>

#include "platform/forms/catalog.h"
#include "platform/qt/colours.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/view_factory.h"

namespace platform::qt {

using platform::forms::Control;
using platform::forms::Driver;
using platform::forms::Kind;

namespace {

// A form without a caption bar gets no frame at all, and its close box setting is not looked at.
// CustomizeWindowHint turns off Qt's default title bar buttons, so only those named here are asked
// for.
Qt::WindowFlags frameFlags(const platform::forms::FormDef& def) {
    if (!def.captionBar) return Qt::Window | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (def.closeBox) flags |= Qt::WindowCloseButtonHint;
    return flags;
}

}  // namespace

// The window holds a pointer to the form and to its controls, so the form must outlive it. Views
// have to be built before syncAll() can fill them, and the timers start inactive.
FormWindow::FormWindow(const platform::forms::Form& form, InputSink* sink)
    : QWidget(nullptr, frameFlags(form.def())), form_(&form), sink_(sink), timers_(this, sink) {
    const auto& def = form.def();
    setObjectName(QString::fromStdString(def.name));
    setFixedSize(def.width, def.height);
    setFocusPolicy(Qt::NoFocus);
    setFont(windowsFont(def.font, def.font.size));
    build();
    syncAll();
}

FormWindow::~FormWindow() = default;

// Makes passes over the controls still waiting until a pass places none. If a button inside F2 is
// listed first, then F2 inside F1, then F1, the first pass places F1, the second F2 and the third
// the button.
void FormWindow::build() {
    // Containers first: a control goes in once the frame holding it exists.
    std::vector<const Control*> pending;
    for (const auto& c : form_->controls()) pending.push_back(c.get());
    std::vector<std::pair<const Control*, ControlView*>> placed;
    auto areaFor = [&](const Control& c) -> QWidget* {
        if (c.def().container.empty()) return this;
        for (const auto& [control, view] : placed)
            if (platform::forms::sameName(control->name(), c.def().container) && view && view->childArea())
                return view->childArea();
        // Null means the container has no usable area yet, so the control waits for a later pass;
        // a control that names no container got the window itself above.
        return nullptr;
    };
    bool progress = true;
    while (!pending.empty() && progress) {
        progress = false;
        for (auto it = pending.begin(); it != pending.end();) {
            QWidget* parent = areaFor(**it);
            if (!parent) {
                ++it;
                continue;
            }
            const Control& c = **it;
            auto view = makeView(c, parent, sink_);
            if (view) view->widget()->setObjectName(QString::fromStdString(c.label()));
            if (c.kind() == Kind::Timer) timers_.add(c);
            // A control without a view is recorded too, with a null pointer, which is why areaFor
            // tests the view before asking for its child area.
            placed.emplace_back(&c, view.get());
            if (view) views_.push_back(std::move(view));
            it = pending.erase(it);
            progress = true;
        }
    }
    // A container the definition does not hold (the loader refuses such
    // definitions): its controls go on the form itself.
    for (const Control* c : pending) {
        // Reached only when a whole pass placed nothing, for instance when two containers name
        // each other.
        auto view = makeView(*c, this, sink_);
        if (view) views_.push_back(std::move(view));
    }
    // Windowed controls above the windowless ones, each group in definition order.
    for (const auto& view : views_)
        if (!isWindowless(view->control().kind())) view->widget()->raise();
}

void FormWindow::syncAll() {
    for (const auto& view : views_) view->sync();
    syncForm();
}

void FormWindow::syncForm() {
    setWindowTitle(toQString(form_->title()));
    applyColours(*this, form_->def().foreColor.bgr, form_->backColor(), true);
    syncFocus();
}

void FormWindow::syncControl(const Control& control) {
    if (control.kind() == Kind::Timer) {
        timers_.sync(control);
        return;
    }
    // A control that got no view is passed over silently.
    if (ControlView* view = viewOf(control)) view->sync();
}

void FormWindow::syncFocus() {
    const Control* focused = form_->focused();
    ControlView* view = focused ? viewOf(*focused) : nullptr;
    // isVisibleTo(this) disregards whether the window itself is shown, but is false for a widget
    // hidden directly or through its frame. The focus then goes to the window, so keys do not stay
    // with a hidden control.
    QWidget* target = view && view->widget()->isVisibleTo(this) ? view->widget() : this;
    // Nothing happens while the window is hidden, so the focus has to be synced again once it is
    // shown. The comparison avoids needless focus events.
    if (isVisible() && focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
}

// Matches by address, so it finds only the form's own Control objects, not a copy with the same
// name.
ControlView* FormWindow::viewOf(const Control& control) const {
    for (const auto& view : views_)
        if (&view->control() == &control) return view.get();
    return nullptr;
}

ControlView* FormWindow::viewAt(const QWidget* widget) const {
    // Climbs from an inner widget, such as a list's viewport, to the nearest one that belongs to a
    // view. A control inside a frame is therefore found before the frame; the bare window yields
    // null.
    for (const QWidget* w = widget; w && w != this; w = w->parentWidget())
        for (const auto& view : views_)
            if (view->widget() == w) return view.get();
    return nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // A window made only for pictures has no core to ask, so it closes at once.
    if (!sink_) {
        event->accept();
        return;
    }
    event->ignore();  // the core closes the form, after its Closing and Closed
    sink_->post(form_, [](Driver& d) { d.closeWindow(); });
}

}  // namespace platform::qt
