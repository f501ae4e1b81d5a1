// The one failure value of the files and its one text; see failure.h.
#include "platform/data/failure.h"

#include <exception>

#include "platform/data/unit_of_work.h"
#include "platform/data/unit_state.h"

namespace platform::data {

std::string Failure::problem() const {
    return file + ": " + cause + " (" + std::string(statusCode(status)) + ")";
}

std::string Failure::text() const {
    return std::string(kind == FailureKind::Read ? "Problemas al leer " : "Problemas al grabar ") + problem() + "!";
}

Failure failureOf(FailureKind kind, std::string_view file, Status status, std::string_view cause) {
    return Failure{kind, std::string(file), cause.empty() ? std::string(statusText(status)) : std::string(cause), status};
}

FileFailed::FileFailed(const Failure& failure) : FileFailed(failure.text(), failure.status, failure.kind) {}

FileFailed::FileFailed(std::string text, Status status, FailureKind kind)
    : platform::operation::Stopped(text, kind == FailureKind::Read ? std::string(kSystemTitle) : std::string(),
                                   static_cast<int>(status)),
      status_(status),
      kind_(kind) {}

bool failureEndsOperation() { return platform::operation::inOperation() && std::uncaught_exceptions() == 0; }

void raise(const Failure& failure, const DataContext* writer, std::string_view location) {
    if (failure.kind == FailureKind::Write) {
        // A station that stopped writing tells its refusals itself, once for
        // each input of the user.
        if (writesStopped()) return;
        if (!platform::operation::doomed()) {
            if (writer) writeFailed(*writer, location, failure);
            else readFailed(failure);
        }
    } else {
        readFailed(failure);
    }
    if (!failureEndsOperation()) return;
    // The operation's first failure is the one told.
    const platform::operation::Doom* doom = platform::operation::doomed();
    if (!doom) return;
    throw FileFailed(platform::operation::toldAs(*doom), failure.status, failure.kind);
}

}  // namespace platform::data
