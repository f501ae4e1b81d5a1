// The records' catalogue for the data layer: every data file of records/files.h
// with the length, keys and keeping its layout declares. app/, tools/ and
// tests hand it to the data layer through platform::data::DataContext.
#pragma once

#include <memory>

#include "platform/data/catalogue.h"

namespace records {

// Built once; every caller shares the same catalogue.
std::shared_ptr<const platform::data::Catalogue> dataCatalogue();

}  // namespace records
