// The programs of the module, announced by their own source files.
//
// Each form program's source ends with
//     OSTREL_FORM_PROGRAM(FrmAcceso);   // under its definition's program name
// (or OSTREL_PROGRAM(Class, "NAME") for a program bound to no definition),
// which adds the program to one list when the executable starts; a station
// registers every announced program with addAnnouncedPrograms. The list holds
// program types only, never station state, so two stations still share
// nothing. Form areas are linked as object files, so no announcement is
// dropped by the linker.
//
// A program that only a diagnostic setting of the station may reach ends
// with OSTREL_DIAGNOSTIC_FORM_PROGRAM(Class, "setting") instead: it stays out
// of the list above, and only a station started with that setting adds it
// (addDiagnosticPrograms), so on any other station an open by name finds no
// program.
#pragma once

#include <string>

#include "platform/forms/program.h"

namespace platform::forms {

using ProgramAdder = void (*)(ProgramRegistry&, const std::string& name);

bool announceProgram(std::string name, ProgramAdder add);
void addAnnouncedPrograms(ProgramRegistry& registry);

bool announceDiagnosticProgram(std::string setting, std::string name, ProgramAdder add);
void addDiagnosticPrograms(ProgramRegistry& registry, std::string_view setting);

template <class P>
bool announce(std::string_view name) {
    return announceProgram(std::string(name), [](ProgramRegistry& r, const std::string& n) { r.add<P>(n); });
}

template <class P>
bool announceDiagnostic(std::string_view setting, std::string_view name) {
    return announceDiagnosticProgram(std::string(setting), std::string(name),
                                     [](ProgramRegistry& r, const std::string& n) { r.add<P>(n); });
}

}  // namespace platform::forms

#define OSTREL_PROGRAM_JOIN2(a, b) a##b
#define OSTREL_PROGRAM_JOIN(a, b) OSTREL_PROGRAM_JOIN2(a, b)
#define OSTREL_PROGRAM(Class, name)                                                                          \
    namespace {                                                                                              \
    [[maybe_unused]] const bool OSTREL_PROGRAM_JOIN(announced_,                                              \
                                                    __COUNTER__) = ::platform::forms::announce<Class>(name); \
    }

// A form's program (a FormProgram) is announced under the program name of
// its definition.
#define OSTREL_FORM_PROGRAM(Class) OSTREL_PROGRAM(Class, Class::program.text())

// A form's program reached only on a station started with `setting`.
#define OSTREL_DIAGNOSTIC_FORM_PROGRAM(Class, setting)                                \
    namespace {                                                                       \
    [[maybe_unused]] const bool OSTREL_PROGRAM_JOIN(announced_, __COUNTER__) =        \
        ::platform::forms::announceDiagnostic<Class>(setting, Class::program.text()); \
    }
