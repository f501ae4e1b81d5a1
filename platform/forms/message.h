// A message box as the runtime shows it: text, title, style, buttons, answer.
//
// Styles: 0 and 48 (exclamation) and 16 (stop) have OK; 36 and 292
// (question) have Yes and No, with Yes (36) or No (292) preselected; Enter
// answers the preselected button. Answers: OK 1, Cancel 2, Yes 6, No 7.
// Text and title are Windows-1252, shown without their trailing blanks.
// Programs show a box two ways: the form member ShowMessage, whose text and
// title are fields of 8192 characters, and the direct message entry, whose
// text is a field of 256 characters and title one of 60; what a program
// hands beyond a field's width is not part of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::forms {

class Form;

// Styles a program hands to ShowMessage or the direct entry.
inline constexpr int kStyleNone = 0;
inline constexpr int kStyleStop = 16;
inline constexpr int kStyleExclamation = 48;
inline constexpr int kStyleQuestionYes = 36;  // Yes preselected
inline constexpr int kStyleQuestionNo = 292;  // No preselected

inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

inline constexpr std::size_t kShowMessageWidth = 8192;  // ShowMessage: text and title
inline constexpr std::size_t kDirectMessageText = 256;  // direct entry: text
inline constexpr std::size_t kDirectMessageTitle = 60;  // direct entry: title

struct Message {
    std::string text;
    std::string title;
    int style = 0;
    std::vector<int> buttons;  // answers of its buttons, left to right
    int preselected = kAnswerOk;
    int answer = 0;         // 0 while it shows
    Form* owner = nullptr;  // the form of the procedure that showed it

    bool has(int button) const;
    // The answer Esc gives, 0 when Esc does nothing (Yes/No boxes).
    int escapeAnswer() const;
};

// The box for a style: buttons and preselection.
Message makeMessage(std::string_view text, std::string_view title, int style);

}  // namespace platform::forms
