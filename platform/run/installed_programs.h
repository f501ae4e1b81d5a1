// The installation's program table: the programs of this machine that stand
// for the names the system's command lines start ("PRINT", "COPY",
// "ABRECAJA.BAT", "BIXOLON.EXE"). Read from "PROGRAMAS.TXT" in the working
// folder and from the station's own "PROGRAMAS.TXT" in its local root; a
// name in the station's file wins over the same name in the working folder's.
// A command line no table line answers keeps its stand-in.
//
// One mapping per line, UTF-8:
//
//     # a comment; blank lines are ignored
//     PRINT /D:LPT1 = /usr/bin/lp -d COCINA -- %~f2
//     COPY * LPT2   = /usr/bin/lp -d CAJA -- %~f1
//     PRINT /D:COM1 = /usr/bin/cp -- %~f2 /dev/ttyS0
//
// Left of "=" the name as the command line writes it (letter case does not
// matter; "PRINT" also answers "PRINT.EXE", as the interpreter looks names
// up), and, when the line answers only some of its command lines, the words
// their arguments begin with ("*" takes any word): of the lines that fit a
// command line, the one with the most words given answers it. Right of "="
// the program of this machine (an absolute path, or a name
// found on PATH; it must be an executable file) and its arguments, separated
// by blanks, a word with blanks inside double quotes. In the arguments:
//   %1 … %9    the started line's argument of that number, as written
//   %~f1 … %~f9 the same argument taken as a Windows path of the station and
//              given as the path of this machine ("COMANDAS\X.TXT" →
//              "/srv/ostrel/COMANDAS/X.TXT")
//   %*         every argument of the started line, each a word of its own
//   %%         a "%"
// A line without any of them gets the started line's arguments after its own.
// The words are handed to the program as its argument vector: no shell ever
// reads them.
//
// A line that is malformed, or names a program that is not there or cannot
// be run, refuses the whole table: the station says which line and does not
// start.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/paths/paths.h"
#include "platform/run/program_table.h"

namespace platform::run {

inline constexpr std::string_view kProgramTableFile = "PROGRAMAS.TXT";

// Adds the mappings of the working folder's table, then the station's own,
// to `table`. Each refused line gives one Spanish message naming its file and
// line; on any refusal nothing is added.
std::vector<std::string> addInstalledPrograms(const platform::data::StationPaths& paths, ProgramTable& table);

// Reads one table file's text (`origin` names it in messages). Empty text
// gives no mappings.
struct TableEntry {
    std::string name;
    Program program;
};
struct ReadTable {
    std::vector<TableEntry> entries;
    std::vector<std::string> errors;
};
ReadTable readProgramTable(std::string_view text, std::string_view origin);

// The argument vector of a mapped program for a started line's arguments
// (Windows-1252); nullopt with `error` when an argument it names is missing or
// a path cannot be mapped.
std::optional<std::vector<std::string>> expandArguments(const std::vector<std::string>& pattern,
                                                        const std::vector<std::string>& args,
                                                        const platform::data::StationPaths& paths, std::string& error);

}  // namespace platform::run
