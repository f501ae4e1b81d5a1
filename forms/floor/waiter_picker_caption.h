// The caption of a waiter button on the waiter picker: up to five lines of
// at most 20 characters, joined by CR LF. With the company's code switch on,
// line 1 is the 3-digit code and the name's words fill lines 2 to 5;
// otherwise the words fill lines 1 to 5. A word is a run of non-blank
// characters (so two blanks between words still give one word per line), cut
// to its first 20 characters; words beyond the last line are dropped, and the
// caption is cut after 50 characters.
//
// The waiter-change form splits names by another rule
// (waiter_change_caption.h); the two are kept apart on purpose.
#pragma once

#include <string>
#include <string_view>

namespace forms::floor {

// `code` is the 3-digit waiter code, `name` the 30-character name as stored.
std::string waiterPickerCaption(std::string_view code, std::string_view name, bool showCode);

}  // namespace forms::floor
