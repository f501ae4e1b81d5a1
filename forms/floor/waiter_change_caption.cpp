/*
 * Lays the code and the words of the name into fixed slots, marks line breaks inside them, then
 * joins the slots. Breaks can only be placed once all slots are filled, because each depends on
 * the next slot. For code "007" and name "JUAN PEREZ" the result is 007, JUAN and PEREZ on three
 * lines.
 */
#include "forms/floor/waiter_change_caption.h"

#include <array>

#include "forms/floor/caption_width.h"
#include "platform/text/fit.h"

namespace forms::floor {
namespace {

constexpr std::size_t kSlots = 6;
constexpr std::size_t kFilledSlots = 5;  // slot 6 is never filled
constexpr std::size_t kSlotWidth = 20;
constexpr std::size_t kLastBreakPosition = 19;  // 1-based position of the latest blank that breaks
constexpr std::size_t kNameWidth = 30;

using Slot = std::string;

Slot blankSlot() { return Slot(kSlotWidth, ' '); }

void put(Slot& slot, std::string_view text) {
    const std::string_view shown = platform::text::cut(text, kSlotWidth);
    slot.replace(0, shown.size(), shown);
}

}  // namespace

std::string waiterChangeCaption(std::string_view code, std::string_view name, bool showCode) {
    std::array<Slot, kSlots> slots;
    slots.fill(blankSlot());
    std::size_t next = 0;
    if (showCode) put(slots[next++], code);

    // Split at each single blank over the 30 characters of the name, padding included.
    const std::string padded = platform::text::fit(name, kNameWidth);
    std::size_t pos = 0;
    // Words left over when slot 5 is filled are dropped; showing the code leaves room for one word
    // fewer.
    while (pos < padded.size() && next < kFilledSlots) {
        std::size_t end = padded.find(' ', pos);
        if (end == std::string::npos) end = padded.size();
        put(slots[next++], std::string_view(padded).substr(pos, end - pos));
        pos = end + 1;
    }

    for (std::size_t j = 0; j < kFilledSlots; ++j) {
        // Slot 6 stays blank, so j + 1 is valid for slot 5 and that slot gets no break.
        if (platform::text::isBlank(slots[j]) || platform::text::isBlank(slots[j + 1])) continue;
        const std::size_t blank = slots[j].find(' ');
        // The break takes two characters: a blank at position 19 puts the line feed at 20, the
        // slot's last, and a later one would push it outside.
        if (blank == Slot::npos || blank + 1 > kLastBreakPosition) continue;
        slots[j][blank] = '\r';
        slots[j][blank + 1] = '\n';
    }

    std::string caption;
    // The break has replaced the first blank, so this cut keeps it; a slot without blanks is taken
    // whole.
    for (std::size_t j = 0; j < kFilledSlots; ++j) caption += platform::text::cut(slots[j], slots[j].find(' '));
    if (caption.size() > kCaptionWidth) caption.resize(kCaptionWidth);
    return caption;
}

}  // namespace forms::floor
