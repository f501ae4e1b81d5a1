// The program table: program and batch names mapped to executables.
#include "platform/run/program_table.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/text/ascii.h"

namespace platform::run {
void ProgramTable::add(std::string_view name, Program program) {
    auto& same = programs_[text::upperAscii(name)];
    std::erase_if(same, [&](const Program& p) { return p.firstArgs == program.firstArgs; });
    same.push_back(std::move(program));
}

const Program* ProgramTable::best(const std::string& key, const std::vector<std::string>& args) const {
    const auto it = programs_.find(key);
    if (it == programs_.end()) return nullptr;
    const Program* found = nullptr;
    long mostGiven = -1;
    for (const Program& p : it->second) {
        if (p.firstArgs.size() > args.size()) continue;
        bool matches = true;
        long given = 0;
        for (std::size_t i = 0; i < p.firstArgs.size() && matches; ++i) {
            if (p.firstArgs[i] == "*") continue;
            matches = p.firstArgs[i] == text::upperAscii(args[i]);
            ++given;
        }
        if (matches && given > mostGiven) {
            found = &p;
            mostGiven = given;
        }
    }
    return found;
}

// The keys a command line's program may be filed under, in the
// interpreter's order: as written, then without an extension with each of
// ".COM", ".EXE", ".BAT", ".CMD"; a name written with one of those also
// under the bare name (a table line "VISOR" answers "VISOR.BAT").
static std::vector<std::string> keysFor(const std::string& key) {
    static constexpr std::array kExtensions{".COM", ".EXE", ".BAT", ".CMD"};
    std::vector<std::string> keys{key};
    const size_t slash = key.find_last_of("\\/");
    const size_t dot = key.find('.', slash == std::string::npos ? 0 : slash + 1);
    if (dot == std::string::npos) {
        for (const char* ext : kExtensions) keys.push_back(key + ext);
    } else if (std::ranges::find(kExtensions, std::string_view(key).substr(dot)) != kExtensions.end()) {
        keys.push_back(key.substr(0, dot));
    }
    return keys;
}

const Program* ProgramTable::find(std::string_view name, const std::vector<std::string>& args) const {
    // A program of the installation's table answers before a stand-in.
    const Program* standin = nullptr;
    for (const std::string& key : keysFor(text::upperAscii(name))) {
        const Program* found = best(key, args);
        if (found && found->installed()) return found;
        if (found && !standin) standin = found;
    }
    return standin;
}

const std::vector<std::string>& fiscalStandinNames() {
    static const std::vector<std::string> names{
        "BIXOLON.EXE", "CLIENT.EXE",    "DELSE.BAT",     "DELS1.BAT", "BUSCARSE.BAT", "BUSCARS1.BAT", "XEPSON.BAT",
        "ZEPSON.BAT",  "XBEMATECH.BAT", "ZBEMATECH.BAT", "ZBMC.BAT",  "FISCAL.EXE",   "BMC.EXE"};
    return names;
}

std::filesystem::path stationsRoot(const platform::data::StationPaths& paths) {
    std::filesystem::path root = paths.localRoot;
    if (!root.has_filename()) root = root.parent_path();  // written with a trailing separator
    return root.parent_path();
}

ProgramTable standinPrograms(const std::filesystem::path& binDir, const platform::data::StationPaths& paths) {
    ProgramTable table;
    table.add("PRINT.EXE", {binDir / "ostrel-standin-print", {}});
    table.add("COBVIEW.EXE", {binDir / "ostrel-standin-cobview", {}});
    table.add("VISOR.BAT", {binDir / "ostrel-standin-visor", {"--local-root", paths.localRoot.string()}});
    for (const char* batch : {"RVISOR.BAT", "MENSAJE.BAT"})
        table.add(batch, {binDir / "ostrel-standin-batch", {batch}});
    for (const char* desk : {"01", "02", "03"})
        table.add(std::string("PESAJE") + desk + ".BAT",
                  {binDir / "ostrel-standin-scale", {"--workdir", paths.workdir.string(), "--desk", desk}});
    // The fiscal printer's interface program, its relay and the batch files
    // around them: one stand-in that learns which it is from its first word.
    for (const std::string& program : fiscalStandinNames())
        table.add(program, {binDir / "ostrel-standin-fiscal",
                            {"--workdir", paths.workdir.string(), "--local-root", paths.localRoot.string(), "--station",
                             paths.station, "--stations-root", stationsRoot(paths).string(), program}});
    return table;
}

}  // namespace platform::run
