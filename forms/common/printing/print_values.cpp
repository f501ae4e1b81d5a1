#include "forms/common/printing/print_values.h"

#include <algorithm>

namespace forms::common {

ValueTable::ValueTable(int entries, int width)
    : entries_(entries),
      width_(width),
      bytes_(static_cast<std::size_t>(entries) * width, ' '),
      literal_(static_cast<std::size_t>(entries), false) {}

void ValueTable::clear() {
    std::fill(bytes_.begin(), bytes_.end(), ' ');
    std::fill(literal_.begin(), literal_.end(), false);
}

void ValueTable::set(int n, std::string_view text) {
    if (!inside(n)) return;
    const auto at = static_cast<std::size_t>(n - 1) * width_;
    const auto length = std::min(text.size(), static_cast<std::size_t>(width_));
    std::copy_n(text.begin(), length, bytes_.begin() + static_cast<std::ptrdiff_t>(at));
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at + length), width_ - length, ' ');
    literal_[static_cast<std::size_t>(n - 1)] = false;
}

void ValueTable::setLiteral(int n, std::string_view text) {
    if (!inside(n)) return;
    std::string clean(text);
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    set(n, clean);
    literal_[static_cast<std::size_t>(n - 1)] = true;
}

void ValueTable::setAcross(int n, std::string_view text) {
    for (int entry = n; inside(entry) && !text.empty(); ++entry) {
        set(entry, text.substr(0, static_cast<std::size_t>(width_)));
        text.remove_prefix(std::min(text.size(), static_cast<std::size_t>(width_)));
    }
}

std::string ValueTable::read(int n, int length) const {
    std::string out(static_cast<std::size_t>(std::max(length, 0)), ' ');
    if (n < 1 || n > entries_) return out;
    const auto at = static_cast<std::size_t>(n - 1) * width_;
    const auto available = bytes_.size() - at;
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at), std::min(out.size(), available), out.begin());
    return out;
}

bool ValueTable::literalAt(int n, int position) const {
    const int entry = n + position / width_;
    return inside(n) && inside(entry) && literal_[static_cast<std::size_t>(entry - 1)];
}

}  // namespace forms::common
