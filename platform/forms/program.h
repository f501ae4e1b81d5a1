// Form programs: one C++ class per program, registered under its name.
//
// A program is created once per run; its members are its own items and keep
// their values from one opening of its form to the next. On its first call it
// binds its shared items, then its shared files, then prepares its own file
// blocks, and never again.
//
// A form's program derives from FormProgram over the names generated from its
// definition (formdefs/bind/<form>.h): its controls, control arrays and the
// events it may bind are then names of its own class, and a misspelt one does
// not compile. Its event table maps those events to member functions named as
// the system names them:
//
//   class FrmAcceso : public FormProgram<formdefs::bind::frmAcceso> { ... };
//
//   const EventTable<FrmAcceso> FrmAcceso::events = {
//       {on::frmAcceso_Opened, &FrmAcceso::frmAcceso_Opened},
//       {on::btnAcceso_Click, &FrmAcceso::btnAcceso_Click},  // (EventArgs& e): e.index
//   };
//
//   ctl(txtClave).setFocus();   ctl(btnAcceso, e.index).caption();   openForm(programs::FRMVR);
//
// Procedures never see an exception from the runtime: failed calls are
// reported to the station log and the procedure goes on. (A procedure whose
// form was left by an action a failure stopped ends inside openForm, and its
// form is then put back in its known state, afterFailedForm: runtime.h.)
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/forms/context.h"
#include "platform/forms/events.h"
#include "platform/forms/form.h"
#include "platform/forms/names.h"

namespace platform::forms {

class Runtime;

struct EventBinding {
    std::string object;  // a control or array name, or the form's own name
    Ev event;
};

class Program;
class BoundProgram;

class EventTableBase {
public:
    virtual ~EventTableBase() = default;
    virtual const std::vector<EventBinding>& bindings() const = 0;
    virtual void invoke(Program& program, std::size_t entry, EventArgs& args) const = 0;
};

template <class P>
class EventTable : public EventTableBase {
public:
    struct Entry {
        Entry(EventName event, void (P::*procedure)())
            : binding{std::string(event.object()), event.event()}, call(procedure) {}
        Entry(EventName event, void (P::*procedure)(EventArgs&))
            : binding{std::string(event.object()), event.event()}, call(procedure) {}
        // An object named by a string, for programs bound to no definition
        // (the runtime's own test forms); a form's program binds by constants.
        Entry(std::string object, Ev event, void (P::*procedure)()) requires(!std::derived_from<P, BoundProgram>)
            : binding{std::move(object), event}, call(procedure) {}
        Entry(std::string object, Ev event,
              void (P::*procedure)(EventArgs&)) requires(!std::derived_from<P, BoundProgram>)
            : binding{std::move(object), event}, call(procedure) {}
        EventBinding binding;
        std::variant<void (P::*)(), void (P::*)(EventArgs&)> call;
    };

    EventTable(std::initializer_list<Entry> entries) : entries_(entries) {
        for (const auto& e : entries_) bindings_.push_back(e.binding);
    }
    const std::vector<EventBinding>& bindings() const override { return bindings_; }
    void invoke(Program& program, std::size_t entry, EventArgs& args) const override {
        P& self = static_cast<P&>(program);
        std::visit(
            [&](auto fn) {
                if constexpr (std::is_same_v<decltype(fn), void (P::*)()>) (self.*fn)();
                else (self.*fn)(args);
            },
            entries_.at(entry).call);
    }

private:
    std::vector<Entry> entries_;
    std::vector<EventBinding> bindings_;
};

// What a program's form does to the shared data files. Every program says
// it (Program::sharedWrites has no default), so a new form cannot forget.
enum class SharedWrites {
    // It reads them only; it may open forms that write (they say so).
    None,
    // Its work is to write them (an order, a payment, an expense, a Z): a
    // station that stopped writing refuses the form before it opens, so
    // nothing is typed, asked or printed in vain (Runtime::guardWritingForms).
    Form,
    // It reads, and some of its actions write (a void behind a button of a
    // menu, a table's lock record): each such action is refused first,
    // before it asks or opens anything (forms/common/writing_action.h).
    InActions,
};

class Program {
public:
    virtual ~Program() = default;

    // Asked as the form is about to open, after the program bound its shared
    // items (the answer may depend on them: a Z writes, an X only prints),
    // and as each of its procedures starts.
    virtual SharedWrites sharedWrites() const = 0;

    // What a failure that left this program's form leaves the procedure
    // that opened it to do (form.h): it ends there, unless the opener goes
    // by what this form left, a failure included.
    virtual AfterFailure leavesOpener() const { return AfterFailure::Ends; }

protected:
    // The form's known state after a failure: the runtime calls it, once,
    // when a procedure of the form is over (ended inside openForm, or gone
    // on by what the form left) in which a form it opened was left by an
    // action a failure stopped, whichever form that was. The default
    // leaves the form as it stands (the order screen after its line delete
    // shows nothing again, writes nothing, waits for nothing). A hub that
    // stays open under what it opens paints itself again (the floor); a
    // dialog that is a step of its opener's action closes, so that no
    // dialog of a stopped action is left open (the seat count, the waiter
    // picker); the start form closes (the run ends).
    virtual void afterFailedForm() {}

    // First call of the run, in this order, once.
    virtual void bindSharedItems(Context&) {}
    virtual void bindSharedFiles(Context&) {}
    virtual void prepareFileBlocks(Context&) {}

    // The form of the event being handled (the program's open form otherwise).
    Form& form();
    Runtime& runtime();
    Context& context();

    // Shorthands on the own form.
    Control& ctl(std::string_view name, int index = 0) { return form().control(name, index); }
    bool openForm(std::string_view name) { return form().openForm(name); }
    void closeForm() { form().close(); }
    int showMessage(std::string_view text, std::string_view title, int style) {
        return form().showMessage(text, title, style);
    }
    int showFailure(std::string_view text, std::string_view title, int style) {
        return form().showFailure(text, title, style);
    }
    // The direct message entry: text of 256 characters, title of 60.
    int displayMessage(std::string_view text, std::string_view title, int style) {
        return form().displayMessage(text, title, style);
    }
    // Reports a failed call of the running procedure (what the runtime does
    // for its own failures); the procedure goes on.
    void reportFailure(std::string_view reason);

private:
    friend class Runtime;
    Runtime* runtime_ = nullptr;
    Form* form_ = nullptr;
    bool bound_ = false;
};

// A program bound to a form definition: its shorthands take only the names
// generated from the definitions (they hide the string ones of Program).
class BoundProgram : public Program {
protected:
    Control& ctl(ControlName name) { return form().control(name.text()); }
    template <int Size>
    Control& ctl(ControlArrayName<Size> array, int index) {
        return form().control(array.text(), index);
    }
    bool openForm(ProgramName name) { return form().openForm(name.text()); }
};

// The program of the form whose generated names are `Names`
// (formdefs::bind::frmAcceso): those names are members of the program.
template <class Names>
class FormProgram : public BoundProgram, public Names {};

// The same for rules that work on a form they are handed.
inline Control& control(Form& form, ControlName name) { return form.control(name.text()); }
template <int Size>
Control& control(Form& form, ControlArrayName<Size> array, int index) {
    return form.control(array.text(), index);
}
inline bool openForm(Form& form, ProgramName name) { return form.openForm(name.text()); }

// Program name (capitals) → how to make the program and its event table.
class ProgramRegistry {
public:
    using Factory = std::function<std::unique_ptr<Program>()>;
    struct Entry {
        Factory make;
        const EventTableBase* events;
    };

    // P has `static const EventTable<P> events;` and a default constructor.
    template <class P>
    void add(std::string programName) {
        add(
            std::move(programName), [] { return std::make_unique<P>(); }, &P::events);
    }
    void add(std::string programName, Factory make, const EventTableBase* events);
    const Entry* find(std::string_view programName) const;  // letter case ignored
    std::vector<std::string> names() const;

private:
    std::map<std::string, Entry> entries_;  // key in capitals
};

}  // namespace platform::forms
