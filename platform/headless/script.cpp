// Names of the verbs and the split between input verbs and the others.
#include "platform/headless/script.h"

namespace platform::script {

// Turns parsed verbs and control references back into the spelling a script uses, and separates
// the verbs that act as user input from the rest. The functions work on their argument alone and
// share no state.
const char* verbName(Verb verb) {
    switch (verb) {
        case Verb::Click: return "click";
        case Verb::DblClick: return "dblclick";
        case Verb::Choose: return "choose";
        case Verb::Sort: return "sort";
        case Verb::Pick: return "pick";
        case Verb::Type: return "type";
        case Verb::Clear: return "clear";
        case Verb::Key: return "key";
        case Verb::CloseWindow: return "close-window";
        case Verb::Tick: return "tick";
        case Verb::Clock: return "clock";
        case Verb::Sleep: return "sleep";
        case Verb::WaitFile: return "wait-file";
        case Verb::ExpectMessage: return "expect-message";
        case Verb::Answer: return "answer";
        case Verb::ExpectForm: return "expect-form";
        case Verb::ExpectCaption: return "expect-caption";
        case Verb::ExpectText: return "expect-text";
        case Verb::ExpectEnabled: return "expect-enabled";
        case Verb::ExpectVisible: return "expect-visible";
        case Verb::ExpectColor: return "expect-color";
        case Verb::ExpectRows: return "expect-rows";
        case Verb::ExpectCell: return "expect-cell";
        case Verb::ExpectFile: return "expect-file";
        case Verb::Snapshot: return "snapshot";
    }
    // Reached only by a value that matches no case, such as one cast from an integer, so the
    // caller still gets a printable string and not null.
    return "?";
}

bool isInput(Verb verb) {
    switch (verb) {
        case Verb::Click:
        case Verb::DblClick:
        case Verb::Choose:
        case Verb::Sort:
        case Verb::Pick:
        case Verb::Type:
        case Verb::Clear:
        case Verb::Key:
        case Verb::CloseWindow:
        case Verb::Tick:
        case Verb::Answer: return true;
        // The clock, sleep, wait-file, snapshot and expect verbs land here. A verb added to the
        // enum counts as non-input until it is listed above.
        default: return false;
    }
}

// A zero or negative index prints the bare name: cmdTecla with index 3 gives "cmdTecla(3)", with 0
// just "cmdTecla".
std::string ControlRef::display() const { return index > 0 ? name + "(" + std::to_string(index) + ")" : name; }

}  // namespace platform::script
