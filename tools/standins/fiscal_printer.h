// Stand-in for the fiscal printer's interface programs ("BIXOLON.EXE",
// "FISCAL.EXE", "BMC.EXE", "CLIENT.EXE", the batch files around them and the
// Bematech monitor, see fiscal_files.h), as a library so that tests
// can run it in process through the recording runner and the executable
// ostrel-standin-fiscal can run it from a command line.
//
// A station has a printer when its "C:\IntTFHKA\" exists. There the printer
// keeps its state ("IMPRESORA.TXT"), a plain-text journal ("DIARIO.TXT", one
// line per command and outcome, one more per closed document) and the answer
// files of its status commands ("Status.txt", "Status_Error.txt"). A scenario
// file "ESCENARIO.TXT", one setting per line, changes how it behaves:
//   NO LISTA             not ready: ReadFpStatus answers "FALSE", documents refused
//   RECHAZA              documents refused (nothing printed, numbers kept)
//   SIN RESPUESTA        status commands write no answer file
//   RESPUESTA VACIA      status commands write an empty answer file
//   LINEA <text>         a line of every status answer, in place of the printer's
//   DEMORA <n>           seconds waited before each command
//   SERIAL <text>        the serial (10 characters), when the state is created
//   FACTURA <n>          the first invoice number, when the state is created
//   NOTA <n>             the first credit-note number, when the state is created
//   MONITOR DETENIDO     the Bematech monitor takes no command file
// Commands to one printer run one at a time: each holds a lock on the state
// file from its start to its end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace standins::fiscal {

// The station that runs the program.
struct Caller {
    std::filesystem::path workdir;       // the shared working folder
    std::filesystem::path localRoot;     // the station's "C:\"
    std::string station;                 // its name, for the journal
    std::filesystem::path stationsRoot;  // where station NAME's "C:\" lies (NAME below it)
};

struct Outcome {
    int exit = 0;         // 0 done, 1 refused
    std::string console;  // what the program prints (the "> x.lst" file)
};

// Runs `program` ("BIXOLON.EXE", "CLIENT.EXE", "DELSE.BAT", ...; letter case
// does not matter) with the arguments as the command line gives them.
Outcome run(const Caller& caller, std::string_view program, const std::vector<std::string>& args);

}  // namespace standins::fiscal
