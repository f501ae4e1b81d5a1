// Command buttons, option buttons and check boxes.
#include "platform/qt/button_views.h"

#include <QCheckBox>
#include <QRadioButton>

#include "platform/qt/face_button.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {
namespace {

using platform::forms::Control;
using platform::forms::Driver;

// Pairs one FaceButton with its control: clicks go out through post(), and what the face shows
// comes back in through sync(). The widget belongs to the Qt parent it is built with; the view
// keeps a plain pointer and never deletes it.
class CommandButtonView final : public ControlView {
public:
    CommandButtonView(const Control& control, QWidget* parent, InputSink* sink)
        : ControlView(control, sink), button_(new FaceButton(parent)) {
        // The name and index are copied into the posted action, which therefore needs neither this
        // view nor its control when the sink runs it later.
        QObject::connect(button_, &QPushButton::clicked, button_,
                         [this, name = name(), index = index()] { post([=](Driver& d) { d.click(name, index); }); });
    }
    QWidget* widget() const override { return button_; }
    void sync() override {
        syncCommon(*button_, true);
        const auto& c = control();
        // sync() can run often, so the picture is loaded again only when its path changes. Both
        // members start empty, so a control with no picture file never reaches loadPicture.
        if (c.pictureFile() != picturePath_) {
            picturePath_ = c.pictureFile();
            picture_ = loadPicture(picturePath_);
        }
        button_->setFace(captionLines(c.shownCaption()), picture_);
    }

private:
    FaceButton* button_;
    std::string picturePath_;
    QPixmap picture_;
};

// Option buttons and check boxes: Qt's own toggling is undone by the next
// sync, the value shown is the core's.
template <class Box>
class ValueView final : public ControlView {
public:
    ValueView(const Control& control, QWidget* parent, InputSink* sink)
        : ControlView(control, sink), box_(new Box(parent)) {
        // A click must not move the Qt focus by itself; FormWindow::syncFocus sets it from the
        // core's focused control.
        box_->setFocusPolicy(Qt::NoFocus);
        // Qt makes sibling radio buttons exclusive by default and then refuses to uncheck the
        // checked one, so setChecked(false) with the core's value would have no effect.
        if constexpr (std::is_same_v<Box, QRadioButton>) box_->setAutoExclusive(false);
        QObject::connect(box_, &QAbstractButton::clicked, box_, [this, name = name(), index = index()] {
            // Qt has already toggled the box when clicked arrives. With the core's value off, a
            // click checks the box, this line unchecks it, and the sync after the core has handled
            // the click shows the result. setChecked does not emit clicked, so the handler is not
            // entered again.
            box_->setChecked(this->control().value());
            post([=](Driver& d) { d.click(name, index); });
        });
    }
    QWidget* widget() const override { return box_; }
    void sync() override {
        syncCommon(*box_, true);
        box_->setText(captionForMnemonicWidget(control().shownCaption()));
        box_->setChecked(this->control().value());
    }

private:
    Box* box_;
};

}  // namespace

std::unique_ptr<ControlView> makeCommandButtonView(const Control& control, QWidget* parent, InputSink* sink) {
    return std::make_unique<CommandButtonView>(control, parent, sink);
}

std::unique_ptr<ControlView> makeOptionView(const Control& control, QWidget* parent, InputSink* sink) {
    return std::make_unique<ValueView<QRadioButton>>(control, parent, sink);
}

std::unique_ptr<ControlView> makeCheckBoxView(const Control& control, QWidget* parent, InputSink* sink) {
    return std::make_unique<ValueView<QCheckBox>>(control, parent, sink);
}

}  // namespace platform::qt
