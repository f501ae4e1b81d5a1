// Converting a working folder of the older layout, where each shared data
// file was a database of its own ("DATA/<NAME>.DAT"), to the shared database
// of today ("DATA/OSTREL.DB"), all or nothing.
//
// Every file's records are copied (keys and the order of every key's
// duplicates kept) into a new database beside the old files; only once it
// is complete and on disk does it take its name, in one rename. An
// interrupted conversion (killed, a full disk, an unreadable file) leaves the
// old files as they were and no database under the name. After the rename
// the old files move to "DATA/FORMATO-ANTERIOR/"; a conversion run again
// finishes a move that was cut short. Scratch files and files named at run
// time keep their own databases.
#pragma once

#include <functional>
#include <string>

#include "platform/data/data_context.h"
#include "platform/data/data_copy.h"

namespace platform::data {

// `progress` hears one line per file converted. Refused (nothing changed)
// when the folder has no file of the older layout and no shared database.
CopyReport convertToSharedDatabase(const DataContext& context,
                                   const std::function<void(const std::string&)>& progress = {});

}  // namespace platform::data
