// The list of every indexed data file: name, record length and keys.
//
// Taken from the layout headers (records/<file>.h), so each length and key
// exists once; the data layer's catalogue can be checked against it.
#pragma once

#include <span>
#include <string_view>

#include "records/layout.h"

namespace records {

struct FileInfo {
    std::string_view name;
    int length = 0;
    std::span<const KeyInfo> keys;  // primary first
};

template <class L>
constexpr FileInfo fileInfo() {
    return FileInfo{L::file, L::length, L::keys};
}

// Every data file, in name order.
std::span<const FileInfo> allFiles();

// nullptr when no data file has that name.
const FileInfo* findFile(std::string_view name);

}  // namespace records
