// Where a setting of the station's sessions came from, as pg_settings names
// its source, and the owner's command that undoes it there. For the
// start-up check's refusals (server_writable.h, server_search_path.h).
#pragma once

#include <string>
#include <string_view>

namespace platform::data {

// The command that undoes `setting` set at `source` ("user": ALTER ROLE,
// "database user": ALTER ROLE … IN DATABASE, "database": ALTER DATABASE,
// "global": ALTER ROLE ALL) for `login` in `database` (both quoted as
// identifiers); empty for the server's configuration (postgresql.conf or
// ALTER SYSTEM) and its defaults.
std::string resetCommand(std::string_view setting, std::string_view source, const std::string& login,
                         const std::string& database);

}  // namespace platform::data
