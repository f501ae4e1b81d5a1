// The Station a script drives on real runs: the forms runtime of this
// station through its headless Driver. Input verbs go to the Driver; the
// expectations read what the topmost form's controls show; a failed line
// stops the run by answering the runtime's next wait with "stop".
#pragma once

#include <functional>
#include <string>

#include "platform/forms/driver.h"
#include "platform/forms/runtime.h"
#include "platform/headless/station.h"

namespace platform::script {

// Draws the topmost form into a PNG file; the Qt front end provides it.
using SnapshotHook = std::function<LineFailure(forms::Form& form, const std::filesystem::path& file)>;

class CoreStation final : public Station, private forms::InputSource {
public:
    // `startForm` empty: the module's start form.
    explicit CoreStation(forms::Runtime& runtime, std::string startForm = {});

    void setSnapshotHook(SnapshotHook hook) { snapshot_ = std::move(hook); }

    LineFailure run(const std::function<void()>& input) override;
    void abort() override { stopped_ = true; }
    std::string topForm() const override;
    std::optional<ShownMessage> message() const override;
    LineFailure act(const Line& line) override;
    LineFailure check(const Line& line) override;
    LineFailure snapshot(const std::filesystem::path& file) override;

private:
    bool waitForInput(forms::Runtime& runtime) override;
    LineFailure checkControl(const Line& line, forms::Form& form);

    forms::Runtime& runtime_;
    forms::Driver driver_;
    std::string startForm_;
    std::function<void()> input_;
    SnapshotHook snapshot_;
    bool stopped_ = false;
};

}  // namespace platform::script
