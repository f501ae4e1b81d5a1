// The customer look-up's two listings over CLIENTES, in customer-code order:
// the opening list (the first customers up to the desk's limit, counted in
// three digits so that 999 + 1 gives 0 and the list goes on) and the search
// (every customer whose 50-character name contains the search text, byte for
// byte, status "1" left out, no row limit). A read failing in the middle ends
// a list with the rows read (the file layer logs it).
#pragma once

#include <functional>
#include <string_view>

#include "platform/data/indexed_file.h"

namespace forms::payment {

inline constexpr std::size_t kSearchWidth = 50;

// L: the position before the first pair of blanks in the first 50 characters
// of `searchText` (blank-padded), at least 1.
int searchLength(std::string_view searchText);

struct CustomerRow {
    std::string_view code;       // 12 characters
    std::string_view name;       // 50
    std::string_view telephone;  // 80
};
using RowSink = std::function<void(const CustomerRow&)>;

void listOpening(platform::data::IndexedFile& clientes, int limit, const RowSink& add);
void listSearch(platform::data::IndexedFile& clientes, std::string_view searchText, const RowSink& add);

}  // namespace forms::payment
