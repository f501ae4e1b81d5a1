// The caption of a waiter button on the waiter-change form, built in six
// word slots of 20 characters (slot 6 only marks that nothing follows slot
// 5). With the company's code switch on, slot 1 holds the 3-digit code and
// the name goes into slots 2 to 5; otherwise into slots 1 to 5.
//
// The name is split at every single blank: two blanks in a row, a leading
// blank and the padding all give empty words, each taking a slot. A slot is
// followed by a line break (CR LF in place of its first blank) only when it
// and the next slot both hold something and its first blank stands within
// its first 19 positions; the caption is each slot up to its first blank,
// joined with nothing between. So "JUAN  PEREZ" shows "JUANPEREZ", and a
// word of 19 or 20 characters runs straight into the next one.
//
// The waiter picker splits names by another rule (waiter_picker_caption.h).
#pragma once

#include <string>
#include <string_view>

namespace forms::floor {

std::string waiterChangeCaption(std::string_view code, std::string_view name, bool showCode);

}  // namespace forms::floor
