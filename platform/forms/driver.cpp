// The headless inputs and the keyboard rules they follow.
#include "platform/forms/driver.h"

#include <algorithm>

#include "platform/forms/catalog.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"

namespace platform::forms {
namespace {

// The form is still there to take the rest of an input.
bool alive(Runtime& rt, Form& form) { return form.isOpen() && rt.topmost() == &form; }

// The two kinds choose and arrowKey treat as lists of rows. A combo is left out: arrowKey admits
// it by its own test, and pick serves it by entry text.
bool isList(const Control& c) { return c.kind() == Kind::ListView || c.kind() == Kind::ListBox; }

// Gives the highest valid row, since rows and entries both count from 1; 0 means an empty list.
int rowsOf(const Control& c) { return c.kind() == Kind::ListView ? c.rowCount() : c.entryCount(); }

}  // namespace

// Unlike target, this lookup ignores a showing message box, so a control can still be read while
// inputs are refused.
Control* Driver::find(std::string_view name, int index) const {
    Form* top = runtime_->topmost();
    return top ? top->find(name, index) : nullptr;
}

// Shared first step of the inputs that name a control. The message box is tested before the form,
// so while one shows the refusal is the same whatever the name. On success `out` points into the
// topmost form; callers must not use it after a refusal, when it may be null.
InputResult Driver::target(std::string_view name, int index, Control*& out) const {
    if (runtime_->message()) return InputResult::refused("se muestra un mensaje");
    Form* top = runtime_->topmost();
    if (!top) return InputResult::refused("no hay formulario abierto");
    out = top->find(name, index);
    if (!out) {
        // Array elements count from 1, so a bare array name (index 0) finds no control; it gets
        // its own refusal instead of being reported as nonexistent.
        if (index == 0 && top->elementCount(name) > 0)
            return InputResult::refused(std::string(name) + " es un arreglo: falta el elemento");
        return InputResult::refused("no existe el control " + std::string(name) +
                                    (index ? "(" + std::to_string(index) + ")" : "") + " en " + top->name());
    }
    return {};
}

// The order of steps is what the procedures observe: checks, option value, focus, check box value,
// Click. Moving the focus can run procedures that close the form, hence the test before the
// control is touched again.
InputResult Driver::click(std::string_view name, int index) {
    Control* c = nullptr;
    if (auto o = target(name, index, c); !o) return o;
    if (c->kind() == Kind::Timer) return InputResult::refused(c->label() + " no se puede pulsar");
    if (!c->shown()) return InputResult::refused(c->label() + " no está visible");
    // Visibility was tested just above, so the only reason left to report here is a disabled
    // control.
    if (!c->usable()) return InputResult::refused(c->label() + " está deshabilitado");
    Form& form = c->form();
    // An option button is selected before the focus reaches it, so that its
    // group's GotFocus procedure already reads the element clicked.
    if (c->kind() == Kind::OptionButton) c->setValue(true);
    if (c->canTakeFocus()) runtime_->moveFocus(form, c);
    if (!alive(*runtime_, form)) return {};
    // Toggled after the focus procedures but before Click, so the Click procedure already reads
    // the new value: a box that was off reads as on.
    if (c->kind() == Kind::CheckBox) c->setValue(!c->value());
    runtime_->dispatch(form, c, Ev::Click);
    return {};
}

// Selects a row as a mouse click would. Only single controls can be reached, because the lookup
// passes index 0. A ListView raises ItemChosen and then Click, a ListBox only Click.
InputResult Driver::choose(std::string_view name, int row) {
    Control* c = nullptr;
    if (auto o = target(name, 0, c); !o) return o;
    if (!isList(*c)) return InputResult::refused(c->label() + " no es una lista");
    if (!c->usable()) return InputResult::refused(c->label() + " no está visible o está deshabilitado");
    // Checked before the focus moves, so a refused row raises no event. With 3 rows, 0 and 4 are
    // refused; an empty list refuses every row.
    if (row < 1 || row > rowsOf(*c))
        return InputResult::refused(c->label() + " no tiene la fila " + std::to_string(row));
    Form& form = c->form();
    runtime_->moveFocus(form, c);
    if (!alive(*runtime_, form)) return {};
    // The selection is set before the events, so their procedures read the new row.
    c->userSelectRow(row);
    if (c->kind() == Kind::ListView) runtime_->dispatch(form, c, Ev::ItemChosen, {.row = row});
    // The ItemChosen procedure may have closed the form; Click is then dropped, and the input
    // still counts as taken.
    if (alive(*runtime_, form)) runtime_->dispatch(form, c, Ev::Click);
    return {};
}

InputResult Driver::dblclick(std::string_view name, int row) {
    // A double click contains a whole single click: the row is selected and its events run before
    // DblClick. A refusal from that step is passed on unchanged.
    if (auto o = choose(name, row); !o) return o;
    Control* c = find(name);
    if (c && alive(*runtime_, c->form())) runtime_->dispatch(c->form(), c, Ev::DblClick);
    return {};
}

// Only raises ColumnClick; neither the focus nor the rows are touched here, so any reordering is
// up to the procedure.
InputResult Driver::sort(std::string_view name, int column) {
    Control* c = nullptr;
    if (auto o = target(name, 0, c); !o) return o;
    if (c->kind() != Kind::ListView) return InputResult::refused(c->label() + " no es una lista con columnas");
    if (!c->usable()) return InputResult::refused(c->label() + " no está visible o está deshabilitado");
    const int columns = static_cast<int>(c->def().columns.size());
    // The upper limit applies only when the definition lists columns. With 4 listed, column 5 is
    // refused; with none listed, any column from 1 up passes.
    if (column < 1 || (columns > 0 && column > columns))
        return InputResult::refused(c->label() + " no tiene la columna " + std::to_string(column));
    runtime_->dispatch(c->form(), c, Ev::ColumnClick, {.column = column});
    return {};
}

// Chooses an entry by its text, for combos and list boxes. The entry is found before the focus
// moves, so an unknown text is refused without raising an event.
InputResult Driver::pick(std::string_view name, std::string_view entryText) {
    Control* c = nullptr;
    if (auto o = target(name, 0, c); !o) return o;
    if (c->kind() != Kind::ComboBox && c->kind() != Kind::ListBox)
        return InputResult::refused(c->label() + " no es un combo");
    if (!c->usable()) return InputResult::refused(c->label() + " no está visible o está deshabilitado");
    // Trailing blanks are dropped on both sides of the first comparison, so entries padded to a
    // fixed width match the bare text.
    const std::string_view wanted = platform::text::trimRight(entryText);
    int found = 0;
    // Stops at the first match, so of duplicate entries the lowest is taken. 0 can stand for not
    // found because entries count from 1.
    for (int i = 1; i <= c->entryCount() && !found; ++i)
        if (platform::text::trimRight(c->entryText(i)) == wanted) found = i;
    // Second pass, run only when no stored text matched: the text as displayed is accepted too.
    // Stored text wins even if an earlier entry displays the same words.
    for (int i = 1; i <= c->entryCount() && !found; ++i)
        if (c->shownEntry(i) == wanted) found = i;
    // The wanted text is in Windows-1252 and refusals are in UTF-8, so it is converted before it
    // goes into the message.
    if (!found)
        return InputResult::refused(c->label() + " no tiene la entrada \"" + platform::text::cp1252ToUtf8(wanted) +
                                    "\"");
    Form& form = c->form();
    runtime_->moveFocus(form, c);
    if (!alive(*runtime_, form)) return {};
    c->selectEntry(found);
    // The two kinds report a choice by different events: a combo raises EntryChosen, a list box
    // Click.
    runtime_->dispatch(form, c, c->kind() == Kind::ComboBox ? Ev::EntryChosen : Ev::Click);
    return {};
}

// One keystroke into a text box: KeyDown, KeyPress, the edit, KeyUp. Each procedure may close the
// form, so the form is tested before every further step. A character the box does not accept is
// dropped silently and the input still counts as taken.
InputResult Driver::typeCharacter(Control& box, unsigned char ch) {
    Form& form = box.form();
    Key k;
    k.character = ch;
    runtime_->dispatch(form, &box, Ev::KeyDown, {.key = k.virtualKey()});
    if (!alive(*runtime_, form)) return {};
    // The dispatch hands back the arguments as the procedure left them; the edit below uses this
    // key, not the one typed. A procedure that turns 'a' (97) into 65 makes the box receive 'A'.
    const EventArgs back = runtime_->dispatch(form, &box, Ev::KeyPress, {.key = ch});
    if (!alive(*runtime_, form)) return {};
    // The procedure may have changed or cancelled the character. A box of one
    // line takes printable characters only (Backspace deletes the last one).
    if (back.key != 0 && box.hasText() && !box.readOnly()) {
        // Read after KeyPress, so text that the procedure itself put in the box is kept and the
        // character is added to it.
        std::string text = box.text();
        if (back.key == kKeyBackspace) {
            // pop_back on an empty string is undefined, so Backspace in an empty box changes
            // nothing.
            if (!text.empty()) text.pop_back();
            box.userSetText(text);
        } else if (back.key >= 32 && back.key <= 255 && back.key != 127 &&
                   (box.def().maxLength == 0 || static_cast<int>(text.size()) < box.def().maxLength)) {
            // Characters go at the end of the text. With maxLength 3 and "ABC" in the box a fourth
            // is dropped; with maxLength 0 there is no limit. One byte is one character in
            // Windows-1252, so size() counts characters.
            box.userSetText(text + static_cast<char>(back.key));
        }
    }
    // KeyUp carries the key that was pressed, even when KeyPress replaced or cancelled the
    // character.
    if (alive(*runtime_, form)) runtime_->dispatch(form, &box, Ev::KeyUp, {.key = k.virtualKey()});
    return {};
}

// Adds to what the box holds; call clear first to replace it. Moving the focus happens once,
// before the first character.
InputResult Driver::type(std::string_view name, std::string_view text, int index) {
    Control* c = nullptr;
    if (auto o = target(name, index, c); !o) return o;
    if (!c->hasText()) return InputResult::refused(c->label() + " no es una caja de texto");
    if (!c->usable()) return InputResult::refused(c->label() + " no está visible o está deshabilitado");
    Form& form = c->form();
    runtime_->moveFocus(form, c);
    // Taken as unsigned char so that accented letters, above 127, stay positive and pass the 32 to
    // 255 range test in typeCharacter.
    for (unsigned char ch : text) {
        // A procedure may close the form or leave a message showing; the rest of the text is then
        // discarded, and the result is still a success.
        if (!alive(*runtime_, form) || runtime_->message()) break;
        typeCharacter(*c, ch);
    }
    return {};
}

InputResult Driver::clear(std::string_view name, int index) {
    Control* c = nullptr;
    if (auto o = target(name, index, c); !o) return o;
    if (!c->hasText()) return InputResult::refused(c->label() + " no es una caja de texto");
    if (!c->usable()) return InputResult::refused(c->label() + " no está visible o está deshabilitado");
    runtime_->moveFocus(c->form(), c);
    // Empties the box in one step without key events. A read-only box keeps its text, yet the
    // input is not refused.
    if (alive(*runtime_, c->form()) && !c->readOnly()) c->userSetText({});
    return {};
}

InputResult Driver::key(std::string_view keyName) {
    const auto k = parseKey(keyName);
    if (!k) return InputResult::refused("tecla desconocida: " + std::string(keyName));
    return key(*k);
}

// Routes a key to the rule for its code. A message box comes first, since it takes the keys away
// from the form beneath. `focused` may be null, and each rule has to cope with that.
InputResult Driver::key(const Key& k) {
    if (const Message* m = runtime_->message()) return keyOnMessage(*m, k);
    Form* top = runtime_->topmost();
    if (!top) return InputResult::refused("no hay formulario abierto");
    Form& form = *top;
    Control* focused = form.focused();
    switch (k.code) {
        case Key::Code::Enter: return enterKey(form, focused, k);
        case Key::Code::Esc: return escKey(form, focused, k);
        case Key::Code::Tab: return tabKey(form, focused, k);
        case Key::Code::Backspace:
            // A text box gets the full keystroke so that its KeyPress procedure can cancel the
            // deletion.
            if (focused && focused->hasText()) return typeCharacter(*focused, kKeyBackspace);
            return deliverKey(form, focused, k, kKeyBackspace);
        case Key::Code::Up:
        case Key::Code::Down: return arrowKey(form, focused, k);
        case Key::Code::Function: return functionKey(form, focused, k);
        case Key::Code::Character:
            if (k.alt) return altKey(form, k);
            return deliverKey(form, focused, k, k.character);
    }
    return {};
}

// While a message box shows, Enter answers its preselected button and Esc its
// cancelling one; every other key is refused.
InputResult Driver::keyOnMessage(const Message& m, const Key& k) {
    if (k.code == Key::Code::Enter) {
        runtime_->answerMessage(m.preselected);
        return {};
    }
    if (k.code == Key::Code::Esc) {
        // A box without Cancel (Yes/No) ignores Esc, as it does for a user.
        if (m.escapeAnswer()) runtime_->answerMessage(m.escapeAnswer());
        return {};
    }
    return InputResult::refused("se muestra un mensaje");
}

// A key the form's rules do not take goes to the focused control (or the form):
// a text box types the character, anything else gets KeyDown, KeyPress (when
// the key has a character) and KeyUp.
InputResult Driver::deliverKey(Form& form, Control* focused, const Key& k, int character) {
    // Enter and Esc are kept out of the typing path and raise plain events even on a text box.
    // Keys without a character, such as arrows and function keys, pass 0 and so raise no KeyPress.
    if (focused && focused->hasText() && character != 0 && character != kKeyEnter && character != kKeyEsc)
        return typeCharacter(*focused, static_cast<unsigned char>(character));
    runtime_->dispatch(form, focused, Ev::KeyDown, {.key = k.virtualKey(), .shift = k.shiftState()});
    // The returned arguments are not used: outside a text box there is no text for a changed
    // character to go into.
    if (character != 0 && alive(*runtime_, form)) runtime_->dispatch(form, focused, Ev::KeyPress, {.key = character});
    if (alive(*runtime_, form))
        runtime_->dispatch(form, focused, Ev::KeyUp, {.key = k.virtualKey(), .shift = k.shiftState()});
    return {};
}

// A form may let the focused control's own key procedure take Enter and Esc first.
bool Driver::focusedFirst(Form& form, Control* focused) const {
    // Needs a KeyPress procedure on the control itself; without one, Enter and Esc follow the
    // button rules even in a form that sets this option.
    return form.def().keysToFocused && focused && runtime_->handles(form, focused, Ev::KeyPress);
}

// Enter presses the focused button, else the default button.
InputResult Driver::enterKey(Form& form, Control* focused, const Key& k) {
    // Comes before the button test, so in such a form even a focused button with a KeyPress
    // procedure gets the key and not a Click.
    if (focusedFirst(form, focused)) return deliverKey(form, focused, k, kKeyEnter);
    if (focused && focused->kind() == Kind::CommandButton && focused->usable()) {
        runtime_->dispatch(form, focused, Ev::Click);
        return {};
    }
    // A box that reacts to Enter itself takes it, and the default button stays
    // untouched, so one press acts once.
    if (focused && runtime_->handles(form, focused, Ev::KeyPress)) return deliverKey(form, focused, k, kKeyEnter);
    Control* def = form.defaultButton();
    // A disabled default button does not swallow Enter: the key falls through to the focused
    // control. Esc differs here, as escKey stops at a disabled cancel button.
    if (def && def->usable()) {
        runtime_->dispatch(form, def, Ev::Click);
        return {};
    }
    return deliverKey(form, focused, k, kKeyEnter);
}

// Esc presses the cancel button (nothing when it is disabled).
InputResult Driver::escKey(Form& form, Control* focused, const Key& k) {
    if (focusedFirst(form, focused)) return deliverKey(form, focused, k, kKeyEsc);
    if (Control* cancel = form.cancelButton()) {
        if (cancel->usable()) runtime_->dispatch(form, cancel, Ev::Click);
        return {};
    }
    return deliverKey(form, focused, k, kKeyEsc);
}

// Tab and Shift+Tab move the focus round the tab stops.
InputResult Driver::tabKey(Form& form, Control* focused, const Key& k) {
    // Worked out afresh on each press, so a control that a procedure has just disabled or hidden
    // is skipped.
    const auto stops = form.tabStops();
    if (stops.empty()) return {};
    auto it = std::find(stops.begin(), stops.end(), focused);
    std::size_t next = 0;
    if (it != stops.end()) {
        const std::size_t at = static_cast<std::size_t>(it - stops.begin());
        // Adding the size before subtracting keeps the unsigned value from wrapping below zero.
        // With 4 stops, Shift+Tab from place 0 gives (0 + 4 - 1) % 4 = 3, and Tab from place 3
        // gives 0.
        next = k.shift ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    } else if (k.shift) {
        // With the focus on no tab stop, Shift+Tab enters at the last stop and Tab at the first.
        next = stops.size() - 1;
    }
    runtime_->moveFocus(form, stops[next]);
    return {};
}

// Up and Down move the selection of a focused list or combo by one row.
InputResult Driver::arrowKey(Form& form, Control* focused, const Key& k) {
    if (!focused || !(isList(*focused) || focused->kind() == Kind::ComboBox)) return deliverKey(form, focused, k, 0);
    const int count = rowsOf(*focused);
    const int now = focused->kind() == Kind::ListView ? focused->selectedRow() : focused->selectedIndex();
    // Stops at both ends without wrapping. With no selection (0), either arrow lands on row 1. The
    // max keeps the upper bound at 1 for an empty list, since clamp requires the low bound not to
    // exceed the high one.
    const int want = std::clamp(now + (k.code == Key::Code::Down ? 1 : -1), 1, std::max(count, 1));
    // At the first or last row nothing changes, so no event is raised.
    if (count == 0 || want == now) return {};
    if (focused->kind() == Kind::ComboBox) {
        focused->selectEntry(want);
        runtime_->dispatch(form, focused, Ev::EntryChosen);
    } else {
        focused->userSelectRow(want);
        // A ListBox moved by arrows changes its selection without raising an event here.
        if (focused->kind() == Kind::ListView) runtime_->dispatch(form, focused, Ev::ItemChosen, {.row = want});
    }
    return {};
}

// Shortcut keys act only on a shown, enabled button; of buttons sharing the
// key the first in the tab order takes it, else the first defined.
InputResult Driver::functionKey(Form& form, Control* focused, const Key& k) {
    std::vector<Control*> candidates;
    for (const auto& c : form.controls())
        if (c->kind() == Kind::CommandButton && c->def().shortcut && c->def().shortcut->function == k.function &&
            c->def().shortcut->ctrl == k.ctrl && c->def().shortcut->shift == k.shift && c->usable())
            candidates.push_back(c.get());
    // With no usable button on the key it reaches the focused control as KeyDown and KeyUp.
    if (candidates.empty()) return deliverKey(form, focused, k, 0);
    Control* chosen = candidates.front();
    // Starts one past the last place, so each candidate searches only places ahead of the best so
    // far. Candidates at places 5 and 2 leave 2 chosen; if none is in the tab order, the first
    // defined stays.
    std::size_t bestPlace = form.def().tabOrder.size();
    for (Control* c : candidates)
        for (std::size_t i = 0; i < bestPlace; ++i)
            if (sameName(form.def().tabOrder[i].name, c->name()) && form.def().tabOrder[i].index == c->index()) {
                bestPlace = i;
                chosen = c;
                break;
            }
    runtime_->dispatch(form, chosen, Ev::Click);
    return {};
}

// Alt and a letter press the shown, enabled button with that mnemonic, if any.
InputResult Driver::altKey(Form& form, const Key& k) {
    // Goes through the controls in definition order, so the first match wins. Without a match the
    // key is dropped and raises no key events.
    for (const auto& c : form.controls())
        if (c->kind() == Kind::CommandButton && c->mnemonic() == static_cast<char>(k.character) && c->usable()) {
            runtime_->dispatch(form, c.get(), Ev::Click);
            return {};
        }
    return {};
}

InputResult Driver::closeWindow() {
    if (runtime_->message()) return InputResult::refused("se muestra un mensaje");
    Form* top = runtime_->topmost();
    if (!top) return InputResult::refused("no hay formulario abierto");
    // The close box sits in the caption bar, so the definition must have both.
    if (!top->def().captionBar || !top->def().closeBox)
        return InputResult::refused(top->name() + " no tiene botón de cerrar");
    runtime_->closeForm(*top);
    return {};
}

InputResult Driver::tick(std::string_view name, int index) {
    Control* c = nullptr;
    if (auto o = target(name, index, c); !o) return o;
    // The runtime decides whether the timer may tick and answers with the reason when not; an
    // empty text means it was taken.
    const std::string refused = runtime_->tick(*c);
    if (!refused.empty()) return InputResult::refused(refused);
    return {};
}

InputResult Driver::answer(int button) {
    const Message* m = runtime_->message();
    if (!m) return InputResult::refused("no se muestra ningún mensaje");
    // The runtime matches the value against the buttons of the box, and the message stays
    // unanswered when it has no such button.
    if (!runtime_->answerMessage(button)) return InputResult::refused("el mensaje no tiene ese botón");
    return {};
}

}  // namespace platform::forms
