// The transcript's feed from the runtime and the station log.
#include "platform/headless/transcript_observer.h"

#include "platform/log/log.h"

namespace platform::script {

TranscriptObserver::TranscriptObserver(forms::Runtime& runtime, Transcript& transcript)
    : runtime_(runtime), transcript_(transcript) {
    runtime_.addObserver(this);
    // Informational lines stay in the log file; the transcript shows what went wrong.
    logListener_ = log::addListener([this](log::Level level, std::string_view text) {
        if (level != log::Level::Info) transcript_.logLine(text);
    });
}

TranscriptObserver::~TranscriptObserver() {
    log::removeListener(logListener_);
    runtime_.removeObserver(this);
}

void TranscriptObserver::formOpened(forms::Form& form) { transcript_.formOpened(form.programName()); }
void TranscriptObserver::formClosed(forms::Form& form) { transcript_.formClosed(form.programName()); }

void TranscriptObserver::messageAnswered(const forms::Message& message) {
    transcript_.message(message.style, message.title, message.text, message.answer);
}

void TranscriptObserver::commandRun(std::string_view commandLine, bool wait) { transcript_.command(wait, commandLine); }

}  // namespace platform::script
