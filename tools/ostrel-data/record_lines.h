// A record as one line of text, both ways: what "dump" writes and "load"
// reads. A record stays on its line whatever it holds (a kitchen ticket in
// print holds the ticket's CR LF line ends): a backslash is written "\\", a
// CR "\r" and an LF "\n"; every other byte as it is stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools::data {

std::string recordLine(std::string_view record);

// The record a line holds (without its line end); nullopt, with `why` set,
// when a backslash starts no escape this writes or a raw CR is in it.
std::optional<std::string> lineRecord(std::string_view line, std::string& why);

}  // namespace tools::data
