// The table that tells the runner which executable a program or batch name
// of a command line stands for ("PRINT" → the print program, "VISOR.BAT" →
// the pole-display program): the stand-ins built with Ostrel on a test or
// demo machine, the installation's programs on a real station.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/paths/paths.h"

namespace platform::run {

struct Program {
    std::filesystem::path executable;      // absolute
    std::vector<std::string> leadingArgs;  // put before the command line's arguments
    // A program of the installation's table: its arguments, with placeholders
    // for the command line's (see installed_programs.h), in place of
    // leadingArgs and the line's own; and the table line it came from.
    std::vector<std::string> pattern;
    std::string origin;  // empty for a stand-in
    // The words the command line's arguments must begin with for this
    // program to answer it (upper case; "*" takes any word); none: every line.
    std::vector<std::string> firstArgs;

    bool installed() const { return !origin.empty(); }
};

class ProgramTable {
public:
    // `name` as a command line writes it ("PRINT", "DELSE.BAT"); letter case
    // does not matter. Replaces the program of that name with the same first
    // arguments.
    void add(std::string_view name, Program program);

    // The program for a command line's first word. A name without extension
    // is also looked up with ".COM", ".EXE", ".BAT" and ".CMD", in the
    // interpreter's order, and one with such an extension also without it.
    // Of the programs of that name whose first arguments the line's
    // arguments begin with, the one with the most words given (not "*")
    // answers, an installed program before a stand-in. nullptr when unknown.
    const Program* find(std::string_view name, const std::vector<std::string>& args = {}) const;

private:
    const Program* best(const std::string& key, const std::vector<std::string>& args) const;
    std::map<std::string, std::vector<Program>> programs_;
};

// The stand-ins built into `binDir`: "PRINT", "VISOR.BAT", "RVISOR.BAT" and
// "MENSAJE.BAT" (which do nothing and fail), the scale's batch files, and the
// fiscal printer's "BIXOLON.EXE", "CLIENT.EXE" and batch files.
// The programs the fiscal printer stand-in answers for.
const std::vector<std::string>& fiscalStandinNames();

// Where the stations of this machine keep their "C:" drives side by side:
// the folder that holds this station's local root (<workdir>/STATIONS unless
// --local-root says otherwise). The fiscal stand-in's relay finds station
// NAME's printer under it.
std::filesystem::path stationsRoot(const platform::data::StationPaths& paths);

ProgramTable standinPrograms(const std::filesystem::path& binDir, const platform::data::StationPaths& paths);

}  // namespace platform::run
