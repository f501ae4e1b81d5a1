// The headless front end's hands: the inputs a user makes, on the topmost
// form, with the checks a user meets (a hidden or disabled control cannot be
// clicked; while a message box shows nothing but its answer goes).
//
// A script engine or a test calls these from InputSource::waitForInput. Each
// returns at once with a refusal, or after the procedures it raised have run
// (including any nested forms they opened). Controls are named as in the
// definition, letter case ignored; `index` is the element of an array, from 1.
// Texts are Windows-1252 bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"

namespace platform::forms {

// Whether an input was taken; true when it was. A refusal says why, in
// Spanish and UTF-8 ("btnAceptar está deshabilitado"), for the diagnostics
// and the transcript.
struct InputResult {
    bool ok = true;
    std::string error;  // why it was refused; empty when taken
    explicit operator bool() const { return ok; }
    static InputResult refused(std::string why) { return {false, std::move(why)}; }
};

class Driver {
public:
    explicit Driver(Runtime& runtime) : runtime_(&runtime) {}

    // Input.
    InputResult click(std::string_view name, int index = 0);
    InputResult dblclick(std::string_view name, int row);
    InputResult choose(std::string_view name, int row);
    InputResult sort(std::string_view name, int column);
    InputResult pick(std::string_view name, std::string_view entryText);
    InputResult type(std::string_view name, std::string_view text, int index = 0);
    InputResult clear(std::string_view name, int index = 0);
    InputResult key(const Key& key);
    InputResult key(std::string_view keyName);
    InputResult closeWindow();
    InputResult tick(std::string_view name, int index = 0);
    InputResult answer(int button);  // kAnswerOk, kAnswerYes, kAnswerNo

    // Reading.
    Form* topmost() const { return runtime_->topmost(); }
    const Message* message() const { return runtime_->message(); }
    // A control of the topmost form, nullptr when none.
    Control* find(std::string_view name, int index = 0) const;
    Runtime& runtime() const { return *runtime_; }

private:
    InputResult target(std::string_view name, int index, Control*& out) const;
    InputResult typeCharacter(Control& box, unsigned char c);
    // The key rules, one step per key.
    InputResult keyOnMessage(const Message& m, const Key& k);
    InputResult deliverKey(Form& form, Control* focused, const Key& k, int character);
    bool focusedFirst(Form& form, Control* focused) const;
    InputResult enterKey(Form& form, Control* focused, const Key& k);
    InputResult escKey(Form& form, Control* focused, const Key& k);
    InputResult tabKey(Form& form, Control* focused, const Key& k);
    InputResult arrowKey(Form& form, Control* focused, const Key& k);
    InputResult functionKey(Form& form, Control* focused, const Key& k);
    InputResult altKey(Form& form, const Key& k);

    Runtime* runtime_;
};

}  // namespace platform::forms
