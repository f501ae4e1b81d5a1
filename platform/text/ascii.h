// Letter case and blanks of names and blank-padded texts (form, program,
// control and program-file names, record fields): plain ASCII, so bytes above
// 0x7F are left as they are.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

char upperAscii(char c);
std::string upperAscii(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);
// Without its trailing blanks.
std::string_view trimRight(std::string_view text);
// Without its trailing blanks and NULs: the padding of a text held in an
// item, whose unused bytes may be either.
std::string_view trimRightPadding(std::string_view text);
// Nothing but blanks (or nothing at all): an empty field.
bool isBlank(std::string_view text);
// A blank or a tab: what separates words on a script line or a command line.
bool isBlankOrTab(char c);

}  // namespace platform::text
