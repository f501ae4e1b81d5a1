// A whole station in the test process: a temporary working folder (the demo
// restaurant or empty data files), the station's services with the scripted
// clock and a recording command runner, the real form definitions and every
// form program, and scripts run as the station executable runs them
// (app/scripted_run.h; `snapshot` draws offscreen). A test presets data files
// and shared items, runs a script TEXT from any start form, then looks at the
// exit status, the transcript, the diagnostics, the items and the files.
//
//   StationFixture station;                       // demo restaurant of 20261214
//   station.load("MESONEROS", {" 001ANA ..."});
//   station.item(records::items::kMesoneroLectura).set("001");
//   auto run = station.run("type txtClave 1234\nclick btnAceptar\n", "frmAutorizacionMesonero");
//   EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"
#include "platform/items/registry.h"
#include "platform/run/recording_runner.h"
#include "tests/support/temp_workdir.h"

namespace app {
class StationServices;
struct StationModule;
}  // namespace app
namespace platform::forms {
class Catalog;
class Context;
class ProgramRegistry;
}  // namespace platform::forms
namespace platform::script {
class StationClock;
}

namespace ostrel::testing {

struct StationRun {
    int exitStatus = 0;       // 0 passed, 1 a line failed, 2 unreadable script
    std::string transcript;   // UTF-8, one line per event
    std::string diagnostics;  // UTF-8, what the station wrote to standard error
};

class StationFixture {
public:
    struct Options {
        bool demo = true;               // false: every data file of the catalogue, empty
        std::string date = "20261214";  // the day the demo restaurant is made for
    };

    StationFixture();
    explicit StationFixture(Options options);
    ~StationFixture();
    StationFixture(const StationFixture&) = delete;
    StationFixture& operator=(const StationFixture&) = delete;

    const TempWorkdir& workdir() const { return workdir_; }
    platform::items::Registry& items();
    const platform::data::DataContext& data() const;
    platform::run::RecordingRunner& commands() { return *runner_; }
    const platform::data::StationPaths& paths() const;
    // As --fiscal-station NAME.
    void setFiscalStation(std::string name);
    // As --kitchen-test: the kitchen-order test forms and their menu button.
    void setKitchenTest(bool on);
    // The services the forms reach by type, for a test to provide one of its
    // own (a recording wait, a shorter limit) before a run.
    platform::forms::Context& context();

    // The shared item as every program of the run sees it (bound here first
    // when no program has bound it yet).
    platform::items::Item item(const platform::items::ItemDecl& decl);

    // Replaces data file `file` by `records` (Windows-1252, each blank-padded
    // to the record length). Throws std::runtime_error when a record is
    // refused.
    void load(std::string_view file, const std::vector<std::string>& records);
    // Writes one more record, or rewrites the one with its primary key.
    void put(std::string_view file, std::string_view record);
    // The record whose primary key is `key` (blank-padded to the key length),
    // nullopt when there is none.
    std::optional<std::string> find(std::string_view file, std::string_view key) const;

    // Runs script text (UTF-8) from `startForm` (empty: the module's start
    // form). The station's items and files stay as the run left them, so a
    // test can run again or look at them.
    StationRun run(std::string_view script, std::string_view startForm = {});
    // The same over another module (the system's with test forms added, say).
    StationRun run(std::string_view script, const app::StationModule& module);

    // The system's module as the station executable builds it.
    static const platform::forms::Catalog& systemCatalog();
    static const platform::forms::ProgramRegistry& systemPrograms();

private:
    TempWorkdir workdir_;
    std::unique_ptr<platform::run::RecordingRunner> runner_;
    std::unique_ptr<platform::script::StationClock> clock_;
    std::unique_ptr<app::StationServices> services_;
};

// The message boxes a run showed, in order: the transcript's "message …" lines.
std::vector<std::string> boxesShown(const StationRun& run);
// Their texts alone, in order.
std::vector<std::string> boxTexts(const StationRun& run);

// Runs script text (UTF-8) on `services` as the station executable does
// (`clock`: the one the services were built with).
StationRun runScriptOn(app::StationServices& services, platform::script::StationClock& clock,
                            const app::StationModule& module, std::string_view script);

}  // namespace ostrel::testing
