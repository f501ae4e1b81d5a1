// ostrel-data read NAME KEY [--lock] and hold NAME KEY --seconds S: one keyed
// read through an update connection, as another station would do it: the
// folder's use held in common (folder_use.h), so no load or copy changes the
// file under it, and the read inside an operation, so that a record another
// station holds is the data layer's one failure value, never a status 00.
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/data/failure.h"
#include "platform/data/indexed_file.h"
#include "platform/operation/operation.h"
#include "tools/ostrel-data/tool.h"

namespace tools::data {
namespace {

using namespace platform::data;

struct ReadRequest {
    std::string name;
    std::string key;
    bool lock = false;
    double seconds = 0;
};

void printStatus(std::string_view code) {
    std::printf("%.*s\n", int(code.size()), code.data());
    std::fflush(stdout);
}

// Opens NAME for update and reads KEY; the exit status when it cannot start.
std::optional<int> readRecord(const ToolState& state, const ReadRequest& request, IndexedFile& file) {
    std::optional<std::string> key = paddedKey(request.key, file.layout().keys[0].length);
    if (!key) {
        complain("la clave \"" + request.key + "\" es más larga que la clave de " + request.name);
        return kExitUsage;
    }
    // A station's hold of the folder: a load waits for the record to be let go.
    const DataContext context = state.context();
    if (context.location.value_or("").empty() && refusedInUse(context.workdir, FolderWork::Reads)) return kExitFailed;
    file.setRecord("");
    std::copy(key->begin(), key->end(), file.area().begin() + file.layout().keys[0].offset);
    if (!file.open(OpenMode::Update).ok()) return std::nullopt;
    // The caller reports what the read answered.
    (void)file.read(0, request.lock ? LockMode::With : LockMode::Without);
    return std::nullopt;
}

// The read of `request` in an operation of its own; then `report` of what it
// answered. A failure that ended the operation (a record another station
// still held once its wait ran out) and a record held elsewhere are told by
// the layer's failure value: its status, and its text on standard error.
int inOperation(const ToolState& state, const ReadRequest& request,
                const std::function<int(IndexedFile&)>& report) {
    if (!state.context().catalogue->find(request.name)) {
        complain("archivo de datos desconocido: " + request.name);
        return kExitFailed;
    }
    IndexedFile file(state.context(), request.name);
    state.place(file);
    platform::operation::Scope operation;
    try {
        if (auto exit = readRecord(state, request, file)) return *exit;
    } catch (const platform::operation::Stopped& stop) {
        if (stop.failureStatus() != 0) printStatus(statusCode(platform::data::statusOfNumber(stop.failureStatus())));
        complain(stop.what());
        return kExitFailed;
    }
    if (file.last().status == Status::Locked) {
        printStatus(file.statusCode());
        complain(file.failure(FailureKind::Read).text());
        return kExitFailed;
    }
    return report(file);
}

int read(const ToolState& state, const ReadRequest& request) {
    return inOperation(state, request, [](IndexedFile& file) {
        std::string_view code = file.statusCode();
        printStatus(code);
        std::fwrite(file.record().data(), 1, file.record().size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        return (code == "00" || code == "02" || code == "23") ? kExitOk : kExitFailed;
    });
}

int hold(const ToolState& state, ReadRequest request) {
    request.lock = true;
    return inOperation(state, request, [&request](IndexedFile& file) {
        if (!file.last().ok() || !file.holdsLock()) {
            printStatus(file.last().ok() ? "99" : file.statusCode());
            return kExitFailed;
        }
        printStatus("held");
        std::this_thread::sleep_for(std::chrono::duration<double>(request.seconds));
        (void)file.close();
        return kExitOk;
    });
}

Command readCommand() {
    auto request = std::make_shared<ReadRequest>();
    return {"read",
            "Lee un registro por su clave primaria (modo actualización)",
            {{"NAME", "Nombre del archivo", &request->name, true},
             {"KEY", "Clave primaria", &request->key, true},
             {"--lock", "Leer con bloqueo", &request->lock}},
            [request](const ToolState& state) { return read(state, *request); }};
}

Command holdCommand() {
    auto request = std::make_shared<ReadRequest>();
    return {"hold",
            "Lee un registro con bloqueo y lo retiene S segundos",
            {{"NAME", "Nombre del archivo", &request->name, true},
             {"KEY", "Clave primaria", &request->key, true},
             {"--seconds", "Segundos", &request->seconds, true}},
            [request](const ToolState& state) { return hold(state, *request); }};
}

const bool readRegistered = registerCommand(readCommand) && registerCommand(holdCommand);

}  // namespace
}  // namespace tools::data
