// ostrel-data dump NAME [--key N]: every record whole, one per line, in the
// order of key N, each written as record_lines.h says (what load reads).
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/indexed_file.h"
#include "tools/ostrel-data/record_lines.h"
#include "tools/ostrel-data/tool.h"

namespace tools::data {
namespace {

using namespace platform::data;

// Prints a data file's records to standard output by opening it read-only, starting at the chosen
// key and reading on until the end or an exception. The name and key are checked against the
// catalogue first, so a wrong argument is told before the file is opened.
int dump(const ToolState& state, const std::string& name, int key) {
    const CatalogueEntry* entry = state.context().catalogue->find(name);
    if (!entry) {
        complain("archivo de datos desconocido: " + name);
        return kExitFailed;
    }
    // Keys count from 0: with two keys, 0 and 1 pass and 2 ends with kExitUsage.
    if (key < 0 || key >= static_cast<int>(entry->layout.keys.size())) {
        complain(name + " no tiene la clave " + std::to_string(key));
        return kExitUsage;
    }
    IndexedFile file(state.context(), name);
    state.place(file);
    FileOutcome opened = file.open(OpenMode::ReadOnly);
    if (opened.status == Status::NotPresent) {
        complain(name + ": el archivo no existe");
        return kExitFailed;
    }
    if (!opened.ok()) {
        complain(name + ": no se pudo abrir (" + std::string(opened.code()) + ")");
        return kExitFailed;
    }
    int exit = kExitOk;
    FileOutcome started = file.start(key, 0);
    if (started.exception) exit = kExitFailed;  // the layer logged why (standard error)
    // A start that is not ok but raised no exception prints no records and leaves the status at
    // kExitOk.
    if (started.ok()) {
        for (;;) {
            FileOutcome next = file.readNext();
            // The end of the file keeps the status as it is; an exception makes it a failure,
            // though the records already printed stay in the output.
            if (next.atEnd || next.exception) {
                if (next.exception) exit = kExitFailed;
                break;
            }
            const std::string record = recordLine(file.record());
            // Written by length, so a zero byte in the line would not cut it short.
            std::fwrite(record.data(), 1, record.size(), stdout);
            std::fputc('\n', stdout);
        }
    }
    file.close();
    return exit;
}

Command dumpCommand() {
    auto name = std::make_shared<std::string>();
    auto key = std::make_shared<int>(0);
    return {"dump",
            "Muestra cada registro, uno por línea; en él, \\ se escribe \\\\, un CR \\r y un LF \\n",
            {{"NAME", "Nombre del archivo", name.get(), true}, {"--key", "Clave del orden (0 = primaria)", key.get()}},
            [name, key](const ToolState& state) { return dump(state, *name, *key); }};
}

const bool dumpRegistered = registerCommand(dumpCommand);

}  // namespace
}  // namespace tools::data
