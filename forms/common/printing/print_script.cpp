/*
 * Collects the lines of a layout script and formats the values put into them. Every line goes
 * through add, which blanks control characters and brings it to one fixed width.
 */
#include "forms/common/printing/print_script.h"

#include "forms/common/printing/print_patterns.h"
#include "platform/text/fit.h"
#include "platform/values/mask.h"

namespace forms::common {
namespace {

std::string clean(std::string_view text) {
    std::string out(text);
    // The unsigned cast keeps accented bytes above 127 from counting as negative and being
    // blanked. Line breaks do become blanks, so a value cannot split its script line.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return out;
}

}  // namespace

void LayoutScript::add(std::string text) { lines_.push_back(platform::text::fit(clean(text), kScriptLine)); }

void LayoutScript::include(std::string_view definition) { add("<INCLUDE '" + std::string(definition) + "'>"); }

void LayoutScript::variable(std::string_view name, std::string_view value) {
    add("<VAR " + platform::text::fit(name, 30) + "='" + platform::text::fit(value, 250) + "'>");
}

void LayoutScript::print(std::string_view section) { add("<PRINT '" + std::string(section) + "'>"); }

std::string scriptAmount(platform::values::Decimal value) {
    // The sign is dropped before editing, so -12.50 and 12.50 give the same text.
    return platform::values::editPrint(platform::values::abs(value), "<<<,<<<,<<<,<><.<<");
}

std::string scriptNumber(platform::values::Decimal value) {
    return platform::values::editPrint(platform::values::abs(value), "<<<,<<<,<><.<<");
}

std::string scriptDate(std::string_view yyyymmdd) { return printedDate(yyyymmdd); }

}  // namespace forms::common
