// The station services handed to the forms runtime (see station_services.h).
#include "app/station_services.h"

#include "platform/log/log.h"
#include "records/data_catalogue.h"

namespace app {

// The forms' command members run through the station's command runner.
class StationServices::RunnerPort final : public platform::forms::CommandPort {
public:
    explicit RunnerPort(platform::run::CommandRunner& runner) : runner_(runner) {}
    int run(std::string_view commandLine, bool wait) override {
        if (wait) return runner_.runAndWait(commandLine);
        // Without waiting there is no exit status to give back, so 0 means only that the program
        // started.
        return runner_.start(commandLine) ? 0 : platform::run::kNotStarted;
    }

private:
    platform::run::CommandRunner& runner_;
};

StationServices::StationServices(platform::data::StationPaths paths, platform::run::CommandRunner& runner,
                                 platform::values::Clock& clock)
    : paths_(std::move(paths)), port_(std::make_unique<RunnerPort>(runner)) {
    data_.catalogue = records::dataCatalogue();
    // Read from the member, because the constructor's parameter has already been moved from.
    data_.workdir = paths_.workdir;
    data_.station = paths_.station;

    context_.station = paths_.station;
    context_.workdir = paths_.workdir;
    // A borrowed pointer: port_ is declared before context_, so it is destroyed after it.
    context_.commands = port_.get();
    // Captures this, which holds because the services cannot be copied and so stay at one address.
    context_.mapPath = [this](std::string_view windowsPath) {
        auto mapped = paths_.map(windowsPath);
        // A failed mapping is only logged; the caller still receives whatever path the result
        // carries.
        if (!mapped) platform::log::warning(mapped.error);
        return mapped.path;
    };
    // These are addresses of members, not copies, so a data location or diagnostics set after
    // construction is what the programs see.
    context_.provide<platform::data::StationPaths>(&paths_);
    context_.provide<platform::data::DataContext>(&data_);
    context_.provide<platform::items::Registry>(&items_);
    context_.provide<platform::data::StationDiagnostics>(&diagnostics_);
    context_.provide<platform::values::Clock>(&clock);
    context_.provide<platform::run::CommandRunner>(&runner);
}

// Defaulted here, where RunnerPort is a complete type, as the unique_ptr needs in order to delete
// it.
StationServices::~StationServices() = default;

}  // namespace app
