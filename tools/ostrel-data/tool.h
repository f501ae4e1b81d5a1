// The frame of ostrel-data: global options, the registry of subcommands and
// the helpers they share. Each subcommand lives in a file of its own and
// registers itself (cmd_load.cpp, cmd_dump.cpp …), so new ones (a demo
// restaurant) are added without touching main. A subcommand describes its
// arguments as plain data; main.cpp alone hands them to the command-line
// library, the one source that compiles it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"

namespace tools::data {

// Exit statuses shared by every subcommand.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

struct ToolState {
    std::string workdir = ".";
    // --data; OSTREL_DATA when not given.
    std::optional<std::string> data;
    // --server-detail: a refused connection to a data server is told with
    // the server's own words too.
    bool serverDetail = false;
    // Set by the chosen subcommand's callback; returns the exit status.
    std::function<int()> run;

    platform::data::DataContext context() const;
    // The data files of one working folder or server location ("ostrel-data copy").
    platform::data::DataContext contextAt(const std::string& folderOrLocation) const;
    // Points a file kept outside DATA\ (the national registry at the drive
    // root, the working folder here) where the station finds it.
    void place(platform::data::IndexedFile& file) const;
    // `text` as the tool tells it: a refused connection to the server at
    // `location` in Spanish (server_refusal.h), libpq's words after it only
    // with --server-detail; any other text as it is.
    std::string told(const std::string& text, std::string_view location) const;
};

// One argument of a subcommand: "NAME" (positional) or "--key" (option); a
// bool target makes it a flag. The target outlives the parse (the command's
// run function shares it).
struct Argument {
    std::string name;
    std::string help;
    std::variant<std::string*, int*, double*, bool*> target;
    bool required = false;
    // The refusal of a bad value; empty when the value is good.
    std::function<std::string(const std::string&)> check = {};
};

struct Command {
    std::string name;
    std::string help;
    std::vector<Argument> arguments;
    std::function<int(const ToolState&)> run;  // the exit status
};

using CommandMaker = Command (*)();

// Called from a static initialiser in each subcommand's file.
bool registerCommand(CommandMaker maker);
const std::vector<CommandMaker>& registeredCommands();

// A key typed on the command line, blank-padded to `length`; nullopt when longer.
std::optional<std::string> paddedKey(std::string_view text, int length);

// Prints an error on standard error.
void complain(std::string_view text);

// How a command works on a working folder's own data files (folder_use.h).
enum class FolderWork {
    Reads,   // in common with the stations: no copy moves the folder meanwhile
    Writes,  // alone: refused while a station or another tool works on the folder
    Moves,   // alone, for a copy of its data into a server
    Held,    // the command already holds the folder alone
};

// True, complained, when the use of `workdir` cannot be had for `work`;
// otherwise it is held until the tool ends.
bool refusedInUse(const std::filesystem::path& workdir, FolderWork work);

// True, complained, when `context` would work on the own data files of a
// folder closed since they moved to a server (closed_folder.h), or when the
// folder's use cannot be had for `work` (refusedInUse), which is looked at
// first.
bool refusedClosed(const platform::data::DataContext& context, FolderWork work);

}  // namespace tools::data
