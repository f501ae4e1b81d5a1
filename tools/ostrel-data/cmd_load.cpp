// ostrel-data load NAME: replaces a data file with the records read from
// standard input, one per line. Every line is checked before the file is
// touched, and the file is emptied and filled in one transaction: a refused,
// failed or killed load leaves the file exactly as it was, and other
// stations read the old records until the new ones are all there.
#include <iostream>
#include <iterator>
#include <memory>
#include <set>

#include "platform/data/indexed_file.h"
#include "tools/ostrel-data/tool.h"

namespace tools::data {
namespace {

using namespace platform::data;

int load(const ToolState& state, const std::string& name) {
    const CatalogueEntry* entry = state.context().catalogue->find(name);
    if (!entry) {
        complain("archivo de datos desconocido: " + name);
        return kExitFailed;
    }
    std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::vector<std::string> records;
    std::set<std::string> keys;
    const Layout& layout = entry->layout;
    std::size_t startAt = 0;
    for (int line = 1; startAt < input.size(); ++line) {
        std::size_t end = input.find('\n', startAt);
        if (end == std::string::npos) end = input.size();
        std::string text = input.substr(startAt, end - startAt);
        startAt = end + 1;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.find('\r') != std::string::npos) {
            complain("línea " + std::to_string(line) + ": un registro con CR o LF no puede cargarse como línea");
            return kExitFailed;
        }
        if (static_cast<int>(text.size()) > layout.recordLength) {
            complain("línea " + std::to_string(line) + ": " + std::to_string(text.size()) + " bytes, el registro de " +
                     name + " tiene " + std::to_string(layout.recordLength));
            return kExitFailed;
        }
        text.resize(static_cast<std::size_t>(layout.recordLength), ' ');
        if (!keys.insert(std::string(layout.keyOf(text, 0))).second) {
            complain("línea " + std::to_string(line) + ": clave primaria repetida");
            return kExitFailed;
        }
        records.push_back(std::move(text));
    }

    IndexedFile file(state.context(), name);
    state.place(file);
    // A file this load makes is removed again when the load fails, so that
    // a refused load leaves no empty file where there was none.
    bool made = false;
    {
        IndexedFile probe(state.context(), name);
        state.place(probe);
        made = probe.open(OpenMode::ReadOnly).status == Status::NotPresent;
    }
    auto failed = [&](const std::string& why) {
        if (made) file.discard();
        complain(why);
        return kExitFailed;
    };
    if (!file.openCreatingMissing().ok()) {
        complain(name + ": no se pudo abrir ni crear (" + std::string(file.statusCode()) + ")");
        return kExitFailed;
    }
    BulkScope bulk(file, BulkScope::kWhole);
    if (!bulk.started().ok() || !file.removeAll().ok()) {
        const std::string status(file.statusCode());
        bulk.abandon();
        return failed(name + ": no se pudo vaciar (" + status + ")");
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        file.setRecord(records[i]);
        if (!file.write().ok()) {
            const std::string status(file.statusCode());
            bulk.abandon();
            return failed("línea " + std::to_string(i + 1) + ": no se pudo grabar (" + status + ")");
        }
    }
    if (!bulk.finish().ok()) return failed(name + ": no se pudo terminar la carga");
    if (!file.close().ok()) {
        complain(name + ": no se pudo terminar la carga");
        return kExitFailed;
    }
    return kExitOk;
}

Command loadCommand() {
    auto name = std::make_shared<std::string>();
    return {"load",
            "Reemplaza DATA/NAME.DAT con los registros de la entrada estándar",
            {{"NAME", "Nombre del archivo", name.get(), true}},
            [name](const ToolState& state) { return load(state, *name); }};
}

const bool registered = registerCommand(loadCommand);

}  // namespace
}  // namespace tools::data
