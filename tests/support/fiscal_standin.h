// The fiscal printer stand-in (tools/standins/fiscal_printer.h) run in the
// test process: every program it answers for, asked of a recording runner,
// runs its logic for the runner's station and leaves its console text in the
// command's "> x.lst" file, as the executable would.
#pragma once

#include "platform/paths/paths.h"
#include "platform/run/recording_runner.h"

namespace ostrel::testing {

void attachFiscalStandin(platform::run::RecordingRunner& runner, const platform::data::StationPaths& paths);

}  // namespace ostrel::testing
