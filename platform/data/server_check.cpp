// The start-up check of a server location against the catalogue.
#include "platform/data/server_check.h"

#include "platform/data/data_location.h"
#include "platform/data/pg_connection.h"
#include "platform/data/server_refusal.h"

namespace platform::data {

std::optional<std::string> checkServer(const std::string& location, const Catalogue* files) {
    if (!isServerLocation(location)) return std::nullopt;
    std::string error;
    auto conn = PgConnection::connect(location, error);
    if (!conn) return error;
    if (!files) return std::nullopt;
    const std::string where = shownLocation(location);
    // libpq's words after an opening of the station's own, as a failed
    // connection's are: the station shows a Spanish reason, the words go to the log.
    const auto failedQuery = [&](const PgResult& result) {
        std::string words = result.message();
        while (!words.empty() && (words.back() == '\n' || words.back() == ' ')) words.pop_back();
        return maskSecrets(std::string(kQueryFailedOpening) + where + ": " + words, location);
    };
    PgResult made = conn->run("SELECT to_regclass('ostrel_files') IS NOT NULL", {});
    if (!made.ok()) return failedQuery(made);
    if (made.integer(0, 0) == 0)
        return where +
               ": la base de datos no tiene los archivos de datos de Ostrel (se crean con \"ostrel-data copy\")";
    PgResult rows = conn->run("SELECT name, record_length::text||'|'||keys FROM ostrel_files", {});
    if (!rows.ok()) return failedQuery(rows);
    for (int i = 0; i < rows.rows(); ++i) {
        const std::string name(rows.bytes(i, 0));
        const CatalogueEntry* entry = files->find(name);
        if (!entry) continue;  // a scratch file or a name given at run time
        const std::string expected = std::to_string(entry->layout.recordLength) + "|" + entry->layout.describeKeys();
        const std::string stored(rows.bytes(i, 1));
        if (stored != expected)
            return where + ": la tabla " + name + " tiene registros de " + stored.substr(0, stored.find('|')) +
                   " bytes con claves " + stored.substr(stored.find('|') + 1) + ", se esperaban " +
                   std::to_string(entry->layout.recordLength) + " bytes con claves " + entry->layout.describeKeys();
    }
    return std::nullopt;
}

}  // namespace platform::data
