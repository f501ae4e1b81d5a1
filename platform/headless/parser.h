// Reading a headless station script: UTF-8 text in, a checked Script out.
//
// Every line is converted to Windows-1252 first (a character outside it is an
// error), then split into the verb and its arguments, and each argument is
// checked (names, numbers, rows, keys, colours, clock settings). The first
// bad line stops the parse with a ParseError naming the line.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/headless/script.h"

namespace platform::script {

class ParseError : public std::runtime_error {
public:
    ParseError(int line, const std::string& what);
    int line() const { return line_; }

private:
    int line_;
};

// Throws ParseError: "line N: expected …, found …".
Script parseScript(std::string_view utf8);

// The TEXT rules on a rest of line already in Windows-1252: bare text is
// trimmed of blanks, "quoted" text is taken exactly; then \n becomes CR LF and
// \\ a backslash (any other backslash stays as written).
std::string textArgument(std::string_view rest);

}  // namespace platform::script
