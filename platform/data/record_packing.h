// How the embedded engine keeps a record's bytes: packed into runs.
//
// Records are fixed-length and mostly blanks and zeros (a product of
// 5,134 bytes carries about 150 of its own), so each record is stored with
// its runs of one byte folded: a control byte below 0x80 is followed by
// that many plus one bytes as they are; one from 0x80 up repeats the next
// byte (control - 0x80 + 3) times. A record that packs no smaller is stored
// whole, and so is every record written before records were packed: a
// stored value of the file's record length is the record itself, a shorter
// one is packed, and either comes back as the same bytes.
#pragma once

#include <string>
#include <string_view>

namespace platform::data {

// The bytes to store for `record`: `packed` when that is shorter, else the
// record itself.
std::string_view packRecord(std::string_view record, std::string& packed);

// The record `stored` holds, into `record`; false when `stored` is neither
// a whole record of `length` bytes nor a packed one that unfolds to exactly
// that many.
bool unpackRecord(std::string_view stored, int length, std::string& record);

}  // namespace platform::data
