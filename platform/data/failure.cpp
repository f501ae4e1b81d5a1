// The one failure value of the files and its one text; see failure.h.
#include "platform/data/failure.h"

#include <exception>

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

void stopAtFailure(FailureKind kind, Status status) {
    if (!failureEndsOperation()) return;
    const platform::operation::Doom* doom = platform::operation::doomed();
    if (!doom) return;
    throw FileFailed(platform::operation::toldAs(*doom), status, kind);
}

}  // namespace platform::data
