// The customer file as the customer data dialog uses it: the look-up by
// code, the national registry's name for a code not on file, and the store.
// CLIENTES is the station's shared file block; each operation opens it and
// closes it again, holding nothing between events.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/payment/customer_entry.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "platform/paths/paths.h"
#include "records/clientes.h"
#include "records/record.h"

namespace forms::payment {

// The customer whose code is `key`; nothing when it is not on file (or the
// file could not be read: the file layer logs why).
std::optional<records::Record<records::Clientes>> findCustomer(platform::data::IndexedFile& clientes,
                                                               std::string_view key);

// The registry's name (50 characters) for `key`, read from "\CLIENTES.DAT" at
// the drive root; nothing when the registry lacks the code, is missing or
// cannot be read (logged).
std::optional<std::string> registryName(const platform::data::DataContext& data,
                                        const platform::data::StationPaths& paths, std::string_view key);

// How a store ended. A rewrite starts from the record read under lock and
// changes only the captured fields; a write of a code stored meanwhile by
// another station is refused and overwrites nothing. A failure of the file
// ends the operation in the data layer: it is no outcome of the store.
enum class StoreOutcome { Stored, RewriteRefused, WriteRefused };

// Stores the boxes as the customer `boxes.code`: rewritten when `onFile`,
// written as a new customer (every uncaptured byte blank) otherwise. A missing
// file is made empty first. `told`: what the operator is told when it was
// not stored (UTF-8): the refusal in the form's words.
StoreOutcome storeCustomer(platform::data::IndexedFile& clientes, bool onFile, const CustomerBoxes& boxes,
                           std::string& told);

}  // namespace forms::payment
