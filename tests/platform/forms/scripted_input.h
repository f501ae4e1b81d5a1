// A user written down as a list of steps, for runs driven from C++ tests.
// Each time the runtime waits, the next step acts through a Driver; when the
// steps run out the run stops. Every refused step is kept in `refusals`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/driver.h"

namespace ostrel::testing {

class ScriptedInput : public platform::forms::InputSource {
public:
    using Step = std::function<platform::forms::InputResult(platform::forms::Driver&)>;
    explicit ScriptedInput(std::vector<Step> steps) : steps_(std::move(steps)) {}

    bool waitForInput(platform::forms::Runtime& runtime) override {
        if (next_ >= steps_.size()) return false;
        platform::forms::Driver driver(runtime);
        const auto outcome = steps_[next_++](driver);
        if (!outcome) refusals.push_back("step " + std::to_string(next_) + ": " + outcome.error);
        return true;
    }
    bool finished() const { return next_ == steps_.size(); }

    std::vector<std::string> refusals;

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

}  // namespace ostrel::testing
