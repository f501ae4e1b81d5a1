// A running station as a script drives it. The forms core's headless driver
// stands behind it on real runs (core_station.h); the engine only sequences
// lines, the clock, waits and files, and leaves every form verb to it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/headless/script.h"

namespace platform::script {

// Why a line failed: "expected <expected>, found <found>".
struct Failure {
    std::string expected;
    std::string found;
};
using LineFailure = std::optional<Failure>;  // nullopt: the line held

// A message box as it shows (Windows-1252 texts).
struct ShownMessage {
    int style = 0;
    std::string title;
    std::string text;
};

class Station {
public:
    virtual ~Station() = default;

    // Opens the start form and returns when it has closed or the run was
    // aborted. `input` is called whenever the runtime waits for the user
    // (a form or a message box showing); it returns after one input verb.
    // A failure: the start form could not open.
    virtual LineFailure run(const std::function<void()>& input) = 0;
    // Ends the run from inside `input`: every open form and box is dropped
    // without running more procedures, and run() returns.
    virtual void abort() = 0;

    // Program name of the topmost form; empty when no form is open.
    virtual std::string topForm() const = 0;
    virtual std::optional<ShownMessage> message() const = 0;

    // An input verb (click … tick, answer) on the topmost form or box.
    virtual LineFailure act(const Line& line) = 0;
    // An expectation on the topmost form (expect-form … expect-cell).
    virtual LineFailure check(const Line& line) = 0;
    // A picture of the topmost form as it stands.
    virtual LineFailure snapshot(const std::filesystem::path& file) = 0;
};

}  // namespace platform::script
