// Letter case and blanks of names (form, program, control and program-file
// names): plain ASCII, so bytes above 0x7F are left as they are.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

std::string upperAscii(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);
// Without its trailing blanks.
std::string_view trimRight(std::string_view text);

}  // namespace platform::text
