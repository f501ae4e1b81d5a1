// The schema the station's login works in, as its search_path gives it: the
// station names its tables without a schema, reads the data files where
// search_path finds them and makes its own tables in the first schema of
// it. A search_path that names no schema there is, or one that puts another
// schema before the data files' (an owner's ALTER ROLE … SET search_path),
// would have the station told the database has no data files, or make its
// tables apart from them; each is refused at start naming the search_path
// and the command that undoes it. For the start-up check only.
#pragma once

#include <optional>
#include <string>

#include "platform/data/pg_connection.h"

namespace platform::data {

// nullopt when the login's first schema is the one its data files are found
// in (or there are none yet); otherwise the reason, opened by `where`.
// `failed` holds the answer when the question failed (then "" is returned).
std::optional<std::string> searchPathRefusal(PgConnection& conn, const std::string& where, PgResult& failed);

}  // namespace platform::data
