// Command lines in the grammar of the station's command interpreter, as the
// system writes them: "PRINT /D:LPT1 ABRECAJA.TXT", "VISOR.BAT",
// "BIXOLON.EXE SendCmd(I0X) > x.lst". A line is a program, its arguments and
// at most one "> file" redirection into the working folder; anything that
// would make an interpreter run something else (&, |, <, ;, $, %, ^, !, `) is
// refused. Also the checks for data that goes into a command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::run {

struct CommandLine {
    std::string program;            // as written ("BIXOLON.EXE", "PRINT")
    std::vector<std::string> args;  // Windows-1252, double quotes removed
    std::string redirect;           // the "> file" target as written; empty when none
};

struct ParsedCommand {
    std::optional<CommandLine> command;
    std::string error;  // UTF-8, for the station log; empty when parsed
};

// Parses a blank-padded Windows-1252 command line (trailing blanks ignored).
ParsedCommand parseCommandLine(std::string_view line);

// Data checks for command lines built from records; each refusal is logged.
// A port: "LPT1", "COM3" or a printer share such as "\\CAJA1\EPSON": letters,
// digits, "-", "_" and "\" only (trailing blanks ignored).
bool checkPortName(std::string_view port);
// A file name: a path inside the working folder ("DOCUMENTOS\01-00000012.TXT"):
// letters, digits, "-", "_", ".", "\"; no drive, no leading "\", no "..".
bool checkFileName(std::string_view name);

}  // namespace platform::run
