// What the shared-item headers of records/items/ have in common.
//
// Each header declares one family of shared named items: every item once, as an
// ItemDecl (name, length, text or binary) that programs hand to the station's
// items::Registry, and, for an item with inner structure, a layout struct read
// and written through RecordRef<L>/ConstRecordRef<L> over the item's bytes,
// declared as a file's layout is (records/layout.h), bytes without a meaning
// as named fillers.
// A record image (REG-EMP-PAR, REG-08-PAR ...) takes its record's layout and
// length directly. Item layouts have no keys and no status byte; `file` names
// the item in length errors.
#pragma once

#include <array>
#include <string_view>

#include "platform/items/item.h"
#include "platform/items/registry.h"
#include "records/layout.h"

namespace records::items {

using platform::items::ItemDecl;
using platform::items::ItemKind;

// Yes/no answers and flags, two characters.
inline constexpr std::string_view kYes = "SI";
inline constexpr std::string_view kNo = "NO";

// The key list of an item layout.
inline constexpr std::array<KeyInfo, 0> kNoKeys{};

// True, or a build error: an item layout has no keys, and its fields and
// fillers declare every byte of the item exactly once, as a file's do.
template <class L>
constexpr bool checkItemLayout() {
    static_assert(L::keys.empty());
    return checkBytes<L>();
}

// The registry's rule, checked at build time: names are capitals, digits and
// hyphens; lengths 1..10100; no name twice in a family.
constexpr bool validDecl(const ItemDecl& decl) {
    if (decl.name.empty() || decl.length < 1 || decl.length > platform::items::kMaxItemLength) return false;
    for (char c : decl.name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

template <std::size_t N>
constexpr bool validFamily(const std::array<ItemDecl, N>& family) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!validDecl(family[i])) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (family[j].name == family[i].name) return false;
    }
    return true;
}

}  // namespace records::items
