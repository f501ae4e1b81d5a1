/*
 * Registers a callback for shared writes and keeps the watch it replaced, which the destructor
 * puts back, so nested checks must end in reverse order. The callback passes over the login and
 * lock files and adds a non-fatal failure when undeclaredWriter returns a name.
 */
#include "tests/support/declared_writes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/forms/write_declarations.h"
#include "records/bloqueo.h"
#include "records/login.h"

namespace ostrel::testing {

namespace {

void failUndeclaredWrite(std::string_view file) {
    if (file == records::Login::file || file == records::Bloqueo::file) return;
    const std::string writer = platform::forms::undeclaredWriter();
    if (!writer.empty())
        ADD_FAILURE() << writer << " writes " << file
                      << " although its program says it does not (Program::sharedWrites, "
                         "forms::common::refuseIfStopped)";
}

}  // namespace

DeclaredWritesCheck::DeclaredWritesCheck() : replaced_(platform::data::watchSharedWrites(failUndeclaredWrite)) {}

DeclaredWritesCheck::~DeclaredWritesCheck() { platform::data::watchSharedWrites(replaced_); }

}  // namespace ostrel::testing
