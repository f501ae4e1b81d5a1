// Whether stored numbers carry the sign their fields declare: an unsigned
// field is plain digits throughout; a signed field keeps its digits plain and
// its sign in the last byte's zone (0x4_ plus, 0x5_ minus), or a plain last
// digit where its writer stores it without sign (a counter: read as plus); a
// field never written (all blanks, or all zero bytes where a record is built
// from zero bytes) passes either way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"
#include "records/files.h"

namespace ostrel::testing {

// "FILE field@offset 'bytes'" for each numeric field of `record` whose bytes
// do not decode as its declared kind.
std::vector<std::string> misreadFields(const records::FileInfo& file, std::string_view record);

// The same over every record of every data file present in `data`.
std::vector<std::string> misreadFieldsInFolder(const platform::data::DataContext& data);

}  // namespace ostrel::testing
