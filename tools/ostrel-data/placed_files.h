// The data files the stations keep outside DATA\, where their Windows path
// maps (the national registry "\CLIENTES.DAT" at the drive root), copied by
// "ostrel-data copy" to where the stations of the target find them, record
// by record with the order of every key's duplicates kept, as the files of
// DATA\ are.
#pragma once

#include <functional>
#include <string>

#include "platform/data/data_context.h"

namespace tools::data {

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

}  // namespace tools::data
