// The closed mark inside a working folder's shared database: a row of its
// meta table naming the server its data moved to (password masked). Every
// write transaction on that database looks for it first, under the write
// turn, so that a station still running on the folder when it was closed
// writes nothing more there (closed_folder.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace platform::data {

// The mark's name in the meta table.
inline constexpr std::string_view kClosedMarkName = "closed";

// The statement that reads the mark, as the store's statement cache keeps it.
inline constexpr const char* kClosedMarkQuery = "SELECT value FROM meta WHERE name='closed'";

// Marks (with `shownServer`) or unmarks the shared database `database`, in a
// transaction of its own synced in full. "" when done, or when there is no
// database to mark; otherwise the Spanish reason.
std::string markDatabaseClosed(const std::filesystem::path& database, std::string_view shownServer);
std::string unmarkDatabaseClosed(const std::filesystem::path& database);

// The server the database's mark names; nullopt when it is not marked (or
// cannot be read: the marker file beside it still tells).
std::optional<std::string> databaseClosedMark(const std::filesystem::path& database);

}  // namespace platform::data
