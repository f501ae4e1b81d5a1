// ostrel-data load NAME: replaces a data file with the records read from
// standard input, one per line as dump writes them (record_lines.h). Every
// line is checked before the file is touched, and the file is emptied and
// filled in one transaction: a refused, failed or killed load leaves the
// file exactly as it was, and other stations read the old records until the
// new ones are all there.
//
// A shared file of the working folder is a table of its shared database: a
// missing one is made in the same transaction that fills it (one unit of
// work), as on a server, so a load killed at any moment leaves no table or
// the whole new one. A file of its own (the national registry at the drive
// root) that is not there yet is made under a name of its own beside it
// ("CLIENTES.DAT.carga-<pid>") and takes its name only once whole. What a
// killed load left under such a name goes at the next load of the file.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/data/data_location.h"
#include "platform/data/file_location.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "tools/ostrel-data/record_lines.h"
#include "tools/ostrel-data/tool.h"

namespace tools::data {
namespace {

using namespace platform::data;
namespace fs = std::filesystem;

std::string buildingPrefix(const fs::path& target) { return target.filename().string() + ".carga-"; }

// The name a file of this process is built under.
fs::path buildingPath(const fs::path& target) {
    fs::path path = target;
    path.replace_filename(buildingPrefix(target) + std::to_string(::getpid()));
    return path;
}

// Removes what loads killed while building `target` left beside it (their
// file, journal and lock file), leaving those of loads still running.
void removeLeftovers(const fs::path& target) {
    const std::string prefix = buildingPrefix(target);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(target.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const std::size_t digits = rest.find_first_not_of("0123456789");
        if (digits == 0 || rest.substr(0, digits).size() > 9) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(rest.substr(0, digits)));
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        fs::remove(entry.path(), ec);
    }
}

// Removes the file built at `built` under its own name, its journal and lock file.
void removeBuilt(const fs::path& built) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", ".lck"}) {
        fs::path file = built;
        file += suffix;
        fs::remove(file, ec);
    }
}

// Gives the whole file built at `built` its name `target`, never over a
// file another process made meanwhile, and makes the new name durable.
bool putInPlace(const fs::path& built, const fs::path& target, std::string& why) {
    fs::path journal = built;
    journal += "-wal";
    if (fs::exists(journal)) {
        why = "el archivo nuevo quedó con su diario sin aplicar";
        return false;
    }
    if (::link(built.c_str(), target.c_str()) != 0) {
        why = errno == EEXIST ? "otro proceso creó el archivo durante la carga" : std::strerror(errno);
        return false;
    }
    removeBuilt(built);
    if (const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// Reads standard input as the file's records, one a line (a CR LF line end
// taken as an LF) padded to the record's length; false, told, at the first
// line that cannot be a record, an empty one among them.
bool readRecords(const std::string& name, const Layout& layout, std::vector<std::string>& records) {
    std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::set<std::string> keys;
    std::size_t startAt = 0;
    for (int line = 1; startAt < input.size(); ++line) {
        std::size_t end = input.find('\n', startAt);
        if (end == std::string::npos) end = input.size();
        std::string text = input.substr(startAt, end - startAt);
        startAt = end + 1;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // Dump writes every record whole: an empty line is none (a stray
        // line end an editor left), never a record of blanks.
        if (text.empty()) {
            complain("línea " + std::to_string(line) + ": vacía");
            return false;
        }
        std::string why;
        std::optional<std::string> record = lineRecord(text, why);
        if (!record) {
            complain("línea " + std::to_string(line) + ": " + why);
            return false;
        }
        text = std::move(*record);
        if (static_cast<int>(text.size()) > layout.recordLength) {
            complain("línea " + std::to_string(line) + ": " + std::to_string(text.size()) + " bytes, el registro de " +
                     name + " tiene " + std::to_string(layout.recordLength));
            return false;
        }
        text.resize(static_cast<std::size_t>(layout.recordLength), ' ');
        if (!keys.insert(std::string(layout.keyOf(text, 0))).second) {
            complain("línea " + std::to_string(line) + ": clave primaria repetida");
            return false;
        }
        records.push_back(std::move(text));
    }
    return true;
}

// Where a load writes the file and how.
struct LoadPlace {
    fs::path target;
    bool made = false;      // the file is not there yet: the load makes it
    bool shared = false;    // a table of the shared database, filled in one unit
    bool building = false;  // built under a name of its own, then put in place
};

// Looks where the file lives. On a server or in the shared database a
// missing table is made in the load's one transaction (openToFill); a file
// of its own is built under its own name, and what killed loads left beside
// it goes first.
LoadPlace loadPlace(const ToolState& state, const CatalogueEntry& entry, const std::string& name) {
    LoadPlace place;
    bool onServer = false;
    {
        IndexedFile probe(state.context(), name);
        state.place(probe);
        place.made = probe.open(OpenMode::ReadOnly).status == Status::NotPresent;
        place.target = probe.path();
        onServer = isServerLocation(probe.location());
    }
    std::string unused;
    const auto cataloguePath = catalogueFilePath(state.context(), entry, unused);
    place.shared = !onServer && !entry.scratch && cataloguePath && *cataloguePath == place.target;
    if (!onServer && !place.shared && !place.target.empty()) removeLeftovers(place.target);
    place.building = place.made && !onServer && !place.shared && !place.target.empty();
    return place;
}

// Empties the open file and writes the records in one bulk scope; what went
// wrong, or nothing. A failed fill leaves the scope abandoned.
std::string fillFile(IndexedFile& file, const std::string& name, const std::vector<std::string>& records) {
    BulkScope bulk(file, BulkScope::kWhole);
    if (!bulk.started().ok() || !file.removeAll().ok()) {
        const std::string status(file.statusCode());
        bulk.abandon();
        return name + ": no se pudo vaciar (" + status + ")";
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        file.setRecord(records[i]);
        if (!file.write().ok()) {
            const std::string status(file.statusCode());
            bulk.abandon();
            return "línea " + std::to_string(i + 1) + ": no se pudo grabar (" + status + ")";
        }
    }
    if (!bulk.finish().ok()) return name + ": no se pudo terminar la carga";
    return {};
}

// Commits the load's unit, closes the file and gives a file built under its
// own name the file's name.
int finishLoad(IndexedFile& file, std::optional<UnitOfWork>& unit, const LoadPlace& place, const std::string& name) {
    if (unit) {
        // Refused at the commit (a disk that filled as it wrote): the same
        // status a refused write gives.
        if (const FileOutcome committed = unit->commit(); !committed.ok()) {
            complain(name + ": no se pudo terminar la carga (" + std::string(committed.code()) +
                     "): " + unit->problem());
            return kExitFailed;
        }
    }
    if (!file.close().ok()) {
        complain(name + ": no se pudo terminar la carga");
        return kExitFailed;
    }
    if (place.building) {
        // Closed for good, its journal applied, before it takes its name.
        drainStorePool();
        std::string why;
        if (!putInPlace(file.path(), place.target, why)) {
            removeBuilt(file.path());
            complain(name + ": no se pudo terminar la carga: " + why);
            return kExitFailed;
        }
    }
    return kExitOk;
}

int load(const ToolState& state, const std::string& name) {
    const CatalogueEntry* entry = state.context().catalogue->find(name);
    if (!entry) {
        complain("archivo de datos desconocido: " + name);
        return kExitFailed;
    }
    if (refusedClosed(state.context(), FolderWork::Writes)) return kExitFailed;
    std::vector<std::string> records;
    if (!readRecords(name, entry->layout, records)) return kExitFailed;

    IndexedFile file(state.context(), name);
    state.place(file);
    // A file this load makes is removed again when the load fails, so that
    // a refused load leaves no empty file where there was none.
    const LoadPlace place = loadPlace(state, *entry, name);
    if (place.building) file.setPath(buildingPath(place.target));
    std::optional<UnitOfWork> unit;
    if (place.shared) unit.emplace(state.context());
    if (!file.openToFill().ok()) {
        complain(name + ": no se pudo abrir ni crear (" + std::string(file.statusCode()) + ")");
        return kExitFailed;
    }
    if (const std::string why = fillFile(file, name, records); !why.empty()) {
        if (unit) unit->rollback();
        else if (place.made) (void)file.discard();  // the load's failure is told below
        complain(why);
        return kExitFailed;
    }
    return finishLoad(file, unit, place, name);
}

Command loadCommand() {
    auto name = std::make_shared<std::string>();
    return {"load",
            "Reemplaza los registros del archivo NAME (su tabla en DATA/OSTREL.DB, o en el servidor de datos) "
            "con los de la entrada estándar",
            {{"NAME", "Nombre del archivo", name.get(), true}},
            [name](const ToolState& state) { return load(state, *name); }};
}

const bool loadRegistered = registerCommand(loadCommand);

}  // namespace
}  // namespace tools::data
