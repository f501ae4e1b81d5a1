// Feeds a Transcript from a running station: forms opened and closed,
// message boxes with their answers, command lines, and the warnings and
// errors of the station log (failed calls, file conditions). Registered for
// as long as it lives.
#pragma once

#include "platform/forms/observer.h"
#include "platform/forms/runtime.h"
#include "platform/headless/transcript.h"

namespace platform::script {

class TranscriptObserver final : public forms::Observer {
public:
    TranscriptObserver(forms::Runtime& runtime, Transcript& transcript);
    ~TranscriptObserver() override;
    TranscriptObserver(const TranscriptObserver&) = delete;
    TranscriptObserver& operator=(const TranscriptObserver&) = delete;

    void formOpened(forms::Form& form) override;
    void formClosed(forms::Form& form) override;
    void messageAnswered(const forms::Message& message) override;
    void commandRun(std::string_view commandLine, bool wait) override;

private:
    forms::Runtime& runtime_;
    Transcript& transcript_;
    int logListener_;
};

}  // namespace platform::script
