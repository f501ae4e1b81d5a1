// The windows of a run: one Qt loop per wait, input handed to the Driver.
#include "platform/qt/front_end.h"

#include <map>
#include <optional>
#include <stdexcept>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

#include "platform/forms/driver.h"
#include "platform/qt/application.h"
#include "platform/qt/busy_cursor.h"
#include "platform/qt/form_window.h"
#include "platform/qt/key_map.h"
#include "platform/qt/message_box.h"

namespace platform::qt {

namespace forms = platform::forms;

struct WindowFrontEnd::Impl final : public QObject, public forms::Observer, public InputSink {
    explicit Impl(forms::Runtime& rt) : runtime(rt) {
        // Windows nobody can see would leave the station waiting for ever.
        if (!displayAvailable()) throw std::runtime_error(noDisplayReason());
        if (!ensureApplication())
            throw std::runtime_error("ya existe una aplicación Qt sin ventanas: no se pueden mostrar formularios");
        runtime.addObserver(this);
        qApp->installEventFilter(this);
    }
    ~Impl() override {
        busy.userTurn();
        qApp->removeEventFilter(this);
        runtime.removeObserver(this);
        box.reset();
        windows.clear();
    }

    // Observer: windows follow the forms. The news comes while work runs,
    // so each takes the windows' turn from the busy sign's watch.
    void formOpened(forms::Form& form) override {
        const auto turn = windowsTurn();
        windowFor(form);
    }
    void formClosed(forms::Form& form) override {
        const auto turn = windowsTurn();
        windows.erase(&form);
        const auto open = runtime.openForms();
        if (open.empty() || (open.size() == 1 && open.front() == &form)) busy.userTurn();  // the run is over
    }
    void controlChanged(forms::Control& control) override {
        const auto turn = windowsTurn();
        auto it = windows.find(&control.form());
        if (it != windows.end()) it->second->syncControl(control);
    }
    void formChanged(forms::Form& form) override {
        const auto turn = windowsTurn();
        auto it = windows.find(&form);
        if (it != windows.end()) it->second->syncForm();
    }
    void commandRun(std::string_view, bool wait) override {
        if (wait) busy.longWait();
    }

    // InputSink: the first input of a wait ends its loop; later ones are dropped.
    void post(const forms::Form* source, Action action) override {
        if (!loop || pending || !accepts(source)) return;
        pending = std::move(action);
        loop->quit();
    }

    bool accepts(const forms::Form* source) const {
        const forms::Message* message = runtime.message();
        const bool boxShowing = message && message->answer == 0;
        if (!source) return boxShowing;
        return !boxShowing && source == runtime.topmost();
    }

    FormWindow& windowFor(forms::Form& form) {
        auto& slot = windows[&form];
        if (!slot) slot = std::make_unique<FormWindow>(form, this);
        return *slot;
    }

    // Shows the open forms bottom to top (each one modal over the ones below),
    // ticks only on the topmost, and the message box when one shows.
    void arrange() {
        const auto open = runtime.openForms();
        for (auto it = windows.begin(); it != windows.end();) {
            const bool stillOpen = std::find(open.begin(), open.end(), it->first) != open.end();
            it = stillOpen ? std::next(it) : windows.erase(it);
        }
        const forms::Message* message = runtime.message();
        const bool boxShowing = message && message->answer == 0;
        FormWindow* top = nullptr;
        for (std::size_t i = 0; i < open.size(); ++i) {
            FormWindow& window = windowFor(*open[i]);
            if (!window.isVisible()) {
                if (i > 0) window.setWindowModality(Qt::ApplicationModal);
                window.show();
            }
            window.setTimersActive(i + 1 == open.size() && !boxShowing);
            top = &window;
        }
        const bool visibleScreen = !offscreen();  // the offscreen platform has no stacking
        if (top) {
            if (visibleScreen) top->raise();
            top->activateWindow();
            top->syncFocus();
        }
        if (boxShowing) {
            box = makeMessageBox(
                *message, top, [this](int answer) { post(nullptr, [answer](forms::Driver& d) { d.answer(answer); }); });
            box->show();
            if (visibleScreen) box->raise();
            box->activateWindow();
        }
    }

    // Keys go to the core; mouse presses on a box or list give it the focus
    // (the core raises LostFocus and GotFocus) and then do their own work.
    bool eventFilter(QObject* object, QEvent* event) override {
        const auto type = event->type();
        const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
        const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (!key && !mouse) return false;
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget) return false;
        auto* window = dynamic_cast<FormWindow*>(widget->window());
        if (!window) return false;
        if (!accepts(&window->form())) return true;  // a window under the top one, or a box shows
        if (key) {
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            if (isCaretKey(*keyEvent)) return false;
            if (type == QEvent::KeyPress) {
                if (const auto k = toKey(*keyEvent)) post(&window->form(), [k = *k](forms::Driver& d) { d.key(k); });
            }
            return true;
        }
        ControlView* view = window->viewAt(widget);
        if (view && view->takesFocusOnPress() && !view->control().hasFocus()) {
            const std::string name = view->control().name();
            const int index = view->control().index();
            post(&window->form(), [name, index](forms::Driver& d) {
                forms::Control* c = d.find(name, index);
                if (c && c->canTakeFocus()) d.runtime().moveFocus(c->form(), c);
            });
        }
        return false;
    }

    bool wait() {
        busy.userTurn();
        if (stopped) return false;
        arrange();
        pending.reset();
        QEventLoop waiting;
        loop = &waiting;
        waiting.exec();
        loop = nullptr;
        if (box) {
            box->hide();
            box.reset();
        }
        if (stopped || !pending) return false;
        Action action = std::move(*pending);
        pending.reset();
        forms::Driver driver(runtime);
        busy.workStarts();
        action(driver);
        // The procedure that opened this wait's form, if any, goes on now.
        busy.workStarts();
        return !stopped;
    }

    forms::Runtime& runtime;
    BusyCursor busy;
    std::map<const forms::Form*, std::unique_ptr<FormWindow>> windows;
    std::unique_ptr<QMessageBox> box;
    QEventLoop* loop = nullptr;
    std::optional<Action> pending;
    bool stopped = false;
};

WindowFrontEnd::WindowFrontEnd(forms::Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {}

WindowFrontEnd::~WindowFrontEnd() = default;

bool WindowFrontEnd::waitForInput(forms::Runtime&) { return impl_->wait(); }

void WindowFrontEnd::stop() {
    impl_->stopped = true;
    if (impl_->loop) impl_->loop->quit();
}

forms::Runtime::RunEnd runInWindows(forms::Runtime& runtime, std::string_view startForm) {
    WindowFrontEnd frontEnd(runtime);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [&frontEnd] { frontEnd.stop(); });
    return runtime.run(frontEnd, startForm);
}

}  // namespace platform::qt
