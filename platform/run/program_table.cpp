// The program table: program and batch names mapped to executables.
#include "platform/run/program_table.h"

#include <array>
#include <string>

#include "platform/text/ascii.h"

namespace platform::run {
namespace {

std::string upper(std::string_view name) { return platform::text::upperAscii(name); }

}  // namespace

void ProgramTable::add(std::string_view name, Program program) { programs_[upper(name)] = std::move(program); }

const Program* ProgramTable::find(std::string_view name) const {
    const std::string key = upper(name);
    if (const auto it = programs_.find(key); it != programs_.end()) return &it->second;
    const size_t slash = key.find_last_of("\\/");
    const std::string_view fileName = std::string_view(key).substr(slash == std::string::npos ? 0 : slash + 1);
    if (fileName.find('.') != std::string_view::npos) return nullptr;  // an extension was written
    for (const char* ext : std::array{".COM", ".EXE", ".BAT", ".CMD"})
        if (const auto it = programs_.find(key + ext); it != programs_.end()) return &it->second;
    return nullptr;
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
