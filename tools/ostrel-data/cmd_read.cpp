// ostrel-data read NAME KEY [--lock] and hold NAME KEY --seconds S: one keyed
// read through an update connection, as another station would do it.
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/data/indexed_file.h"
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

// Opens NAME for update and reads KEY; the exit status when it cannot start.
std::optional<int> readRecord(const ToolState& state, const ReadRequest& request, IndexedFile& file) {
    std::optional<std::string> key = paddedKey(request.key, file.layout().keys[0].length);
    if (!key) {
        complain("la clave \"" + request.key + "\" es más larga que la clave de " + request.name);
        return kExitUsage;
    }
    (void)state;
    file.setRecord("");
    std::copy(key->begin(), key->end(), file.area().begin() + file.layout().keys[0].offset);
    if (!file.open(OpenMode::Update).ok()) return std::nullopt;
    // The caller reports what the read answered.
    (void)file.read(0, request.lock ? LockMode::With : LockMode::Without);
    return std::nullopt;
}

int read(const ToolState& state, const ReadRequest& request) {
    if (!state.context().catalogue->find(request.name)) {
        complain("archivo de datos desconocido: " + request.name);
        return kExitFailed;
    }
    IndexedFile file(state.context(), request.name);
    state.place(file);
    if (auto exit = readRecord(state, request, file)) return *exit;
    std::string_view code = file.statusCode();
    std::printf("%.*s\n", int(code.size()), code.data());
    std::fwrite(file.record().data(), 1, file.record().size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return (code == "00" || code == "02" || code == "23" || code == "99") ? kExitOk : kExitFailed;
}

int hold(const ToolState& state, ReadRequest request) {
    if (!state.context().catalogue->find(request.name)) {
        complain("archivo de datos desconocido: " + request.name);
        return kExitFailed;
    }
    request.lock = true;
    IndexedFile file(state.context(), request.name);
    state.place(file);
    if (auto exit = readRecord(state, request, file)) return *exit;
    if (!file.last().ok() || !file.holdsLock()) {
        std::string_view code = file.last().ok() ? "99" : file.statusCode();
        std::printf("%.*s\n", int(code.size()), code.data());
        std::fflush(stdout);
        return kExitFailed;
    }
    std::printf("held\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::duration<double>(request.seconds));
    (void)file.close();
    return kExitOk;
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
