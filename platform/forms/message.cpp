// Message-box styles: buttons, preselection and the Esc answer.
#include "platform/forms/message.h"

#include <algorithm>

#include "platform/text/ascii.h"

namespace platform::forms {

bool Message::has(int button) const { return std::find(buttons.begin(), buttons.end(), button) != buttons.end(); }

int Message::escapeAnswer() const {
    // Cancel wins wherever it stands; a box with OK alone answers 1 to Esc.
    if (has(kAnswerCancel)) return kAnswerCancel;
    if (buttons.size() == 1) return buttons.front();
    return 0;
}

Message makeMessage(std::string_view text, std::string_view title, int style) {
    Message m;
    m.text = platform::text::trimRightPadding(text);
    m.title = platform::text::trimRightPadding(title);
    m.style = style;
    // The low three bits choose the buttons: 36 & 7 is 4, Yes and No; 48 & 7 is 0, OK alone.
    switch (style & 0x7) {
        case 1: m.buttons = {kAnswerOk, kAnswerCancel}; break;
        case 3: m.buttons = {kAnswerYes, kAnswerNo, kAnswerCancel}; break;
        case 4: m.buttons = {kAnswerYes, kAnswerNo}; break;
        default: m.buttons = {kAnswerOk}; break;
    }
    // 292 & 0x300 is 0x100, so place 1, which is No.
    const std::size_t preselectedPlace = (style & 0x300) >> 8;  // first, second or third button
    // A place past the last button falls back to the last; buttons is never empty here, so size()
    // - 1 cannot wrap.
    m.preselected = m.buttons[std::min(preselectedPlace, m.buttons.size() - 1)];
    return m;
}

}  // namespace platform::forms
