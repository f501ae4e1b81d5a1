// The list of every indexed data file: name, record length, keys, fields and
// fillers, and how the file is kept.
//
// Taken from the layout headers (records/<file>.h), so each length and key
// exists once; records/data_catalogue.h hands it to the data layer.
#pragma once

#include <span>
#include <string_view>

#include "records/layout.h"

namespace records {

struct FileInfo {
    std::string_view name;
    int length = 0;
    std::span<const KeyInfo> keys;  // primary first
    std::span<const FieldInfo> fields;
    std::span<const FieldInfo> fillers;
    bool scratch = false;  // one copy per station, named after it
    bool counter = false;  // reads through update connections take the record's lock
    // The field naming the cash desk whose Z closing holds the record
    // (length 0: none); a layout names it `closedDesk`.
    int closedDeskOffset = 0;
    int closedDeskLength = 0;
};

// A layout says `static constexpr bool scratch = true;` or `counter = true;`
// to be kept so; a shared file of plain records says nothing.
template <class L>
constexpr bool isScratch() {
    if constexpr (requires { L::scratch; }) return L::scratch;
    return false;
}

template <class L>
constexpr bool isCounter() {
    if constexpr (requires { L::counter; }) return L::counter;
    return false;
}

template <class L>
constexpr FileInfo fileInfo() {
    FileInfo info{L::file, L::length, L::keys, L::fields, fillersOf<L>, isScratch<L>(), isCounter<L>()};
    if constexpr (requires { L::closedDesk; }) {
        info.closedDeskOffset = L::closedDesk.offset;
        info.closedDeskLength = L::closedDesk.length;
    }
    return info;
}

// Every data file, in name order.
std::span<const FileInfo> allFiles();

// nullptr when no data file has that name.
const FileInfo* findFile(std::string_view name);

}  // namespace records
