// The groups page; see group_page.h.
#include "forms/order/group_page.h"

#include <array>

#include "forms/common/record_access.h"
#include "platform/values/decimal.h"
#include "platform/values/field.h"
#include "records/grupos.h"
#include "records/record.h"

namespace forms::order {

namespace {

constexpr std::size_t kWords = 5;
constexpr std::size_t kWordLength = 20;
constexpr std::size_t kBreakAfter = 18;
constexpr std::size_t kCaptionLength = 50;

}  // namespace

std::string buttonCaption(std::string_view text, std::size_t length) {
    text = text.substr(0, length);
    // The extra slot is never filled, so the look at words[i + 1] below stays in bounds for the
    // fifth word and finds it empty.
    std::array<std::string, kWords + 1> words;
    std::size_t w = 0, at = 0;
    // Using <= lets a trailing blank, or an empty text, yield one last empty word; text past the
    // fifth word is dropped.
    while (w < kWords && at <= text.size()) {
        const std::size_t blank = text.find(' ', at);
        const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
        // Characters past the twentieth are lost, not carried into the next word.
        words[w++] = std::string(text.substr(at, std::min(end - at, kWordLength)));
        if (blank == std::string_view::npos) break;
        at = blank + 1;
    }
    std::string caption;
    for (std::size_t i = 0; i < kWords; ++i) {
        caption += words[i];
        // An empty word suppresses the break on both sides: "AB  CD" splits into "AB", "" and "CD"
        // and joins as "ABCD".
        if (!words[i].empty() && !words[i + 1].empty() && words[i].size() <= kBreakAfter) caption += "\r\n";
    }
    // Line breaks count towards the limit: three words of 18 make 18+2+18+2+18 = 58, so the third
    // keeps 10 characters.
    return caption.substr(0, kCaptionLength);
}

std::vector<GroupButton> groupPage(const platform::data::DataContext& data, std::string_view deskCode) {
    using records::Grupos;
    std::vector<GroupButton> page;
    // A missing file has no groups; one that fails to open or read throws ReadFailed.
    common::OpenFile file(data, Grupos::file);
    if (!file.ok()) return page;
    const auto desk = platform::values::readNumeric(deskCode, {0, false});
    common::KeyOrder<Grupos> order(file.file(), "0000000000");
    // The limit counts accepted groups, so skipped records use up no button and the walk goes on
    // past them.
    while (page.size() < static_cast<std::size_t>(kGridButtons)) {
        const auto* group = order.next();
        if (!group) break;
        const auto groupDesk = group->number(Grupos::desk);
        if (group->digit(Grupos::status) == 1 || group->digit(Grupos::hidden) == 1) continue;
        if (!platform::values::isZero(groupDesk) && groupDesk != desk) continue;
        // The button takes its own copies of the texts, because the file and its key walk end with
        // this call.
        page.push_back({std::string(group->text(Grupos::groupCode)),
                        buttonCaption(group->text(Grupos::groupName), Grupos::groupName.length),
                        group->digit(Grupos::stayFlag), std::string(group->text(Grupos::picture))});
    }
    return page;
}

}  // namespace forms::order
