// A handle on one shared named item: a fixed run of bytes that every program
// declaring the same name sees.
//
// The handle does not own the bytes; the station's items::Registry does, for the
// whole run, so a handle stays valid as long as its registry lives. Every write
// is clipped to the item: nothing is ever written past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform::items {

// Text items start as blanks; binary items (a 4-byte integer such as
// AMBIENTE-TRABAJO) start as zero bytes.
enum class ItemKind { Text, Binary };

// An item's declaration: name and length live once (in records/), every user binds it.
struct ItemDecl {
    std::string_view name;
    std::size_t length = 0;
    ItemKind kind = ItemKind::Text;
};

namespace detail {
struct ItemStorage;
}

class Item {
public:
    // An unbound handle (a program's member before its first call binds it);
    // using it throws std::logic_error.
    Item() = default;
    bool isBound() const { return storage_ != nullptr; }

    std::string_view name() const;
    std::size_t size() const;
    char* data();
    const char* data() const;
    std::span<char> bytes() { return {data(), size()}; }
    std::string_view view() const { return {data(), size()}; }

    // The whole content, and a part of it (clipped to the item).
    std::string text() const { return std::string(view()); }
    std::string read(std::size_t offset, std::size_t length) const;

    // The whole item := text, blank-padded on the right or cut.
    void set(std::string_view text);
    // Bytes from `offset` on := text, as far as the item reaches; the rest stays.
    void write(std::size_t offset, std::string_view text);
    // The field [offset, offset + length) := text, blank-padded or cut, clipped to the item.
    void setField(std::size_t offset, std::size_t length, std::string_view text);

    // A little-endian 32-bit integer at `offset` (binary items); the bytes must lie
    // inside the item (std::out_of_range otherwise).
    std::int32_t int32(std::size_t offset = 0) const;
    void setInt32(std::int32_t value, std::size_t offset = 0);

    bool operator==(const Item& other) const { return storage_ == other.storage_; }

private:
    friend class Registry;
    explicit Item(detail::ItemStorage* storage) : storage_(storage) {}
    detail::ItemStorage& storage() const;

    detail::ItemStorage* storage_ = nullptr;
};

}  // namespace platform::items
