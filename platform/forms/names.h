// Names that the build knows: a program, a control, a control array of a
// given size, an event a form may bind.
//
// Values of these types are made only by the headers generated from the form
// definitions (formdefs/bind/<form>.h, formdefs/bind/programs.h), so a form
// program that names a control, a form or an event the definitions lack does
// not compile. A name converts to no string on its own: a control array is
// reached only with an element index, a single control only without.
#pragma once

#include <string_view>

#include "platform/forms/events.h"

namespace platform::forms {

// A program's name ("FRMPEDIDOS"): what OpenForm and the registry take.
class ProgramName {
public:
    constexpr explicit ProgramName(std::string_view text) : text_(text) {}
    constexpr std::string_view text() const { return text_; }
    constexpr bool operator==(const ProgramName&) const = default;

private:
    std::string_view text_;
};

// A single control of a form.
class ControlName {
public:
    constexpr explicit ControlName(std::string_view text) : text_(text) {}
    constexpr std::string_view text() const { return text_; }
    constexpr bool operator==(const ControlName&) const = default;

private:
    std::string_view text_;
};

// A control array of `Size` elements (1..Size).
template <int Size>
class ControlArrayName {
public:
    static constexpr int size = Size;
    constexpr explicit ControlArrayName(std::string_view text) : text_(text) {}
    constexpr std::string_view text() const { return text_; }
    constexpr bool operator==(const ControlArrayName&) const = default;

private:
    std::string_view text_;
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
