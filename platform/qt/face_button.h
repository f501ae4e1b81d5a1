// A push button whose face shows a picture and a caption of several lines
// together: the picture centred above the caption, or alone in the middle
// when there is no caption. A missing picture draws nothing.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>

namespace platform::qt {

class FaceButton final : public QPushButton {
public:
    explicit FaceButton(QWidget* parent);
    void setFace(const QString& caption, const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QPixmap picture_;
};

}  // namespace platform::qt
