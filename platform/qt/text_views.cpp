// Static texts and text boxes.
#include "platform/qt/text_views.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/qt/qt_text.h"

namespace platform::qt {
namespace {

using platform::forms::Border;
using platform::forms::Control;

// Wraps a QLabel and a QLineEdit as the views of static texts and text boxes. The constructors
// apply what the control's definition fixes, such as alignment and border; sync() then brings over
// the changing state, the shared part through syncCommon and the text from the control. Text flows
// here from the control to the widget, not back.
void applyBorder(QFrame& frame, Border border) {
    switch (border) {
        case Border::None: frame.setFrameStyle(QFrame::NoFrame); break;
        case Border::Single: frame.setFrameStyle(QFrame::Box | QFrame::Plain); break;
        case Border::Sunken: frame.setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    }
    frame.setLineWidth(1);
}

class StaticTextView final : public ControlView {
public:
    StaticTextView(const Control& control, QWidget* parent, InputSink* sink)
        : ControlView(control, sink), label_(new QLabel(parent)) {
        // Keeps a caption that contains tags from being taken for rich text.
        label_->setTextFormat(Qt::PlainText);
        label_->setWordWrap(true);
        label_->setFocusPolicy(Qt::NoFocus);
        const auto& def = control.def();
        label_->setAlignment(horizontalAlignment(def.align) | (def.verticalCenter ? Qt::AlignVCenter : Qt::AlignTop));
        applyBorder(*label_, def.border);
    }
    QWidget* widget() const override { return label_; }
    void sync() override {
        syncCommon(*label_, true);
        // The "&" needs no doubling here: a QLabel treats it as a mnemonic mark only when it has a
        // buddy.
        label_->setText(captionLines(control().shownCaption()));
    }

private:
    QLabel* label_;
};

class TextBoxView final : public ControlView {
public:
    TextBoxView(const Control& control, QWidget* parent, InputSink* sink)
        : ControlView(control, sink), edit_(new QLineEdit(parent)) {
        const auto& def = control.def();
        edit_->setFocusPolicy(Qt::NoFocus);
        // The context menu, drag and drop and input methods are further ways to change a line
        // edit's text, so they are switched off as well.
        edit_->setContextMenuPolicy(Qt::NoContextMenu);
        edit_->setDragEnabled(false);
        edit_->setAcceptDrops(false);
        edit_->setAttribute(Qt::WA_InputMethodEnabled, false);
        edit_->setAlignment(horizontalAlignment(def.align) | Qt::AlignVCenter);
        edit_->setFrame(def.border != Border::None);
    }
    QWidget* widget() const override { return edit_; }
    // Independent of the NoFocus policy above: that one governs Qt's own keyboard focus, this one
    // answers for the view.
    bool takesFocusOnPress() const override { return true; }
    void sync() override {
        syncCommon(*edit_, true);
        const QString shown = toQString(control().shownText());
        // setText() moves the cursor and drops the selection, so an unchanged text is left alone.
        // After a change the cursor goes behind the last character, position 3 for "ABC".
        if (edit_->text() != shown) {
            edit_->setText(shown);
            edit_->setCursorPosition(static_cast<int>(shown.size()));
        }
    }

private:
    QLineEdit* edit_;
};

}  // namespace

Qt::Alignment horizontalAlignment(platform::forms::Align align) {
    switch (align) {
        case platform::forms::Align::Center: return Qt::AlignHCenter;
        case platform::forms::Align::Right: return Qt::AlignRight;
        // Leaves the switch instead of returning, so a value outside the enumerators also ends up
        // left-aligned.
        case platform::forms::Align::Left: break;
    }
    return Qt::AlignLeft;
}

std::unique_ptr<ControlView> makeStaticTextView(const Control& control, QWidget* parent, InputSink* sink) {
    return std::make_unique<StaticTextView>(control, parent, sink);
}

std::unique_ptr<ControlView> makeTextBoxView(const Control& control, QWidget* parent, InputSink* sink) {
    return std::make_unique<TextBoxView>(control, parent, sink);
}

}  // namespace platform::qt
