// Everything one station's forms work with, built once per run: its paths,
// the data-file context, the shared named items (and shared files), the
// clock and the command runner, handed to the forms runtime through its
// context. Two stations can live in one process, each with its own services.
//
// Programs reach them by type: context().service<platform::items::Registry>(),
// service<platform::data::DataContext>(), service<platform::data::StationPaths>(),
// service<platform::values::Clock>(), service<platform::run::CommandRunner>(),
// service<platform::data::StationDiagnostics>().
#pragma once

#include <memory>

#include "platform/data/data_context.h"
#include "platform/forms/context.h"
#include "platform/items/registry.h"
#include "platform/paths/diagnostics.h"
#include "platform/paths/paths.h"
#include "platform/run/command_runner.h"
#include "platform/values/clock.h"

namespace app {

class StationServices {
public:
    // `runner` and `clock` outlive the services.
    StationServices(platform::data::StationPaths paths, platform::run::CommandRunner& runner,
                    platform::values::Clock& clock);
    ~StationServices();
    StationServices(const StationServices&) = delete;
    StationServices& operator=(const StationServices&) = delete;

    platform::forms::Context& context() { return context_; }
    const platform::data::StationPaths& paths() const { return paths_; }
    platform::data::DataContext& data() { return data_; }
    platform::items::Registry& items() { return items_; }
    platform::data::StationDiagnostics& diagnostics() { return diagnostics_; }

private:
    class RunnerPort;

    platform::data::StationPaths paths_;
    platform::data::DataContext data_;
    platform::items::Registry items_;
    platform::data::StationDiagnostics diagnostics_;
    std::unique_ptr<RunnerPort> port_;
    platform::forms::Context context_;
};

}  // namespace app
