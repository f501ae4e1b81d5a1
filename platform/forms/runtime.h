// The forms runtime of one station: opens forms, dispatches their events to
// the programs, runs the modal loops and message boxes, and guards every call.
//
// OpenForm is modal: the caller waits inside the call while the runtime asks
// its InputSource for the user's input (a nested loop) until the opened form
// has closed. CloseForm takes effect when the running procedure of that form
// returns; Closing is never refused. The run ends when the start form closes.
// Procedures never see an exception: a failed call is written to the station
// log with form, procedure and reason, and the procedure goes on. (Stopping a
// run unwinds the procedures still waiting in OpenForm or a message box by an
// exception of the runtime's own, so procedures must not catch (...).)
//
// A failure ends the operation it met, across the forms it opened: a form
// left by an action that a failure stopped (the action asked for its close,
// doomed, or itself ended so by a form it opened) ends the procedure that
// opened it, inside OpenForm, with nothing more told (a message-less
// platform::operation::Stopped): it neither shows the screen again, nor
// writes, nor waits for the user once more; only a form whose opener goes
// by what it left lets that procedure go on (Program::leavesOpener). Once
// that procedure is over, its form is put back in its known state, the
// same after whichever form failed (Program::afterFailedForm): a hub paints
// itself again, a dialog that was a step of the stopped action closes, so
// that none is left open, and is then a form left by that failure in turn.
// A form stopped by a failure while it opens is the same: its failure is
// told over the form below, and the procedure that opened it ends there.
#pragma once

#include <cstdint>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/catalog.h"
#include "platform/forms/context.h"
#include "platform/forms/events.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/forms/observer.h"
#include "platform/forms/program.h"
#include "platform/operation/operation.h"

namespace platform::forms {

class Runtime;

// The user, as a front end gives it. The runtime calls waitForInput whenever
// it waits for the user: a form is on top and idle, or a message box shows.
// The source then performs one input through a Driver (which may run
// procedures, open nested forms and call waitForInput again, recursively) and
// returns true; false ends the run at once (the forms still open stay so,
// without their Closing or Closed).
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual bool waitForInput(Runtime& runtime) = 0;
};

class Runtime {
public:
    // Checks every registered program's event table against its definition
    // (an object the definition lacks is a DefinitionError naming form and control).
    Runtime(Context& context, const Catalog& catalog, const ProgramRegistry& programs);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Called before a form whose work is to write the shared files opens
    // (Program::sharedWrites, SharedWrites::Form): it ends the opening procedure (by
    // throwing platform::operation::Stopped) when the station may not
    // write, so the form never opens. The station sets it; none: no check.
    void guardWritingForms(std::function<void()> guard) { writingGuard_ = std::move(guard); }

    enum class RunEnd {
        StartFormClosed,  // the run ended as it should
        Stopped,          // the input source stopped it
        NoStartForm,      // the start form is not defined
        StartFormStopped, // a failure stopped the start form as it opened
    };
    // Opens the start form (the module's, or `startForm`) and returns when it
    // has closed or the input stopped.
    RunEnd run(InputSource& input, std::string_view startForm = {});
    bool ended() const { return ended_; }

    void addObserver(Observer* observer);
    void removeObserver(Observer* observer);

    Context& context() const { return *context_; }
    const Catalog& catalog() const { return *catalog_; }

    // Open forms, bottom (start form) first.
    std::vector<Form*> openForms() const;
    Form* topmost() const;
    const Message* message() const { return message_.get(); }
    // The program's one instance, nullptr before its first call.
    Program* program(std::string_view programName) const;

    // What Form's members do.
    bool openForm(std::string_view formOrProgramName);
    void closeForm(Form& form);
    int showMessage(Form* owner, std::string_view text, std::string_view title, int style);
    // showMessage for the words of the failure dooming the running
    // operation: it counts as told from here, and a box that would tell it
    // again is not shown. After a commit of the same action it begins with
    // what that commit made (platform::operation::takeDoneBeforeFailure).
    int showFailure(Form* owner, std::string_view text, std::string_view title, int style);
    // The command's exit value (0 once started when not waiting), or
    // platform::run::kNotStarted when it could not be run: no runner, a
    // refused line, a program that could not start, a runner that threw.
    int runCommand(std::string_view commandLine, bool wait);
    // The user presses a button of the message box showing; false when none
    // shows or it has no such button.
    bool answerMessage(int button);
    // A tick of a timer: delivered only while the timer runs, its form is the
    // topmost form and none of that form's procedures runs. Empty when it was
    // delivered, otherwise why it was held back.
    std::string tick(Control& timer);

    // A failed call of the running procedure: one log line
    // "llamada fallida: <form>, <procedure>: <reason>"; nothing else happens.
    void reportFailure(std::string_view reason);
    // A procedure of `form` stopped with `message` (UTF-8): shown in a stop
    // box (`failure`: the words of the failure dooming it, told once); a
    // form stopped while it opened is closed, and a form below it says why
    // once it is gone (the box never stands over a form going away).
    void stoppedBy(Form& form, Ev event, std::string_view message, std::string_view title, bool failure = false);
    // A read of the procedure's operation failed and the procedure ended
    // without a word of it: the failure is told as a stop would tell it.
    // The notices raised in `operation` so far, shown in the order raised.
    void showNotices(Form& form, platform::operation::Scope& operation);
    void untoldFailure(Form& form, Ev event, const platform::operation::Doom& doom);
    // An exception nobody expected ended `procedure`: logged as an error,
    // the operation doomed and the operator told it did not happen.
    void unexpectedFailure(Form& form, Ev event, const std::string& procedure, std::string_view what);

    // Raises an event on a control (or the form, control nullptr) the way the
    // drivers do: the program's procedure runs if it has one. Returns args as
    // the procedure left them.
    EventArgs raise(Form& form, Control* control, Ev event, EventArgs args = {});
    // As raise, then a CloseForm asked for by the procedure takes effect.
    // The drivers raise every user event through this.
    EventArgs dispatch(Form& form, Control* control, Ev event, EventArgs args = {});
    // Whether the form's program has a procedure for (control or form, event).
    bool handles(const Form& form, const Control* control, Ev event) const;
    // Moves the focus: LostFocus on the old control, then GotFocus on the new;
    // nothing when `control` already has it. nullptr takes the focus away.
    void moveFocus(Form& form, Control* control);

    // Observers' notifications (used by Form and Control).
    void notifyControlChanged(Control& control);
    void notifyFormChanged(Form& form);
    // A list's rows changed: while a procedure runs the observers hear of it
    // once, when the outermost procedure returns or the runtime next waits
    // for the user (a listing of many rows is one change, not one per cell);
    // otherwise at once.
    void deferRowsChanged(Control& control);

private:
    // `text` (the system's bytes) after what the action committed, when a
    // failure follows it and that was not told yet.
    static std::string afterDone(std::string_view text);
    // A failure's box text (afterDone), the failure marked told; nothing
    // when it was told already (logged).
    std::optional<std::string> failureText(std::string_view text);
    // The box of a form stopped while it opened, shown by the form below it
    // once the stopped form has closed (openForm).
    struct OpeningStop {
        const Form* form;
        std::string text;  // the system's bytes
        std::string title;
    };
    void tellOpeningStop(const Form& form);
    struct Running {
        Form* form;
        std::string procedure;
        bool metFailedForm = false;  // a form it opened was left by a failed action
    };
    struct Instance {
        std::unique_ptr<Program> program;
        const EventTableBase* events;
        std::vector<bool> active;  // per table entry: running now
    };

    Instance* instanceFor(const FormDef& def);
    Instance* instanceOf(const Form& form);
    void bindOnce(Instance& instance);
    void finishCloseIfDue(Form& form);
    void closeNow(Form& form);
    // `waiting`: the form whose loop takes the input (each input a user
    // action of that form); none while a message box waits for its answer.
    void waitForUser(const Form* waiting);
    EventArgs invoke(Form& form, Control* control, Ev event, EventArgs args);
    // Runs `body` (a procedure of `form`, or its known state after it) under
    // the failure guard: a stop is shown, an unexpected exception told.
    // True when it ended inside openForm, left by a failed form.
    bool guarded(Form& form, Ev event, const std::string& procedure, platform::operation::Scope& operation,
                 const std::function<void()>& body);
    void flushRowsChanged();
    void forgetRowsChanged();  // a stopped run: nobody draws them any more

    Context* context_;
    const Catalog* catalog_;
    const ProgramRegistry* programs_;
    std::vector<Observer*> observers_;
    std::vector<std::shared_ptr<Form>> stack_;
    std::vector<std::shared_ptr<Form>> retired_;  // closed, kept until the next wait
    std::map<std::string, Instance> instances_;
    std::vector<Running> running_;
    std::vector<Control*> rowsPending_;  // lists whose row changes are not told yet
    std::unique_ptr<Message> message_;
    std::uint64_t messagesShown_ = 0;  // message boxes raised so far
    InputSource* input_ = nullptr;
    Form* startFormOpen_ = nullptr;
    std::string startForm_;
    bool ended_ = false;
    bool stopping_ = false;
    std::function<void()> writingGuard_;
    bool startStopped_ = false;  // the start form's opening was stopped
    std::vector<OpeningStop> openingStops_;
};

}  // namespace platform::forms
