// Byte helpers shared by every record type (see record.h).
#include "records/record.h"

namespace records::detail {

void setBlankPadded(std::span<char> field, std::string_view text) {
    // With a 3-byte field, "7" copies one byte and leaves two to blank; "12345" copies "123" and
    // leaves none.
    const std::size_t n = std::min(field.size(), text.size());
    std::copy_n(text.begin(), n, field.begin());
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), ' ');
}

// RecordWriter::assign calls this before copying, so a refused image leaves the record unchanged.
void wrongLength(std::string_view file, std::size_t expected, std::size_t given) {
    throw std::invalid_argument("record of " + std::string(file) + " has " + std::to_string(expected) +
                                " bytes, given " + std::to_string(given));
}

}  // namespace records::detail
