// Letter case of names (form, program, control and program-file names) and
// the blanks that separate words: plain ASCII, so bytes above 0x7F are left as
// they are. Padding and trimming of fixed-width texts are in fit.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/fit.h"

namespace platform::text {

char upperAscii(char c);
std::string upperAscii(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);
// A blank or a tab: what separates words on a script line or a command line.
bool isBlankOrTab(char c);

}  // namespace platform::text
