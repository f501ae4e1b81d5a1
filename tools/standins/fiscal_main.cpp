// Stand-in for the fiscal printer's interface programs: "BIXOLON.EXE",
// "FISCAL.EXE", "BMC.EXE", "CLIENT.EXE" (the relay to another station's
// printer), the batch files around them and "MONITOR", one pass of the
// Bematech monitor (see fiscal_printer.h). What the program prints goes to its
// standard output, the "> x.lst" file of the command line.
// Usage: ostrel-standin-fiscal --workdir DIR --local-root DIR --station NAME
//        [--stations-root DIR] PROGRAM [ARGS...]
// Exit value 0 done, 1 refused or a bad command line.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/standins/fiscal_printer.h"

int main(int argc, char** argv) {
    standins::fiscal::Caller caller;
    int i = 1;
    for (; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--workdir") caller.workdir = argv[i + 1];
        else if (option == "--local-root") caller.localRoot = argv[i + 1];
        else if (option == "--station") caller.station = argv[i + 1];
        else if (option == "--stations-root") caller.stationsRoot = argv[i + 1];
        else break;
    }
    if (i >= argc || caller.workdir.empty() || caller.localRoot.empty() || caller.station.empty()) {
        std::fprintf(stderr,
                     "uso: ostrel-standin-fiscal --workdir DIR --local-root DIR --station NAME "
                     "[--stations-root DIR] PROGRAMA [ARGUMENTOS...]\n");
        return 1;
    }
    if (caller.stationsRoot.empty()) caller.stationsRoot = caller.workdir / "STATIONS";
    const std::string program = argv[i];
    const std::vector<std::string> args(argv + i + 1, argv + argc);
    const auto outcome = standins::fiscal::run(caller, program, args);
    std::fputs(outcome.console.c_str(), stdout);
    return outcome.exit;
}
