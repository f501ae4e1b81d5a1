// What a front end or a transcript watches of a run.
//
// Every method has an empty default; add only what you need. Failed calls
// and file conditions are not here: they go to the station log
// (platform/log), whose listeners see them.
#pragma once

#include <string_view>

namespace platform::forms {

class Form;
class Control;
struct Message;

class Observer {
public:
    virtual ~Observer() = default;
    virtual void formOpened(Form&) {}  // built, before its Opened runs
    virtual void formClosed(Form&) {}  // Closing and Closed have run
    virtual void messageShown(const Message&) {}
    virtual void messageAnswered(const Message&) {}
    virtual void commandRun(std::string_view /*commandLine*/, bool /*wait*/) {}
    virtual void controlChanged(Control&) {}  // a property a window would show
    virtual void formChanged(Form&) {}        // title, back colour or focus
};

}  // namespace platform::forms
