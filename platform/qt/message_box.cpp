// The system's message box styles on QMessageBox.
#include "platform/qt/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include "platform/forms/message.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {
namespace {

using namespace platform::forms;

// The keypad's buttons are 67 by 55; a box's buttons are at least that tall
// and keep the width of Qt's own (80).
constexpr int kAnswerButtonWidth = 80;
constexpr int kAnswerButtonHeight = 55;

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
        case 16: return QMessageBox::Critical;
        case 32: return QMessageBox::Question;
        case 48: return QMessageBox::Warning;
        case 64: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

QString buttonText(int answer) {
    switch (answer) {
        case kAnswerYes: return QStringLiteral("Sí");
        case kAnswerNo: return QStringLiteral("No");
        case kAnswerCancel: return QStringLiteral("Cancelar");
        default: return QStringLiteral("Aceptar");
    }
}

}  // namespace

QPushButton* addAnswerButton(QMessageBox& box, const QString& caption) {
    QPushButton* button = box.addButton(caption, QMessageBox::ActionRole);
    button->setMinimumSize(kAnswerButtonWidth, kAnswerButtonHeight);
    return button;
}

std::unique_ptr<QMessageBox> makeMessageBox(const Message& message, QWidget* parent,
                                            std::function<void(int)> answered) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(iconOf(message.style));
    box->setWindowTitle(captionLines(message.title));
    box->setText(captionLines(message.text));
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    const int escape = message.escapeAnswer();
    for (int answer : message.buttons) {
        // Every button in the action role, so that Qt finds no Esc button of
        // its own: Esc answers only where the box has an Esc answer.
        QPushButton* button = addAnswerButton(*box, buttonText(answer));
        button->setObjectName(QStringLiteral("answer%1").arg(answer));
        if (answer == message.preselected) box->setDefaultButton(button);
        if (answer == escape) box->setEscapeButton(button);
        QObject::connect(button, &QAbstractButton::clicked, box.get(), [answered, answer] { answered(answer); });
    }
    return box;
}

}  // namespace platform::qt
