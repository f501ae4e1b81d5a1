// What the station's own login may do on a server, asked before any form
// runs (server_check.h): every right a write needs, and no row-level
// security limiting the rows it reads and writes, so that a station that
// starts can write. Asked with the server's own answers
// (has_schema_privilege, has_table_privilege, has_sequence_privilege,
// has_function_privilege, row_security_active), never by trying a write. For the start-up check only.
#pragma once

#include <optional>
#include <string>

#include "platform/data/catalogue.h"
#include "platform/data/pg_connection.h"

namespace platform::data {

// Who asks, and where the station's objects are: both quoted as identifiers.
struct ServerLogin {
    std::string login;
    std::string schema;
};

// nullopt when `who` may make its scratch tables in the schema, write the
// units' ids (ostrel_units), call the server's lock functions a station
// takes its locks with, and read, write, rewrite and delete every data
// file of `files` on the server, no table of them limiting its rows by
// row-level security (not its owner's, not a login that bypasses it);
// otherwise the first right missing and the grant the server's owner must
// give, or the table and how to lift its row security, in Spanish, opened
// by `where`.
// `failed` holds the answer when a question failed (then "" is returned).
std::optional<std::string> writeRightsRefusal(PgConnection& conn, const ServerLogin& who, const std::string& where,
                                              const Catalogue& files, PgResult& failed);

}  // namespace platform::data
