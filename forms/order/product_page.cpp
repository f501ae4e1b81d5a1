// The grid's entry lists; see product_page.h.
#include "forms/order/product_page.h"

#include <algorithm>

#include "forms/common/record_access.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/contornos_as.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::order {

namespace {

using records::ConstRecordRef;
using records::Productos;

// Status digit 1 hides the product. An area list without digits bars nobody; one digit is enough
// to restrict it, so "13" refuses area '2' while blanks accept every area.
bool offered(const ConstRecordRef<Productos>& p, char area) {
    if (platform::values::digitOf(p.text(Productos::status).front()) == 1) return false;
    const std::string_view areas = p.text(Productos::allowedAreas);
    const bool restricted = std::any_of(areas.begin(), areas.end(), [](char c) { return c >= '0' && c <= '9'; });
    return !restricted || areas.find(area) != std::string_view::npos;
}

GridEntry entryOf(const ConstRecordRef<Productos>& p, const EntryFacts& facts) {
    GridEntry entry{std::string(p.text(Productos::productCode)), std::string(p.text(Productos::productName)),
                    std::string(p.text(Productos::picture))};
    if (facts.codeCaptions) {
        // Three characters of code, a space, 45 of name and a space make exactly 50; fit keeps
        // that width when a piece is shorter.
        entry.text = platform::text::fit(std::string(entry.code.substr(0, 3)) + " " +
                                             std::string(p.text(Productos::productName).substr(0, 45)) + " ",
                                         50);
        entry.picture = std::string(80, ' ');
    }
    return entry;
}

// The products of `group` added to `entries`, up to the limit.
void addGroup(platform::data::IndexedFile& file, std::string_view group, const EntryFacts& facts,
              std::vector<GridEntry>& entries) {
    // Padded to the field's length, because the comparison below is on the whole fixed-width text.
    const std::string groupKey = platform::text::fit(group, Productos::groupCode.length);
    // Code order starts with an empty key and walks the whole file; otherwise reading starts at
    // the group on key 2.
    common::KeyOrder<Productos> products(file, facts.codeOrder ? std::string_view{} : std::string_view(groupKey),
                                         facts.codeOrder ? 0 : 2);
    // Counts the entries already in the list, so the limit holds across all the groups sideDishes
    // adds.
    while (entries.size() < static_cast<std::size_t>(kGridEntries)) {
        const auto* p = products.next();
        if (!p) break;
        if (!offered(*p, facts.area)) continue;
        if (p->text(Productos::groupCode) != groupKey) {
            // In code order the groups are interleaved, so another group's product is only skipped
            // and the group filter still applies. On the group key a group's products are
            // contiguous, and the first offered product of another group ends the reading.
            if (facts.codeOrder) continue;
            break;
        }
        entries.push_back(entryOf(*p, facts));
    }
}

}  // namespace

std::vector<GridEntry> groupProducts(const platform::data::DataContext& data, std::string_view groupCode,
                                     const EntryFacts& facts) {
    std::vector<GridEntry> entries;
    common::OpenFile file(data, Productos::file);
    // A file that does not open gives an empty list; no error is reported to the caller from here.
    if (file.ok()) addGroup(file.file(), groupCode, facts, entries);
    return entries;
}

std::vector<GridEntry> sideDishes(const platform::data::DataContext& data, std::string_view productGroup,
                                  const EntryFacts& facts) {
    using records::ContornosAs;
    std::vector<GridEntry> entries;
    common::OpenFile assignments(data, ContornosAs::file);
    common::OpenFile products(data, Productos::file);
    if (!assignments.ok() || !products.ok()) return entries;
    const std::string group = platform::text::fit(productGroup, ContornosAs::productGroup.length);
    common::KeyOrder<ContornosAs> rows(assignments.file(), group);
    while (const auto* row = rows.next()) {
        // Rows come in key order, so the first row of another product group ends the assignments.
        if (row->text(ContornosAs::productGroup) != group) break;
        addGroup(products.file(), row->text(ContornosAs::sideDishGroup), facts, entries);
        // addGroup would add nothing more to a full list; stopping here saves a pointless read for
        // each remaining group.
        if (entries.size() >= static_cast<std::size_t>(kGridEntries)) break;
    }
    return entries;
}

// Rounds up: 20 entries give 39 / 20 = 1 page and 21 give 40 / 20 = 2. No entries would give 0,
// raised to 1.
int pagesOf(std::size_t entries) { return std::max<int>(1, static_cast<int>((entries + 19) / 20)); }

}  // namespace forms::order
