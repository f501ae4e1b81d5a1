// The customer's screen of one table (see customer_display.h).
#include "app/customer_display.h"

#include "platform/data/indexed_file.h"
#include "platform/text/cp1252.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/record.h"

namespace app {

// Looks a table up by key in its data file and, only when the record is found, stores the code in
// the shared items, so a refusal leaves them as they were. The second function gives a copy of a
// module with another start form.
std::optional<std::string> prepareCustomerDisplay(StationServices& services, std::string_view table) {
    const std::string shown = "la mesa \"" + std::string(table) + "\"";
    // The command line took only codes that fit MESA-LECTURA in Windows-1252.
    const std::string code = platform::text::utf8ToCp1252(table).value_or(std::string());
    platform::data::IndexedFile tables(services.data(), records::Mesas::file);
    if (!tables.open(platform::data::OpenMode::ReadOnly).ok())
        return shown + ": no se puede leer el archivo de mesas (estado " + std::string(tables.statusCode()) + ")";
    records::RecordRef<records::Mesas> key(tables.area());
    key.clear();
    key.setKey(0, code);
    const auto found = tables.read(0);
    (void)tables.close();
    // Tested before the general failure, so an unknown table gets its own message instead of a
    // file status.
    if (found.invalidKey) return shown + " no existe en el archivo de mesas";
    if (!found.ok()) return shown + ": no se puede leer el archivo de mesas (estado " + std::string(found.code()) + ")";
    services.items().bind(records::items::kMesaLectura).set(code);
    return std::nullopt;
}

StationModule customerDisplayModule(const StationModule& module) {
    // The copy still refers to the caller's catalog and programs, which must outlive it.
    StationModule display = module;
    display.startForm = std::string(kCustomerDisplayForm);
    return display;
}

}  // namespace app
