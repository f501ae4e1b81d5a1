// A working folder's shared data files as a test damages them, bypassing the
// data layer: on the embedded engine they are tables of DATA/OSTREL.DB.
#pragma once

#include <filesystem>
#include <string>

namespace ostrel::testing {

std::filesystem::path sharedDatabase(const std::filesystem::path& workdir);

// Runs `sql` on the folder's shared database, where "rec" stands for the
// table of data file `name`.
bool sharedSql(const std::filesystem::path& workdir, const std::string& name, std::string sql);

// The file gone from the folder, as if it had never been made.
bool removeDataFile(const std::filesystem::path& workdir, const std::string& name);

// The folder holds the file (made, empty or not).
bool dataFileExists(const std::filesystem::path& workdir, const std::string& name);

// The file no store of ours (its table's format unknown): opens answer Damaged.
bool damageDataFile(const std::filesystem::path& workdir, const std::string& name);

}  // namespace ostrel::testing
