// Drawing a button face: bevel, picture, caption lines.
#include "platform/qt/face_button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>

#include <QStylePainter>
#include <algorithm>

namespace platform::qt {

FaceButton::FaceButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

void FaceButton::setFace(const QString& caption, const QPixmap& picture) {
    caption_ = caption;
    picture_ = picture;
    setAccessibleName(caption);
    update();
}

void FaceButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect area = rect().adjusted(3, 3, -3, -3);
    if (isDown()) area.translate(1, 1);
    if (!picture_.isNull()) {
        const QSize size = picture_.size().boundedTo(area.size());
        QRect place(QPoint(0, 0), size);
        if (caption_.isEmpty()) {
            place.moveCenter(area.center());
        } else {
            place.moveTop(area.top());
            place.moveLeft(area.left() + (area.width() - size.width()) / 2);
            area.setTop(place.bottom() + 1);
        }
        painter.drawPixmap(place, picture_);
    }
    if (caption_.isEmpty()) return;
    // A caption that does not fit its button whole (a word wider than the
    // button, more lines than its height holds) is drawn in a smaller size
    // of its font: this machine's fonts may run wider than the ones it was
    // designed with, and a cut caption tells the user nothing.
    constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont font = painter.font();
    const bool inPixels = font.pointSizeF() <= 0;  // a font sized in pixels has no point size
    const qreal smallest = inPixels ? 7.0 : 5.0, step = inPixels ? 1.0 : 0.25;
    qreal size = inPixels ? font.pixelSize() : font.pointSizeF();
    while (size > smallest) {
        const QRect needed = QFontMetrics(font).boundingRect(area, kFlags, caption_);
        if (needed.width() <= area.width() && needed.height() <= area.height()) break;
        size = std::max(smallest, size - step);
        if (inPixels) font.setPixelSize(static_cast<int>(size));
        else font.setPointSizeF(size);
    }
    painter.setFont(font);
    style()->drawItemText(&painter, area, kFlags, palette(), isEnabled(), caption_, QPalette::ButtonText);
}

}  // namespace platform::qt
