// The check, over every station run of the tests, that only a program that
// says it writes the shared files writes them: while a DeclaredWritesCheck
// lives, a write of a shared data file made by a procedure whose program
// says it does not write there (platform::forms::undeclaredWriter) fails the
// running test, naming the form, the procedure and the file. The login
// record and the tables' lock records are the station's own bookkeeping,
// written by reading forms too (the login, the floor's leaving), and stay out.
#pragma once

#include "platform/data/write_watch.h"

namespace ostrel::testing {

class DeclaredWritesCheck {
public:
    DeclaredWritesCheck();
    ~DeclaredWritesCheck();
    DeclaredWritesCheck(const DeclaredWritesCheck&) = delete;
    DeclaredWritesCheck& operator=(const DeclaredWritesCheck&) = delete;

private:
    platform::data::SharedWriteWatch replaced_;
};

}  // namespace ostrel::testing
