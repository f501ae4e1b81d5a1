// The data files the stations keep outside DATA\, where their Windows path
// maps (the national registry "\CLIENTES.DAT" at the drive root), copied by
// "ostrel-data copy" to where the stations of the target find them, record
// by record with the order of every key's duplicates kept, as the files of
// DATA\ are.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"

namespace tools::data {

// Whether the data file `name` is one the stations keep outside DATA\ (its
// server table is filled from there).
bool isPlacedFile(std::string_view name);

struct PlacedCopy {
    bool ok = false;
    std::string error;  // Spanish, when !ok
    int files = 0;
    long records = 0;
};

// The first placed file of `to` that holds records, as a refusal ("" when
// none does).
std::string placedTargetHoldingRecords(const platform::data::DataContext& to);

// Copies every placed file of `from` that exists; a target file is emptied
// before its records come in. `progress` hears one line per file.
PlacedCopy copyPlacedFiles(const platform::data::DataContext& from, const platform::data::DataContext& to,
                           const std::function<void(const std::string&)>& progress);

// After a copy: the first placed file of `to` that does not hold exactly
// the records of `from`'s, as the reason ("" when all match).
std::string checkPlacedFiles(const platform::data::DataContext& from, const platform::data::DataContext& to);

}  // namespace tools::data
