// Where a station's data files live: "" for the embedded engine (one file
// per data file under the working folder's DATA), or a PostgreSQL location
// ("postgresql://user@server:5432/restaurant") for stations on several
// computers. The location comes from the operator (--data, OSTREL_DATA),
// never from data; its password never reaches a log line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::data {

// The environment variable that names the location when no option does.
inline constexpr const char* kDataLocationVariable = "OSTREL_DATA";

// "postgresql://…" or "postgres://…".
bool isServerLocation(std::string_view location);

// The option when given, else OSTREL_DATA, else "" (embedded).
std::string chooseDataLocation(const std::optional<std::string>& option);

// Nothing when `location` is usable; else a Spanish reason.
std::optional<std::string> checkDataLocation(std::string_view location);

// `text` with the location's password (and any "password=…" or
// "user:secret@" it holds) replaced by "***", for log lines and messages.
std::string maskSecrets(std::string_view text, std::string_view location);
// The location itself, password masked.
std::string shownLocation(std::string_view location);

}  // namespace platform::data
