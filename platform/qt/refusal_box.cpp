// The start refusal's message box (see refusal_box.h).
#include "platform/qt/refusal_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <string>

#include "platform/log/log.h"
#include "platform/qt/application.h"
#include "platform/qt/message_box.h"

namespace platform::qt {

// Builds a critical message box around one reason text, logs that text and waits in exec() for the
// answer unless the platform is offscreen.
void showStartRefusal(std::string_view reason) {
    if (!ensureApplication()) return;
    QString text = QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QStringLiteral("Ostrel: la estación no puede iniciar"));
    box.setText(text);
    // Without this Qt guesses the format, and a reason containing tags could be drawn as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = addAnswerButton(box, QStringLiteral("Aceptar"));
    box.setDefaultButton(ok);
    // Escape and the window's close button then count as this answer.
    box.setEscapeButton(ok);
    platform::log::info("aviso en pantalla: " + text.toStdString());
    if (!offscreen()) box.exec();
}

}  // namespace platform::qt
