// The data layer's side of the one failure value; see failure.h.
#include "platform/data/failure.h"

#include <exception>
#include <utility>

#include "platform/data/unit_state.h"

namespace platform::data {

int statusNumber(Status status) {
    const std::string_view code = statusCode(status);
    return (code[0] - '0') * 10 + (code[1] - '0');
}

Status statusOfNumber(int number) {
    for (int s = static_cast<int>(Status::Ok); s <= static_cast<int>(Status::Locked); ++s)
        if (statusNumber(static_cast<Status>(s)) == number) return static_cast<Status>(s);
    return Status::IoError;
}

Failure failureOf(FailureKind kind, std::string_view file, Status status, std::string_view cause) {
    return Failure{kind, std::string(file), cause.empty() ? std::string(statusText(status)) : std::string(cause),
                   statusNumber(status), {}};
}

Failure stationRefusal(Status status, std::string problem, std::string words) {
    return Failure{FailureKind::Station, {}, std::move(problem), statusNumber(status), std::move(words)};
}

FileFailed::FileFailed(Failure failure)
    : platform::operation::Stopped(failure.text(),
                                   failure.kind == FailureKind::Read ? std::string(kSystemTitle) : std::string(),
                                   failure.status),
      failure_(std::move(failure)) {}

bool failureEndsOperation() { return platform::operation::inOperation() && std::uncaught_exceptions() == 0; }

void failOperation(const Failure& failure) {
    readFailed(failure);
    stopAtFailure();
}

void stopAtFailure() {
    if (!failureEndsOperation()) return;
    const platform::operation::Doom* doom = platform::operation::doomed();
    if (!doom) return;
    throw FileFailed(doom->failure);
}

}  // namespace platform::data
