#include "tests/support/held_elsewhere.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace ostrel::testing {

bool fileAppears(const std::filesystem::path& path) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!std::filesystem::exists(path))
        if (std::chrono::steady_clock::now() > until) return false;
        else std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return true;
}

HeldRun runWhileHeld(StationFixture& station, const HeldScript& script, const std::function<Files()>& files,
                     const std::function<void()>& release) {
    const std::filesystem::path folder = station.workdir().path();
    HeldRun held;
    // The script leaves a picture of the form once the box is answered, and
    // waits for the record to be let go before it leaves as an operator would.
    std::thread other([&] {
        if (fileAppears(folder / "TOLD.png")) held.told = files();
        release();
        std::ofstream(folder / "RELEASED").put('1');
    });
    held.run = station.run(script.untilBox + "expect-message " + script.box + "\nanswer ok\nexpect-form " +
                           script.formAfter + "\nsnapshot TOLD.png\nwait-file RELEASED 60000\n" + script.leaving +
                           "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n");
    if (!std::filesystem::exists(folder / "TOLD.png")) std::ofstream(folder / "TOLD.png").put('1');
    other.join();
    for (const std::string& text : boxTexts(held.run))
        if (text.find("Problemas") != std::string::npos) held.failures.push_back(text);
    return held;
}

}  // namespace ostrel::testing
