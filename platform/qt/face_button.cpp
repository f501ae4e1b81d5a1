// Drawing a button face: bevel, picture, caption lines.
#include "platform/qt/face_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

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
    if (!caption_.isEmpty())
        style()->drawItemText(&painter, area, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), caption_,
                              QPalette::ButtonText);
}

}  // namespace platform::qt
