// ostrel-data demo [--date YYYYMMDD]: (re)creates the demo restaurant in the
// working folder.
#include <iostream>
#include <memory>

#include "tools/demo/demo.h"
#include "tools/ostrel-data/tool.h"

namespace tools::data {
namespace {

// Builds the command whose action creates the demo restaurant at the state's folder and location,
// unless the folder refuses writing. The option holds only a raw pointer to the date, so the
// action's capture of the shared pointer keeps that string alive until it runs.
Command demoCommand() {
    auto date = std::make_shared<std::string>("20261214");
    auto checkDate = [](const std::string& d) {
        // Only length and digits are checked: "2026121" is refused for its seven characters,
        // "2026121a" for its letter.
        if (d.size() != 8 || d.find_first_not_of("0123456789") != std::string::npos)
            return std::string("la fecha debe ser AAAAMMDD");
        return std::string();
    };
    return {"demo",
            "Crea el restaurante de demostración",
            {{"--date", "Fecha de trabajo AAAAMMDD", date.get(), false, checkDate}},
            [date](const ToolState& state) {
                if (refusedClosed(state.context(), FolderWork::Writes)) return kExitFailed;
                // An exception from the build becomes a message and kExitFailed here.
                try {
                    demo::DemoOptions options;
                    options.workdir = state.workdir;
                    options.location = state.context().location;
                    options.date = *date;
                    demo::buildDemo(options);
                } catch (const std::exception& e) {
                    complain(e.what());
                    return kExitFailed;
                }
                return kExitOk;
            }};
}

const bool demoRegistered = registerCommand(demoCommand);

}  // namespace
}  // namespace tools::data
