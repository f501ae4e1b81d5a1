// The cells of a list row in one buffer.
#include "platform/forms/list_row.h"

#include <cstdint>
#include <cstring>

namespace platform::forms {
namespace {

constexpr std::size_t kOffset = sizeof(std::uint32_t);

}  // namespace

// The offsets start as zeros, so each cell begins empty; a negative count is taken as 0.
ListRow::ListRow(int columns, std::size_t capacity)
    : buffer_(static_cast<std::size_t>(columns > 0 ? columns : 0) * kOffset, '\0') {
    columns_ = columns > 0 ? columns : 0;
    if (capacity > 0) buffer_.reserve(buffer_.size() + capacity);
}

std::size_t ListRow::end(int column) const {
    // Column 0 ends at 0, which lets the first cell find its start as the others do.
    if (column <= 0) return 0;
    std::uint32_t at = 0;
    std::memcpy(&at, buffer_.data() + static_cast<std::size_t>(column - 1) * kOffset, kOffset);
    return at;
}

void ListRow::setEnd(int column, std::size_t at) {
    const auto value = static_cast<std::uint32_t>(at);
    std::memcpy(buffer_.data() + static_cast<std::size_t>(column - 1) * kOffset, &value, kOffset);
}

// The view points into buffer_, so a later setCell may leave it dangling.
std::string_view ListRow::cell(int column) const {
    if (column < 1 || column > columns_) return {};
    const std::size_t texts = static_cast<std::size_t>(columns_) * kOffset;
    const std::size_t begin = end(column - 1);
    return std::string_view(buffer_).substr(texts + begin, end(column) - begin);
}

void ListRow::setCell(int column, std::string_view text) {
    if (column < 1) return;
    if (column > columns_) {  // new empty cells: offsets equal to the texts' end
        const std::size_t textsEnd = end(columns_);
        const auto added = static_cast<std::size_t>(column - columns_);
        // Offsets count from the start of the texts, so those already stored stay right when the
        // insertion moves the texts along.
        buffer_.insert(static_cast<std::size_t>(columns_) * kOffset, added * kOffset, '\0');
        const int before = columns_;
        columns_ = column;
        for (int c = before + 1; c <= columns_; ++c) setEnd(c, textsEnd);
    }
    const std::size_t texts = static_cast<std::size_t>(columns_) * kOffset;
    const std::size_t begin = end(column - 1);
    const std::size_t oldLength = end(column) - begin;
    buffer_.replace(texts + begin, oldLength, text);
    // Later cells shift by the change in length: with "abc" and "de" ending at 3 and 5, setting
    // cell 1 to "x" stores 3 - 3 + 1 = 1 and 5 - 3 + 1 = 3.
    if (text.size() != oldLength)
        for (int c = column; c <= columns_; ++c) setEnd(c, end(c) - oldLength + text.size());
}

}  // namespace platform::forms
