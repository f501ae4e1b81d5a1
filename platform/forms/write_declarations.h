// Which program's procedure runs on this thread, as the check of declared
// writes sees it: the runtime notes each procedure it runs with what its
// program says it writes (Program::sharedWrites), innermost last, and an
// action of a reading form that writes marks itself once it has passed the
// stopped station's check (forms/common/writing_action.h). The tests' station
// asks, at each write of a shared file, whether the procedure making it
// said it writes (undeclaredWriter).
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/program.h"

namespace platform::forms {

// One procedure of a program running on this thread, from its start to its end.
class RunningProcedure {
public:
    RunningProcedure(std::string_view form, std::string_view procedure, SharedWrites declared);
    ~RunningProcedure();
    RunningProcedure(const RunningProcedure&) = delete;
    RunningProcedure& operator=(const RunningProcedure&) = delete;
};

// The running procedure is an action that writes, checked against the
// stopped station before it asked or opened anything.
void markWritingAction();

// "FORM, PROCEDURE" of the procedure running on this thread when its program
// said it does not write there (a reading form, or an action of a form whose
// actions write that did not mark itself); empty otherwise, and outside any
// procedure.
std::string undeclaredWriter();

}  // namespace platform::forms
