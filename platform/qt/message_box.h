// A message box of the core drawn as a QMessageBox: the style's icon (16
// stop, 32 question, 48 exclamation, 64 information, 0 none), its buttons in
// Spanish with their answers (OK 1, Cancel 2, Yes 6, No 7), the preselected
// button on Enter, and Esc only where the box has an Esc answer. Its
// buttons are as tall as the on-screen keypad's, for a finger on a touch
// screen.
#pragma once

#include <functional>
#include <memory>

#include "platform/forms/message.h"

class QMessageBox;
class QPushButton;
class QString;
class QWidget;

namespace platform::qt {

// `answered` gets the answer of the button the user presses.
std::unique_ptr<QMessageBox> makeMessageBox(const platform::forms::Message& message, QWidget* parent,
                                            std::function<void(int)> answered);

// A button with `caption` added to `box` in the action role, sized for a finger.
QPushButton* addAnswerButton(QMessageBox& box, const QString& caption);

}  // namespace platform::qt
