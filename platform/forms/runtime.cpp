// Opening and closing forms, dispatch with the failure guard, message boxes.
#include "platform/forms/runtime.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "platform/forms/definition_loader.h"
#include "platform/forms/write_declarations.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/run/command_runner.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"
#include "platform/values/clock.h"

namespace platform::forms {
namespace {

// Unwinds the procedures still waiting when the input source stops the run.
struct RunStopped {};

// Ends the procedure whose form was left by an action a failure stopped:
// that failure was told, in the form it opened.
struct LeftByFailure : platform::operation::Stopped {
    LeftByFailure() : platform::operation::Stopped({}, {}) {}
};

// What dooms the operation of a procedure an unexpected exception ended: no
// status of a file (the data layer takes it as a failure all the same).
constexpr int kUnexpectedStatus = -1;

std::string trimmedUtf8(std::string_view cp1252) {
    return platform::text::cp1252ToUtf8(platform::text::trimRight(cp1252));
}

// A month calendar opens on the station clock's day (the first of January
// 2000 when the station has no clock or it cannot be read).
void showToday(Form& form, const Context& context) {
    if (!context.has<values::Clock>()) return;
    std::string yymmdd;
    if (!context.service<values::Clock>().readDate(yymmdd) || yymmdd.size() != 6) return;
    const int year = 2000 + std::stoi(yymmdd.substr(0, 2));
    const int month = std::stoi(yymmdd.substr(2, 2)), day = std::stoi(yymmdd.substr(4, 2));
    for (const auto& control : form.controls()) {
        if (control->kind() != Kind::Calendar) continue;
        control->setYear(year);
        control->setMonth(month);
        control->setDay(day);
    }
}

}  // namespace

Runtime::Runtime(Context& context, const Catalog& catalog, const ProgramRegistry& programs)
    : context_(&context), catalog_(&catalog), programs_(&programs) {
    for (const auto& def : catalog.forms()) {
        const auto* entry = programs.find(def->program);
        if (!entry || !entry->events) continue;
        for (const auto& b : entry->events->bindings()) {
            if (sameName(b.object, def->name) || def->find(b.object) || def->findArray(b.object)) continue;
            throw DefinitionError("formulario " + def->name + ", control " + b.object + ": la tabla de eventos de " +
                                  def->program + " nombra un control que la definición no tiene");
        }
    }
}

Runtime::~Runtime() = default;

void Runtime::addObserver(Observer* observer) { observers_.push_back(observer); }

void Runtime::removeObserver(Observer* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

std::vector<Form*> Runtime::openForms() const {
    std::vector<Form*> out;
    for (const auto& f : stack_) out.push_back(f.get());
    return out;
}

Form* Runtime::topmost() const { return stack_.empty() ? nullptr : stack_.back().get(); }

Program* Runtime::program(std::string_view programName) const {
    const auto it = instances_.find(nameKey(programName));
    return it == instances_.end() ? nullptr : it->second.program.get();
}

Runtime::RunEnd Runtime::run(InputSource& input, std::string_view startForm) {
    const std::string name(startForm.empty() ? std::string_view(catalog_->module().startForm) : startForm);
    if (!catalog_->find(name)) return RunEnd::NoStartForm;
    input_ = &input;
    ended_ = false;
    stopping_ = false;
    startForm_ = name;
    startFormOpen_ = nullptr;
    startStopped_ = false;
    try {
        openForm(name);
    } catch (const RunStopped&) {
        input_ = nullptr;
        forgetRowsChanged();
        return RunEnd::Stopped;
    }
    input_ = nullptr;
    flushRowsChanged();
    return startStopped_ ? RunEnd::StartFormStopped : RunEnd::StartFormClosed;
}

Runtime::Instance* Runtime::instanceFor(const FormDef& def) {
    const std::string key = nameKey(def.program);
    if (auto it = instances_.find(key); it != instances_.end()) return &it->second;
    const auto* entry = programs_->find(def.program);
    if (!entry) return nullptr;
    Instance inst{entry->make(), entry->events, {}};
    if (!inst.program) return nullptr;
    inst.program->runtime_ = this;
    if (inst.events) inst.active.assign(inst.events->bindings().size(), false);
    return &instances_.emplace(key, std::move(inst)).first->second;
}

Runtime::Instance* Runtime::instanceOf(const Form& form) {
    if (!form.program_) return nullptr;
    const auto it = instances_.find(nameKey(form.def().program));
    return it == instances_.end() ? nullptr : &it->second;
}

void Runtime::bindOnce(Instance& inst) {
    Program& p = *inst.program;
    if (p.bound_) return;
    p.bound_ = true;
    // Each step is guarded on its own: a failed binding is reported and the next still runs.
    const std::pair<const char*, void (Program::*)(Context&)> steps[] = {
        {"items compartidos", &Program::bindSharedItems},
        {"archivos compartidos", &Program::bindSharedFiles},
        {"bloques de archivo", &Program::prepareFileBlocks},
    };
    for (const auto& [what, step] : steps) {
        try {
            (p.*step)(*context_);
        } catch (const std::exception& e) {
            reportFailure(std::string(what) + ": " + e.what());
        }
    }
}

bool Runtime::openForm(std::string_view name) {
    if (!input_ || stopping_) {
        reportFailure("OpenForm " + trimmedUtf8(name) + " fuera de una ejecución");
        return false;
    }
    const FormDef* def = catalog_->find(name);
    if (!def) {
        reportFailure("OpenForm: no existe el formulario \"" + trimmedUtf8(name) + "\"");
        return false;
    }
    Instance* inst = instanceFor(*def);
    // A station that may not write refuses a writing form before it opens.
    // (Bound first: whether it writes may depend on its shared items.)
    if (writingGuard_ && inst) {
        bindOnce(*inst);
        if (inst->program->sharedWrites() == SharedWrites::Form) writingGuard_();
    }
    Form* opener = topmost();
    Control* openerFocus = opener ? opener->focused_ : nullptr;
    if (openerFocus) dispatch(*opener, openerFocus, Ev::LostFocus, {.index = openerFocus->index()});

    auto form = std::make_shared<Form>(*this, *def, inst ? inst->program.get() : nullptr);
    form->openedUnder_ = platform::operation::carriedDoom();
    showToday(*form, *context_);
    stack_.push_back(form);
    if (!startFormOpen_) startFormOpen_ = form.get();
    for (auto* o : observers_) o->formOpened(*form);
    dispatch(*form, nullptr, Ev::Opened);
    tellOpeningStop(*form);
    if (form->state_ == Form::State::Opening) form->state_ = Form::State::Open;
    if (form->isOpen() && !form->focused_) {
        const auto stops = form->tabStops();
        if (!stops.empty()) moveFocus(*form, stops.front());
    }
    while (form->state_ != Form::State::Closed) waitForUser(form.get());

    if (opener && opener->isOpen() && topmost() == opener && opener->focused_ == openerFocus && openerFocus)
        dispatch(*opener, openerFocus, Ev::GotFocus, {.index = openerFocus->index()});
    // Left by a failed action: the procedure that opened it ends here, unless
    // it goes by what the form left; its form is put back in its known state
    // once it is over (invoke).
    if (form->leftByFailure_ && !running_.empty()) {
        running_.back().metFailedForm = true;
        if (!inst || inst->program->leavesOpener() == AfterFailure::Ends) throw LeftByFailure{};
    }
    return true;
}

void Runtime::closeForm(Form& form) {
    if (!form.isOpen()) return;  // closing already, or gone: harmless
    form.closeRequested_ = true;
    finishCloseIfDue(form);
}

void Runtime::finishCloseIfDue(Form& form) {
    if (form.closeRequested_ && form.isOpen() && form.busy_ == 0 && !stopping_) closeNow(form);
}

void Runtime::closeNow(Form& form) {
    // The close a procedure asked for comes after it: a failure there is told
    // after what that procedure committed too.
    platform::operation::Scope closeOperation;
    form.state_ = Form::State::Closing;
    EventArgs closing;
    raise(form, nullptr, Ev::Closing, closing);  // the cancel flag is never honoured
    raise(form, nullptr, Ev::Closed);
    form.state_ = Form::State::Closed;
    form.focused_ = nullptr;
    for (auto* o : observers_) o->formClosed(form);
    if (&form == startFormOpen_) ended_ = true;
    // The object lives on while a procedure or the opener's loop still holds it.
    const auto it = std::find_if(stack_.begin(), stack_.end(), [&](const auto& f) { return f.get() == &form; });
    if (it != stack_.end()) {
        auto keep = *it;
        stack_.erase(it);
        retired_.push_back(std::move(keep));
    }
}

void Runtime::waitForUser(const Form* waiting) {
    if (stopping_) throw RunStopped{};
    flushRowsChanged();  // the user sees the lists as the procedures left them
    retired_.clear();
    // Each input a form's loop takes is a user action of its own; the answer
    // to a message box belongs to the procedure that shows it.
    std::optional<platform::operation::Action> action;
    if (waiting) {
        action.emplace(waiting->openedUnder_);
    }
    if (!input_->waitForInput(*this)) {
        stopping_ = true;
        throw RunStopped{};
    }
}

EventArgs Runtime::raise(Form& form, Control* control, Ev event, EventArgs args) {
    EventArgs out = invoke(form, control, event, args);
    if (running_.empty()) flushRowsChanged();
    return out;
}

EventArgs Runtime::invoke(Form& form, Control* control, Ev event, EventArgs args) {
    Instance* inst = instanceOf(form);
    if (!inst) return args;
    bindOnce(*inst);
    if (!inst->events) return args;
    const std::string& object = control ? control->name() : form.name();
    const auto& bindings = inst->events->bindings();
    std::size_t entry = bindings.size();
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].event == event && sameName(bindings[i].object, object)) {
            entry = i;
            break;
        }
    if (entry == bindings.size()) return args;
    const std::string procedure = object + "_" + std::string(eventName(event));
    if (inst->active[entry]) {
        reportFailure("el procedimiento " + procedure + " ya está en curso");
        return args;
    }
    if (control) args.index = control->index();

    Program& p = *inst->program;
    struct Guard {
        Runtime& rt;
        Form& form;
        Instance& inst;
        std::size_t entry;
        Form* savedForm;
        ~Guard() {
            inst.program->form_ = savedForm;
            inst.active[entry] = false;
            --form.busy_;
            rt.running_.pop_back();
        }
    } guard{*this, form, *inst, entry, p.form_};
    running_.push_back({&form, procedure});
    const RunningProcedure declared(form.name(), procedure, p.sharedWrites());
    ++form.busy_;
    inst->active[entry] = true;
    p.form_ = &form;
    EventArgs copy = args;  // copied in; copied back below, whatever the procedure did
    // One procedure, one operation: a read that fails in it dooms what it
    // would commit after it.
    platform::operation::Scope operation;
    const bool doomedAtStart = operation.doomed() != nullptr;  // carried in, not met here
    const bool endedByItsForm =
        guarded(form, event, procedure, operation, [&] { inst->events->invoke(p, entry, copy); });
    // Whatever the procedure made of a failed read, the operator hears of it,
    // once: a doom already told (here, in a form this procedure opened, or in
    // the procedure that opened this form) is not told again.
    const auto tellUntold = [&] {
        if (const platform::operation::Doom* doom = operation.doomed(); doom && !doom->told)
            untoldFailure(form, event, *doom);
    };
    tellUntold();
    // A form it opened was left by a failed action: once that is told, the
    // form is put back in its known state, once, whatever form that was.
    if (running_.back().metFailedForm) {
        guarded(form, event, procedure, operation, [&] { p.afterFailedForm(); });
        tellUntold();
    }
    // Left by this action, which a failure stopped, or stopped by a failure
    // while it opened: the procedure waiting in the form's opening ends there
    // too (openForm), once the failure is told (an opening's by the form
    // below); a doom carried in (the close of a form under it) was met
    // elsewhere.
    const bool metFailure = !doomedAtStart && operation.doomed() != nullptr;
    if (form.closeRequested_ && (endedByItsForm || metFailure)) form.leftByFailure_ = true;
    showNotices(form, operation);
    return copy;
}

bool Runtime::guarded(Form& form, Ev event, const std::string& procedure, platform::operation::Scope& operation,
                      const std::function<void()>& body) {
    try {
        body();
    } catch (const RunStopped&) {
        throw;
    } catch (const LeftByFailure& e) {
        stoppedBy(form, event, e.what(), e.title(), false);
        return true;
    } catch (const platform::operation::Stopped& e) {
        // What was raised to be said before the stop is said first, as it
        // was; then the stop, a failure of a file as its words are: once.
        showNotices(form, operation);
        stoppedBy(form, event, e.what(), e.title(), e.failureStatus() != 0);
    } catch (const std::exception& e) {
        unexpectedFailure(form, event, procedure, e.what());
    } catch (...) {
        unexpectedFailure(form, event, procedure, "excepción desconocida");
    }
    return false;
}

void Runtime::showNotices(Form& form, platform::operation::Scope& operation) {
    for (const platform::operation::Notice& notice : operation.takeNotices()) {
        if (!input_ || stopping_) break;
        // A notice without a title of its own takes the form's (already in the system's bytes).
        const std::string title =
            notice.title.empty() ? form.title() : platform::text::utf8ToCp1252(notice.title).value_or(notice.title);
        const std::string text = platform::text::utf8ToCp1252(notice.message).value_or(notice.message);
        // The station's own notices (a commit it could not make sure) tell
        // the failure that ends the action: after what the action committed.
        if (notice.failure) showFailure(&form, text, title, kStyleStop);
        else showMessage(&form, afterDone(text), title, kStyleStop);
    }
}

EventArgs Runtime::dispatch(Form& form, Control* control, Ev event, EventArgs args) {
    EventArgs out = raise(form, control, event, args);
    finishCloseIfDue(form);
    return out;
}

bool Runtime::handles(const Form& form, const Control* control, Ev event) const {
    if (!form.program_) return false;
    const auto it = instances_.find(nameKey(form.def().program));
    if (it == instances_.end() || !it->second.events) return false;
    const std::string& object = control ? control->name() : form.name();
    for (const auto& b : it->second.events->bindings())
        if (b.event == event && sameName(b.object, object)) return true;
    return false;
}

void Runtime::moveFocus(Form& form, Control* control) {
    if (form.focused_ == control) return;
    Control* old = form.focused_;
    form.focused_ = control;
    notifyFormChanged(form);
    if (old) dispatch(form, old, Ev::LostFocus, {.index = old->index()});
    if (control && form.focused_ == control && form.isOpen())
        dispatch(form, control, Ev::GotFocus, {.index = control->index()});
}

int Runtime::showMessage(Form* owner, std::string_view text, std::string_view title, int style) {
    if (!input_ || stopping_) {
        reportFailure("ShowMessage fuera de una ejecución");
        return 0;
    }
    // A box raised while the stack unwinds (a guard's destructor telling what
    // it held back) cannot wait for an answer: a stop thrown from the wait
    // would end the process.
    if (std::uncaught_exceptions() > 0) {
        reportFailure("ShowMessage mientras termina un procedimiento: " + platform::text::cp1252ToUtf8(text));
        return 0;
    }
    // A box says what its caller gave it, none another's words.
    auto saved = std::move(message_);
    message_ = std::make_unique<Message>(makeMessage(text, title, style));
    ++messagesShown_;
    message_->owner = owner;
    for (auto* o : observers_) o->messageShown(*message_);
    while (message_->answer == 0) waitForUser(nullptr);  // a stop leaves the box showing
    const Message done = *message_;
    message_ = std::move(saved);
    for (auto* o : observers_) o->messageAnswered(done);
    return done.answer;
}

int Runtime::showFailure(Form* owner, std::string_view text, std::string_view title, int style) {
    const auto told = failureText(text);
    return told ? showMessage(owner, *told, title, style) : kAnswerOk;
}

std::optional<std::string> Runtime::failureText(std::string_view text) {
    // A failure is told once: a box that would tell it again is not shown.
    if (const platform::operation::Doom* doom = platform::operation::doomed(); doom && doom->told) {
        reportFailure("ya dicho: " + platform::text::cp1252ToUtf8(text));
        return std::nullopt;
    }
    platform::operation::markTold();
    return afterDone(text);
}

void Runtime::tellOpeningStop(const Form& form) {
    const auto it = std::find_if(openingStops_.begin(), openingStops_.end(),
                                 [&](const OpeningStop& stop) { return stop.form == &form; });
    if (it == openingStops_.end()) return;
    const OpeningStop stop = std::move(*it);
    openingStops_.erase(it);
    showMessage(topmost(), stop.text, stop.title, kStyleStop);
}

std::string Runtime::afterDone(std::string_view text) {
    // The failure that follows the action's commit says first what the
    // action did (once).
    const std::string done = platform::operation::takeDoneBeforeFailure();
    return (done.empty() ? std::string() : platform::text::utf8ToCp1252(done).value_or(done)) + std::string(text);
}

bool Runtime::answerMessage(int button) {
    if (!message_ || message_->answer != 0 || !message_->has(button)) return false;
    message_->answer = button;
    return true;
}

int Runtime::runCommand(std::string_view commandLine, bool wait) {
    const std::string_view line = platform::text::trimRight(commandLine);
    if (!context_->commands) {
        reportFailure("no hay ejecutor de comandos para \"" + platform::text::cp1252ToUtf8(line) + "\"");
        return platform::run::kNotStarted;
    }
    for (auto* o : observers_) o->commandRun(line, wait);
    try {
        return context_->commands->run(line, wait);
    } catch (const std::exception& e) {
        reportFailure(std::string("comando fallido: ") + e.what());
        return platform::run::kNotStarted;
    }
}

std::string Runtime::tick(Control& timer) {
    if (timer.kind() != Kind::Timer) return timer.label() + " no es un temporizador";
    Form& form = timer.form();
    if (!timer.timerEnabled()) return "el temporizador " + timer.label() + " está detenido";
    if (!form.isOpen() || topmost() != &form) return "el formulario " + form.name() + " no está al frente";
    if (form.busy()) return "un procedimiento de " + form.name() + " está en curso";
    if (message_) return "se muestra un mensaje";
    dispatch(form, &timer, Ev::Tick);
    return {};
}

void Runtime::stoppedBy(Form& form, Ev event, std::string_view message, std::string_view title, bool failure) {
    reportFailure(std::string("operación detenida: ") + std::string(message.empty() ? "(ya dicho)" : message));
    if (!input_ || stopping_) {
        if (failure) platform::operation::markTold();  // nobody is left to tell
        return;
    }
    // Without a message: the failure that stopped it was told already.
    if (!message.empty()) {
        // Shown as the procedure's own message would be: in the system's bytes;
        // without a title of its own, under the form's.
        const std::string text = platform::text::utf8ToCp1252(message).value_or(std::string(message));
        const std::string shownTitle =
            title.empty() ? form.title() : platform::text::utf8ToCp1252(title).value_or(std::string(title));
        if (event == Ev::Opened && &form != startFormOpen_) {
            // Told by the form below once this one has closed (openForm).
            const auto told = failure ? failureText(text) : std::optional<std::string>(text);
            if (told) openingStops_.push_back({&form, *told, shownTitle});
        } else if (failure) {
            showFailure(&form, text, shownTitle, kStyleStop);
        } else {
            showMessage(&form, text, shownTitle, kStyleStop);
        }
    }
    // A form that could not read what it opens with does not go on without it.
    if (event != Ev::Opened) return;
    if (&form == startFormOpen_) startStopped_ = true;
    closeForm(form);
}

void Runtime::untoldFailure(Form& form, Ev event, const platform::operation::Doom& doom) {
    stoppedBy(form, event, platform::operation::toldAs(doom), {}, true);
}

void Runtime::unexpectedFailure(Form& form, Ev event, const std::string& procedure, std::string_view what) {
    platform::log::error("excepción inesperada en " + form.name() + ", " + procedure + ": " + std::string(what) +
                         "; la operación no se realizó");
    // Whatever the procedure opened unwound and undid; nothing more of the
    // operation commits, and the operator is told it did not happen.
    const bool doomedBefore = platform::operation::doomed() != nullptr;  // a failure of its own, told on its own
    platform::operation::doom({platform::operation::FailureKind::Station, {},
                               "excepción inesperada en " + procedure + ": " + std::string(what), kUnexpectedStatus, {}});
    if (!doomedBefore) platform::operation::markTold();
    stoppedBy(form, event, "Falla inesperada en " + procedure + ": la operación no se realizó. Avise al supervisor.",
              {});
}

void Runtime::reportFailure(std::string_view reason) {
    const std::string form = running_.empty() ? "-" : running_.back().form->name();
    const std::string procedure = running_.empty() ? "-" : running_.back().procedure;
    platform::log::warning("llamada fallida: " + form + ", " + procedure + ": " + std::string(reason));
}

void Runtime::notifyControlChanged(Control& control) {
    for (auto* o : observers_) o->controlChanged(control);
}

void Runtime::notifyFormChanged(Form& form) {
    for (auto* o : observers_) o->formChanged(form);
}

void Runtime::deferRowsChanged(Control& control) {
    if (running_.empty()) return notifyControlChanged(control);
    if (control.rowsPending_) return;
    control.rowsPending_ = true;
    rowsPending_.push_back(&control);
}

void Runtime::flushRowsChanged() {
    auto pending = std::move(rowsPending_);
    rowsPending_.clear();
    for (Control* c : pending) {
        c->rowsPending_ = false;
        notifyControlChanged(*c);
    }
}

void Runtime::forgetRowsChanged() {
    for (Control* c : rowsPending_) c->rowsPending_ = false;
    rowsPending_.clear();
}

}  // namespace platform::forms
