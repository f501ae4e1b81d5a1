/*
 * Builds a button caption in two passes, first collecting lines up to a fixed number and then
 * joining the ones that are not blank.
 */
#include "forms/floor/waiter_picker_caption.h"

#include <vector>

#include "forms/floor/caption_width.h"
#include "platform/text/ascii.h"
#include "platform/text/fit.h"

namespace forms::floor {
namespace {

constexpr std::size_t kLines = 5;
constexpr std::size_t kLineWidth = 20;
constexpr std::size_t kNameWidth = 30;

}  // namespace

std::string waiterPickerCaption(std::string_view code, std::string_view name, bool showCode) {
    std::vector<std::string> lines;
    if (showCode) lines.emplace_back(code);
    name = platform::text::cut(name, kNameWidth);
    std::size_t i = 0;
    while (lines.size() < kLines) {
        while (i < name.size() && name[i] == ' ') ++i;
        if (i >= name.size()) break;
        std::size_t end = i;
        while (end < name.size() && name[end] != ' ') ++end;
        lines.emplace_back(name.substr(i, std::min(end - i, kLineWidth)));
        // Goes on after the whole word, not after the part kept: a 25-letter word gives one line
        // of 20 and its last 5 letters are dropped.
        i = end;
    }
    std::string caption;
    for (const std::string& line : lines) {
        // A blank code still uses up one of the five lines but adds no empty row to the caption.
        if (platform::text::isBlank(line)) continue;
        if (!caption.empty()) caption += "\r\n";
        caption += line;
    }
    if (caption.size() > kCaptionWidth) caption.resize(kCaptionWidth);
    return caption;
}

}  // namespace forms::floor
