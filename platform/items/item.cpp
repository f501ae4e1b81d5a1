// Item handle operations (see item.h).
#include "platform/items/item.h"

#include <algorithm>
#include <stdexcept>

#include "platform/items/registry.h"

namespace platform::items {

// Reads and writes the bytes behind a bound handle. Access goes through storage(), which throws on
// an unbound handle before the pointer is used. Text operations clip to the item's size without
// reporting it, while the integer ones throw when their four bytes do not fit.
detail::ItemStorage& Item::storage() const {
    if (!storage_) throw std::logic_error("uso de un item sin ligar");
    return *storage_;
}

std::string_view Item::name() const { return storage().name; }
std::size_t Item::size() const { return storage().bytes.size(); }
char* Item::data() { return storage().bytes.data(); }
const char* Item::data() const { return storage().bytes.data(); }

std::string Item::read(std::size_t offset, std::size_t length) const {
    // substr clips a long length itself but throws when the offset lies past the end, so that case
    // returns empty here.
    if (offset >= size()) return {};
    return std::string(view().substr(offset, length));
}

void Item::set(std::string_view text) { setField(0, size(), text); }

void Item::write(std::size_t offset, std::string_view text) {
    if (offset >= size()) return;
    const std::size_t n = std::min(text.size(), size() - offset);
    std::copy_n(text.begin(), n, data() + offset);
}

void Item::setField(std::size_t offset, std::size_t length, std::string_view text) {
    if (offset >= size()) return;
    // In a 10-byte item, offset 6 and length 8 give a span of 4; the text "AB" then fills two
    // bytes and blanks the other two.
    const std::size_t span = std::min(length, size() - offset);
    const std::size_t n = std::min(text.size(), span);
    std::copy_n(text.begin(), n, data() + offset);
    std::fill_n(data() + offset + n, span - n, ' ');
}

namespace {
void checkInt32(const Item& item, std::size_t offset) {
    // Testing the offset first keeps the unsigned subtraction from wrapping to a huge value.
    if (offset > item.size() || item.size() - offset < 4)
        throw std::out_of_range("entero de 4 bytes fuera del item " + std::string(item.name()));
}
}  // namespace

std::int32_t Item::int32(std::size_t offset) const {
    checkInt32(*this, offset);
    std::uint32_t v = 0;
    // Runs from the highest byte down, so bytes 01 02 00 00 give 513. The unsigned char cast stops
    // bytes from 0x80 up from sign-extending into the higher bits.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(data()[offset + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(v);
}

void Item::setInt32(std::int32_t value, std::size_t offset) {
    checkInt32(*this, offset);
    auto v = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i, v >>= 8) data()[offset + i] = static_cast<char>(v & 0xFF);
}

}  // namespace platform::items
