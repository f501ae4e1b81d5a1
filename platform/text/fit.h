// Fixed-width texts: the one set of blank padding, cutting and trimming
// helpers for fields, keys, shared items and lines. Byte texts, so they serve
// Windows-1252 and ASCII alike; the pad character is always a blank.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::text {

// The first `width` bytes of `text`, or all of it when shorter.
std::string_view cut(std::string_view text, std::size_t width);

// `text` blank-padded on the right to `width`; a longer text is kept whole.
std::string padRight(std::string_view text, std::size_t width);

// Exactly `width` bytes: `text` cut when longer, blank-padded when shorter.
std::string fit(std::string_view text, std::size_t width);

// Without its trailing blanks.
std::string_view trimRight(std::string_view text);

// Without its trailing blanks and NULs: the padding of a text held in an
// item, whose unused bytes may be either.
std::string_view trimRightPadding(std::string_view text);

// `field` holds `value` and nothing but blanks after it (a blank-padded code
// or tag compared whole).
bool holdsPadded(std::string_view field, std::string_view value);

// Nothing but blanks (or nothing at all): an empty field.
bool isBlank(std::string_view text);

}  // namespace platform::text
