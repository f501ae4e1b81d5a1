// The layout script (.COB) handed to the outside layout printer: lines of
// exactly 500 characters, an include line naming the layout definition,
// variable lines of fixed positions and print lines naming a section.
//
//   <VAR name(30)='value(250)'>  then blanks to 500
//
// Values are written as stored (a quote stays a quote: the layout printer
// reads fixed positions), except bytes below 32, written as blanks, so that no
// value can split its line and forge another. The receivables reports write
// scripts of the same format with their own definitions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/decimal.h"

namespace forms::common {

inline constexpr std::size_t kScriptLine = 500;

class LayoutScript {
public:
    void include(std::string_view definition);
    void variable(std::string_view name, std::string_view value);
    void print(std::string_view section);

    const std::vector<std::string>& lines() const { return lines_; }

private:
    void add(std::string text);
    std::vector<std::string> lines_;
};

// Value formats: an amount of 13 digits, 2 decimals ("<<<,<<<,<<<,<><.<<", 18,
// magnitude); a number of 11 digits, 2 decimals ("<<<,<<<,<><.<<", 14); a date
// YYYYMMDD as DD-MM-YYYY.
std::string scriptAmount(platform::values::Decimal value);
std::string scriptNumber(platform::values::Decimal value);
std::string scriptDate(std::string_view yyyymmdd);

}  // namespace forms::common
