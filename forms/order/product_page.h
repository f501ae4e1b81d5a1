// The entry lists of the order screen's button grid: the products of a group
// (by name, or the whole file in code order when the company asks) and the
// side dishes of a product group (the products of each side-dish group that
// CONTORNOS-AS assigns to it, in the order of the side-dish groups' codes).
// Deactivated products and products barred from the table's area are left
// out; at most 100 entries, 20 to a page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"

namespace forms::order {

inline constexpr int kGridEntries = 100;

struct GridEntry {
    std::string code;     // 20 characters
    std::string text;     // 50 characters: the caption text
    std::string picture;  // 80 characters, blank for none
};

struct EntryFacts {
    bool codeOrder = false;     // the whole product file in code order
    bool codeCaptions = false;  // captions begin with the code, no pictures
    char area = '0';            // AMBIENTE-SELECCIONADO
};

std::vector<GridEntry> groupProducts(const platform::data::DataContext& data, std::string_view groupCode,
                                     const EntryFacts& facts);
std::vector<GridEntry> sideDishes(const platform::data::DataContext& data, std::string_view productGroup,
                                  const EntryFacts& facts);

// The number of 20-entry pages `entries` fill (at least 1).
int pagesOf(std::size_t entries);

}  // namespace forms::order
