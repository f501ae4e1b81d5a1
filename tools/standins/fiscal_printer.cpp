// The fiscal printer stand-in's programs: the interface program's commands,
// the relay and the batch files.
#include "tools/standins/fiscal_printer.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "platform/paths/paths.h"
#include "platform/text/ascii.h"
#include "tools/standins/fiscal_documents.h"
#include "tools/standins/fiscal_files.h"
#include "tools/standins/fiscal_state.h"

namespace standins::fiscal {
namespace fs = std::filesystem;

namespace {

// "SendFileCmd(DOCUMENTOS\X.FAC)" → {"SendFileCmd", "DOCUMENTOS\X.FAC"}
struct Command {
    std::string name;
    std::string argument;
};

std::optional<Command> parseCommand(const std::string& text) {
    const auto open = text.find('(');
    // The first "(" ends the name and the closing ")" must be the very last character, so
    // parentheses inside the argument are kept. The length less open and 2 leaves out both outer
    // ones.
    if (open == std::string::npos || text.empty() || text.back() != ')') return std::nullopt;
    return Command{text.substr(0, open), text.substr(open + 1, text.size() - open - 2)};
}

std::string padded(std::string text, size_t width, char fill) {
    // resize cuts as well as fills, so the field has exactly this width and the fields after it
    // keep their offsets.
    text.resize(width, fill);
    return text;
}

std::string digitsText(long long n, int width) {
    char text[32];
    // The width is a minimum: 42 in 8 gives "00000042", but a longer number is written whole and
    // would shift what follows.
    std::snprintf(text, sizeof text, "%0*lld", width, n);
    return text;
}

// The S1 answer: status (21), last invoice (8), last credit note (8), fill to
// 46, day counter (4), fill to 65, serial (10).
std::string statusLine(const PrinterState& s) {
    // Counting from 0, the fields lie at 0-20 status, 21-28 invoice, 29-36 credit note, 37-46
    // fill, 47-50 day counter, 51-65 fill and 66-75 serial, 76 characters in all while the numbers
    // fit their widths.
    return padded("S1", 21, '0') + digitsText(s.lastInvoice, 8) + digitsText(s.lastCredit, 8) + std::string(10, '0') +
           digitsText(s.dayCounter, 4) + std::string(15, '0') + padded(s.serial, 10, ' ');
}

// One line of ReadFpStatus: "TRUE" at 0-3, "4" at 7, "0" at 11, when ready.
std::string readyLine(bool ready) {
    if (!ready) return padded("FALSE", 40, ' ');
    std::string line(40, ' ');
    line.replace(0, 4, "TRUE");
    line[7] = '4';
    line[11] = '0';
    return line;
}

void writeAnswer(const Printer& printer, const fs::path& file, const std::string& generated) {
    const auto& sc = printer.scenario();
    // Returns before the file is opened, so an answer left by an earlier command is neither
    // emptied nor removed.
    if (sc.noAnswer) return;
    // Opening truncates the file, which is all that the empty-answer setting below needs.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (sc.emptyAnswer) return;
    if (sc.answerLines.empty()) {
        out << generated << "\r\n";
        return;
    }
    for (const auto& line : sc.answerLines) out << line << "\r\n";
}

std::optional<std::string> readFile(const fs::path& workdir, const std::string& windowsName) {
    const auto paths = platform::data::StationPaths::make(workdir, "FISCAL");
    const auto mapped = paths.map(windowsName);
    // A name that cannot be mapped and a file that cannot be opened give the same result, and
    // onPrinter journals both as a file that does not exist.
    if (!mapped) return std::nullopt;
    std::ifstream in(mapped.path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Outcome refused(std::string why) { return {1, why + "\r\n"}; }

// Runs one command on the printer in `folder`. The answer file of a status
// command is also copied into `copyTo` when given (a relayed command).
// `shown` names the command in the journal when it is not `text` (a batch file).
Outcome onPrinter(const Caller& caller, const fs::path& folder, const std::string& text,
                  const std::optional<fs::path>& copyTo, const std::string& shown = {}) {
    // The lock is held while this object lives, thus through the delay, the command, the save and
    // the copy of the answer.
    Printer printer(folder);
    if (!printer.locked()) return refused("ERROR: impresora no disponible");
    if (printer.scenario().delaySeconds > 0)
        std::this_thread::sleep_for(std::chrono::seconds(printer.scenario().delaySeconds));

    const auto command = parseCommand(text);
    // Set only by the two status commands; while it is empty, the copying step at the end is
    // skipped.
    std::string answerName;
    bool ok = true;
    if (!command) {
        printer.journal(caller.station, text, "", "rechazado: comando desconocido");
        ok = false;
    } else if (command->name == "SendFileCmd") {
        const auto bytes = readFile(caller.workdir, command->argument);
        if (!bytes) {
            printer.journal(caller.station, command->name, command->argument, "rechazado: archivo no existe");
            ok = false;
        } else {
            ok = sendFile(printer, caller.station, command->argument, *bytes);
        }
    } else if (command->name == "UploadStatusCmd" && command->argument == "S1") {
        answerName = "Status.txt";
        writeAnswer(printer, folder / answerName, statusLine(printer.state()));
        printer.journal(caller.station, command->name, command->argument, "respuesta");
    } else if (command->name == "ReadFpStatus") {
        answerName = "Status_Error.txt";
        writeAnswer(printer, folder / answerName, readyLine(!printer.scenario().notReady));
        printer.journal(caller.station, command->name, "", printer.scenario().notReady ? "no lista" : "lista");
    } else if (command->name == "SendCmd" && (command->argument == "I0X" || command->argument == "I0Z")) {
        // The journal shows the batch file's name when the command came from one, while the
        // printer does the same work either way.
        ok = cutReport(printer, caller.station, shown.empty() ? text : shown, command->argument == "I0Z");
    } else {
        printer.journal(caller.station, text, "", "rechazado: comando desconocido");
        ok = false;
    }
    // Saved after refusals too, and before the answer is passed on to the caller.
    printer.save();

    std::error_code same;
    // A station may relay to its own printer. Without this test the remove below would delete the
    // only answer file before it could be copied. When the caller's folder does not exist yet, the
    // comparison fails with an error and counts as different, so the folder gets created.
    if (copyTo && !answerName.empty() && !fs::equivalent(*copyTo, folder, same)) {
        std::error_code ec;
        fs::create_directories(*copyTo, ec);
        // The caller's old answer goes first, so that it cannot be mistaken for a new one when the
        // printer's folder holds none to copy.
        fs::remove(*copyTo / answerName, ec);
        if (fs::exists(folder / answerName, ec)) fs::copy_file(folder / answerName, *copyTo / answerName, ec);
    }
    // The result tells whether the command was accepted. A status command counts as done even when
    // the scenario keeps its answer back.
    return ok ? Outcome{0, "OK " + text + "\r\n"} : refused("ERROR " + text);
}

// The caller's own "C:\IntTFHKA\", made when missing.
fs::path callerFolder(const Caller& caller) {
    const auto paths = platform::data::StationPaths::make(caller.localRoot, "FISCAL", caller.localRoot);
    return paths.map("C:\\IntTFHKA").path;
}

fs::path workdirFile(const fs::path& workdir, const std::string& windowsName) {
    const auto paths = platform::data::StationPaths::make(workdir, "FISCAL");
    const auto mapped = paths.map(windowsName);
    // An unmapped name becomes an empty path, which takeCommandFile cannot open, so the refusal
    // still reaches the journal.
    return mapped ? mapped.path : fs::path();
}

// "FISCAL.EXE <station> <file>" and "BMC.EXE <station> <file> [<folder>]":
// the file taken on the named station's printer.
Outcome oneFilePrinter(const Caller& caller, const std::string& program, const std::string& station,
                       const std::string& file, std::size_t width) {
    // Checked before the name is joined to stationsRoot as a folder name.
    if (!platform::data::isValidStationName(station)) return refused(program + ": estación inválida");
    const auto folder = printerFolder(caller.stationsRoot / station);
    if (!folder) return refused(program + ": estación " + station + " sin impresora fiscal");
    Printer printer(*folder);
    if (!printer.locked()) return refused("ERROR: impresora no disponible");
    // The journal gets the file name as typed and the sending station, not the one that owns the
    // printer. The file itself is read from the sender's working folder.
    const bool ok = takeCommandFile(printer, caller.station, program, file, workdirFile(caller.workdir, file), width);
    printer.save();
    return ok ? Outcome{0, "OK " + file + "\r\n"} : refused("ERROR " + file);
}

// Serves two command forms. One repeating the station before "#" names a file for the one-file
// printer; otherwise the arguments after the station make up a command that starts with "#" and
// runs on that station's printer through onPrinter.
Outcome relay(const Caller& caller, const std::vector<std::string>& args) {
    if (args.empty() || !platform::data::isValidStationName(args[0])) return refused("CLIENT: estación inválida");
    // The BMC form names the station again before the "#": "CLIENT sta sta#file folder".
    if (args.size() >= 2 && args[1].rfind(args[0], 0) == 0) {
        // The parts may come joined or split: "EST1#F.TXT", "EST1 #F.TXT" and "EST1# F.TXT" all
        // yield the file "F.TXT". A trailing folder argument is not used.
        std::string rest = args[1].substr(args[0].size());
        std::size_t next = 2;
        if (rest.empty() && next < args.size()) rest = args[next++];
        if (!rest.empty() && rest[0] == '#') {
            const std::string file = rest.substr(1).empty() && next < args.size() ? args[next++] : rest.substr(1);
            return oneFilePrinter(caller, "BMC.EXE", args[0], file, 42);
        }
    }
    std::string text;
    // Joined without blanks, so a command split over several arguments becomes one again:
    // "#SendCmd(" and "I0Z)" give "#SendCmd(I0Z)".
    for (size_t i = 1; i < args.size(); ++i) text += args[i];
    if (text.empty() || text[0] != '#') return refused("CLIENT: falta el comando");
    text.erase(0, 1);
    const auto folder = printerFolder(caller.stationsRoot / args[0]);
    if (!folder) return refused("CLIENT: estación " + args[0] + " sin impresora fiscal");
    // The printer writes its answer in its own folder; the last argument has it copied to the
    // caller's, where the sending station can read it.
    return onPrinter(caller, *folder, text, callerFolder(caller));
}

void removeAnswer(const Caller& caller, const char* name) {
    // A station without a printer, or without the file, is passed over silently.
    if (const auto folder = printerFolder(caller.localRoot)) {
        std::error_code ec;
        fs::remove(*folder / name, ec);
    }
}

}  // namespace

Outcome run(const Caller& caller, std::string_view programName, const std::vector<std::string>& args) {
    std::string program = platform::text::upperAscii(programName);
    // Tested before an extension is added, since the name would otherwise become "MONITOR.BAT" and
    // end up as a report.
    if (program == "MONITOR") {
        const auto folder = printerFolder(caller.localRoot);
        if (!folder) return refused("MONITOR: estación sin impresora fiscal");
        Printer printer(*folder);
        if (!printer.locked()) return refused("ERROR: impresora no disponible");
        const int taken = drainMonitorFiles(printer, caller.station, caller.workdir);
        printer.save();
        return {0, "TOMADOS " + std::to_string(taken) + "\r\n"};
    }
    // A bare name gets the extension it would run under: "client" becomes "CLIENT.EXE" and "DELSE"
    // becomes "DELSE.BAT". The comparisons below rely on it.
    if (program.find('.') == std::string::npos)
        program += program == "CLIENT" || program == "BIXOLON" || program == "FISCAL" || program == "BMC" ? ".EXE"
                                                                                                          : ".BAT";
    if (program == "CLIENT.EXE") return relay(caller, args);
    if (program == "FISCAL.EXE" || program == "BMC.EXE") {
        if (args.size() < 2) return refused(program + ": faltan la estación y el archivo");
        return oneFilePrinter(caller, program, args[0], args[1], program == "BMC.EXE" ? 42 : 200);
    }
    if (program == "DELSE.BAT") removeAnswer(caller, "Status_Error.txt");
    if (program == "DELS1.BAT") removeAnswer(caller, "Status.txt");
    // The remaining "DEL" and "BUSCAR" batch files do nothing and report success. They return
    // before the printer lookup, so they succeed on a station without one.
    if (program.rfind("DEL", 0) == 0 || program.rfind("BUSCAR", 0) == 0) return {};

    const auto folder = printerFolder(caller.localRoot);
    if (!folder) return refused(program + ": estación sin impresora fiscal");
    if (program == "BIXOLON.EXE") {
        std::string text;
        for (const auto& a : args) text += a;
        return onPrinter(caller, *folder, text, std::nullopt);
    }
    // The cut batch files of the other printer families: an X or a Z report.
    const bool z = program[0] == 'Z';
    // Every name not handled above counts as a cut: a first letter Z gives the Z report, another
    // letter the X. Going through SendCmd keeps the lock, delay and open-document check the same
    // as for the direct command.
    return onPrinter(caller, *folder, std::string("SendCmd(") + (z ? "I0Z" : "I0X") + ")", std::nullopt, program);
}

}  // namespace standins::fiscal
