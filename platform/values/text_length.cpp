// Significant length and command-line joining (see text_length.h).
#include "platform/values/text_length.h"

#include <algorithm>

namespace platform::values {
namespace {

// Reads past the end count as blank, so callers may scan a fixed width over a shorter text without
// indexing outside it.
bool blankAt(std::string_view text, std::size_t i) { return i >= text.size() || text[i] == ' '; }

}  // namespace

int countNonBlank(std::string_view text, std::size_t width) {
    int count = 0;
    for (std::size_t i = 0; i < width; ++i)
        if (!blankAt(text, i)) ++count;
    return count;
}

// With "A  B" the positions 0, 2 and 3 count and position 1 does not, which gives 3: a run of
// inner blanks costs all but its last one.
int countPairs(std::string_view text, std::size_t width) {
    int count = 0;
    for (std::size_t i = 0; i < width; ++i) {
        // The character behind the width must not be looked at, even when the text goes on there.
        const bool last = i + 1 == width;
        if (!blankAt(text, i) || (!last && !blankAt(text, i + 1))) ++count;
    }
    return count;
}

void storeLength(std::span<char> item, int length) {
    unsigned value = length < 0 ? 0u : static_cast<unsigned>(length);
    // Fills from the right, so 7 becomes "007" in three places and 120 becomes "20" in two.
    for (std::size_t i = item.size(); i-- > 0;) {
        item[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

void writeAtPosition(std::span<char> area, std::size_t position, std::string_view text) {
    // Also keeps the subtraction of the start from the size from wrapping around.
    if (position == 0 || position > area.size()) return;
    const std::size_t from = position - 1;
    std::copy_n(text.begin(), std::min(text.size(), area.size() - from),
                area.begin() + static_cast<std::ptrdiff_t>(from));
}

CommandLine::CommandLine(std::size_t width) : buffer_(width, ' ') {}

int CommandLine::addMeasured(std::string_view configured) {
    // Because inner blanks lower the count, the cut can lose the end of the text: "A  B" measures
    // 3 and is placed as "A  ".
    const int length = tamanoComando(configured);
    // The measure never passes the text's own size: positions past it are blanks.
    place(configured.substr(0, static_cast<std::size_t>(length)));
    return length;
}

void CommandLine::addWhole(std::string_view part) { place(part); }

void CommandLine::place(std::string_view part) {
    if (!first_) ++next_;  // the blank between two parts
    first_ = false;
    // Once the position has passed the width, the unsigned difference below would wrap, so nothing
    // is copied.
    if (next_ < buffer_.size()) {
        const std::size_t n = std::min(part.size(), buffer_.size() - next_);
        std::copy_n(part.begin(), n, buffer_.begin() + static_cast<std::ptrdiff_t>(next_));
    }
    // Advances by the full size even when characters were dropped, so later parts stay outside
    // too.
    next_ += part.size();
}

}  // namespace platform::values
