// Names that the build knows: a program, a control, a control array of a
// given size, an event a form may bind.
//
// Form programs take these values from the headers generated from the form
// definitions (formdefs/bind/<form>.h, formdefs/bind/programs.h), never make
// them from strings, so a program that names a control, a form or an event
// the definitions lack does not compile. A name converts to no string on its
// own: a control array is reached only with an element index, a single
// control only without.
#pragma once

#include <string_view>

#include "platform/forms/events.h"

namespace platform::forms {

// What the names below share: the text, as the definitions write it.
class BuiltName {
public:
    constexpr explicit BuiltName(std::string_view text) : text_(text) {}
    constexpr std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

// A program's name ("FRMPEDIDOS"): what OpenForm and the registry take.
class ProgramName : public BuiltName {
public:
    using BuiltName::BuiltName;
    constexpr bool operator==(const ProgramName& other) const { return text() == other.text(); }
};

// A single control of a form.
class ControlName : public BuiltName {
public:
    using BuiltName::BuiltName;
    constexpr bool operator==(const ControlName& other) const { return text() == other.text(); }
};

// A control array of `Size` elements (1..Size).
template <int Size>
class ControlArrayName : public BuiltName {
public:
    static constexpr int size = Size;
    using BuiltName::BuiltName;
    constexpr bool operator==(const ControlArrayName& other) const { return text() == other.text(); }
};

// An event of a control, an array or the form itself that the object's kind
// can raise, named as its procedure is (`btnAceptar_Click`).
class EventName {
public:
    constexpr explicit EventName(std::string_view object, Ev event) : object_(object), event_(event) {}
    constexpr std::string_view object() const { return object_; }
    constexpr Ev event() const { return event_; }

private:
    std::string_view object_;
    Ev event_;
};

}  // namespace platform::forms
