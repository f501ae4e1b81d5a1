// A document's reference; see document_ref.h.
#include "records/document_ref.h"

#include <algorithm>

namespace records {
namespace {

// Cuts a desk code and a number out of text by position, with the bounds test in one helper
// because substr throws when the start lies past the end.
std::string_view part(std::string_view text, std::size_t from, std::size_t length) {
    return from < text.size() ? text.substr(from, length) : std::string_view();
}

// Empty text passes too, which is why parse tests the length first.
bool digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

DocumentRef DocumentRef::fromStored(std::string_view stored) {
    return {part(stored, 0, deskLength), part(stored, deskLength, numberLength)};
}

std::optional<DocumentRef> DocumentRef::parse(std::string_view text) {
    if (text.size() != length || !digits(text)) return std::nullopt;
    return fromStored(text);
}

// "00012345" gives "45"; a seven-character number gives one character. The view points into this
// object's number_ and must not outlive it.
std::string_view DocumentRef::lastTwo() const { return part(number(), numberLength - 2, 2); }

}  // namespace records
