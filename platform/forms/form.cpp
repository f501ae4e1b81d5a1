// Live forms: controls built from the definition, form members, tab stops.
#include "platform/forms/form.h"

#include "platform/forms/catalog.h"
#include "platform/forms/runtime.h"
#include "platform/text/ascii.h"

namespace platform::forms {

// Keeps a pointer to the definition, which must therefore outlive the form. The detached control
// is built here too, so that control() has something to return for an unknown name.
Form::Form(Runtime& runtime, const FormDef& def, Program* program)
    : runtime_(&runtime), def_(&def), program_(program), title_(def.caption), backColor_(def.backColor.bgr) {
    for (const auto& c : def.controls) controls_.push_back(std::make_unique<Control>(*this, c));
    detachedDef_ = std::make_unique<ControlDef>();
    detachedDef_->name = "?";
    detached_ = std::make_unique<Control>(*this, *detachedDef_);
}

// Name and index must both match, so index 0 does not reach an array's elements.
Control* Form::find(std::string_view name, int index) const {
    for (const auto& c : controls_)
        if (c->index() == index && sameName(c->name(), name)) return c.get();
    return nullptr;
}

// Never fails towards the caller: an unknown name is reported and the detached control is
// returned. Asking for element 2 of a missing "txtA" reports "txtA(2)".
Control& Form::control(std::string_view name, int index) {
    if (Control* c = find(name, index)) return *c;
    std::string label(name);
    if (index) label += "(" + std::to_string(index) + ")";
    runtime_->reportFailure("control desconocido " + label);
    return *detached_;
}

int Form::elementCount(std::string_view name) const {
    const ArrayDef* array = def_->findArray(name);
    return array ? static_cast<int>(array->elements.size()) : 0;
}

void Form::setTitle(std::string_view text) {
    title_ = std::string(platform::text::trimRight(text));
    runtime_->notifyFormChanged(*this);
}

void Form::setBackColor(std::uint32_t bgr) {
    // Keeps the low 24 bits, the three colour bytes: 0xFF102030 becomes 0x102030.
    backColor_ = bgr & 0xFFFFFF;
    runtime_->notifyFormChanged(*this);
}

bool Form::openForm(std::string_view formOrProgramName) {
    return runtime_->openForm(formOrProgramName);
}

void Form::close() { runtime_->closeForm(*this); }

int Form::showMessage(std::string_view text, std::string_view title, int style) {
    // Longer texts are cut, not refused. substr from position 0 never throws, and a shorter text
    // passes whole.
    return runtime_->showMessage(this, text.substr(0, kShowMessageWidth), title.substr(0, kShowMessageWidth), style);
}

int Form::showFailure(std::string_view text, std::string_view title, int style) {
    return runtime_->showFailure(this, text.substr(0, kShowMessageWidth), title.substr(0, kShowMessageWidth), style);
}

int Form::displayMessage(std::string_view text, std::string_view title, int style) {
    // Same box as showMessage, only with the tighter limits of the direct entry.
    return runtime_->showMessage(this, text.substr(0, kDirectMessageText), title.substr(0, kDirectMessageTitle), style);
}

// Starts the command without waiting and drops its result; the window mode has no effect.
void Form::startCommand(std::string_view commandLine, int /*windowMode*/) { runtime_->runCommand(commandLine, false); }

int Form::runCommandAndWait(std::string_view commandLine, int /*windowMode*/) {
    return runtime_->runCommand(commandLine, true);
}

std::vector<Control*> Form::tabStops() const {
    std::vector<Control*> out;
    // The order comes from the definition, while the filter uses the live state, so the result can
    // differ between two calls.
    for (const auto& ref : def_->tabOrder) {
        Control* c = find(ref.name, ref.index);
        if (c && c->def().tabStop && c->canTakeFocus()) out.push_back(c);
    }
    return out;
}

Control* Form::defaultButton() const {
    // Null when the definition names no such button; the caller still has to test whether the
    // button is usable.
    return def_->defaultButton ? find(def_->defaultButton->name, def_->defaultButton->index) : nullptr;
}

Control* Form::cancelButton() const {
    return def_->cancelButton ? find(def_->cancelButton->name, def_->cancelButton->index) : nullptr;
}

}  // namespace platform::forms
