// A live form: built from its definition when opened, gone when closed.
//
// Holds the controls (array elements each their own Control), the focus,
// the title and back colour, and the form's state in its life cycle. The
// form members programs use (OpenForm, CloseForm, ShowMessage, the command
// members) are here and go through the runtime. A close asked for while a
// procedure of the form runs takes effect when that procedure returns, so
// member calls after CloseForm are harmless.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/definition.h"
#include "platform/operation/operation.h"

namespace platform::forms {

class Runtime;
class Program;

// What a failure that left a form leaves the procedure that opened it to do
// (runtime.h), a property of the form that failed (Program::leavesOpener):
// that procedure ends there (every form but one whose answers its opener
// reads however it was left), or it goes on by what the form left (the
// options menu: the order screen goes where its void left the books).
enum class AfterFailure { Ends, GoesOn };

class Form {
public:
    Form(Runtime& runtime, const FormDef& def, Program* program);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const FormDef& def() const { return *def_; }
    const std::string& name() const { return def_->name; }
    const std::string& programName() const { return def_->program; }
    Runtime& runtime() const { return *runtime_; }
    Program* program() const { return program_; }

    // The control (or element `index` of an array), names matched without
    // regard to letter case. An unknown one is a failed call: the answer is a
    // detached control whose every member does nothing.
    Control& control(std::string_view name, int index = 0);
    // nullptr when there is none; nothing reported.
    Control* find(std::string_view name, int index = 0) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // Number of elements of an array, 0 when `name` is not an array.
    int elementCount(std::string_view name) const;

    // Form members.
    void setTitle(std::string_view text);
    const std::string& title() const { return title_; }
    void setBackColor(std::uint32_t bgr);
    std::uint32_t backColor() const { return backColor_; }
    // Modal; false: unknown form (reported). A form left by an action a
    // failure stopped ends the calling procedure inside the call (runtime.h).
    bool openForm(std::string_view formOrProgramName);
    void close();                                       // CloseForm
    // ShowMessage (text and title of 8192) and the direct message entry (text
    // of 256, title of 60): the answer.
    int showMessage(std::string_view text, std::string_view title, int style);
    // The box that tells the failure dooming the running operation (a file
    // that could not be opened, read or written): once shown, the failure
    // counts as told and nothing tells it again.
    int showFailure(std::string_view text, std::string_view title, int style);
    int displayMessage(std::string_view text, std::string_view title, int style);
    void startCommand(std::string_view commandLine, int windowMode = 0);
    int runCommandAndWait(std::string_view commandLine, int windowMode = 0);

    // Focus and keyboard.
    Control* focused() const { return focused_; }
    // Controls of the tab order that are tab stops, shown and enabled, in order.
    std::vector<Control*> tabStops() const;
    Control* defaultButton() const;
    Control* cancelButton() const;

    // Life cycle.
    enum class State { Opening, Open, Closing, Closed };
    State state() const { return state_; }
    bool closeRequested() const { return closeRequested_; }
    bool isOpen() const { return state_ == State::Opening || state_ == State::Open; }
    // A procedure of this form is running (ticks are held back).
    bool busy() const { return busy_ > 0; }

private:
    friend class Runtime;
    friend class Control;

    Runtime* runtime_;
    const FormDef* def_;
    Program* program_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<ControlDef> detachedDef_;
    std::unique_ptr<Control> detached_;
    std::string title_;
    std::uint32_t backColor_;
    Control* focused_ = nullptr;
    State state_ = State::Opening;
    bool closeRequested_ = false;
    // The doom in effect where the form opened, carried into each user
    // action taken in it.
    platform::operation::Carried openedUnder_;
    // The form was left by an action a failure stopped: the procedure that
    // opened it ends there (Runtime::openForm).
    bool leftByFailure_ = false;
    int busy_ = 0;
};

}  // namespace platform::forms
