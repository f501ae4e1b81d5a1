// Images, frames, group windows and the calendar.
#include "platform/qt/panel_views.h"

#include <QCalendarWidget>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>

#include "platform/qt/pictures.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {
namespace {

using platform::forms::Border;
using platform::forms::Control;
using platform::forms::Driver;

class ImageView final : public ControlView {
public:
    ImageView(const Control& control, QWidget* parent, InputSink* sink)
        : ControlView(control, sink), label_(new QLabel(parent)) {
        // The picture is stretched to the label's size, without keeping its proportions.
        label_->setScaledContents(true);
        label_->setFocusPolicy(Qt::NoFocus);
        label_->setFrameStyle(control.def().border == Border::None ? QFrame::NoFrame : QFrame::Box | QFrame::Plain);
    }
    QWidget* widget() const override { return label_; }
    void sync() override {
        syncCommon(*label_, false);  // an image is never opaque: what it lacks shows the form
        const std::string& path = control().pictureFile();
        // Syncs come for any change of the control, so the file is loaded only when the path
        // differs from the last one. The path is stored before loading: a picture that fails to
        // load is not tried again until the path changes.
        if (path == shownPath_) return;
        shownPath_ = path;
        const QPixmap picture = loadPicture(path);
        // A picture that could not be loaded clears the label, so the one from the former path
        // does not stay on show.
        if (picture.isNull()) label_->clear();
        else label_->setPixmap(picture);
    }

private:
    QLabel* label_;
    std::string shownPath_;
};

class FrameView final : public ControlView {
public:
    FrameView(const Control& control, QWidget* parent, InputSink* sink)
        : ControlView(control, sink), box_(new QGroupBox(parent)) {
        box_->setFocusPolicy(Qt::NoFocus);
    }
    QWidget* widget() const override { return box_; }
    // The group box is offered as the parent for the views of the controls inside the frame, so
    // their positions are relative to it and they are hidden or disabled with it.
    QWidget* childArea() const override { return box_; }
    void sync() override {
        syncCommon(*box_, true);
        // The title is a single line, so a line break in the caption becomes a space.
        box_->setTitle(captionForMnemonicWidget(control().shownCaption()).replace(QChar('\n'), QChar(' ')));
    }

private:
    QGroupBox* box_;
};

// Works as the frame does, as a parent for the controls inside it, but has no caption to sync; its
// border is fixed at construction from the definition.
class GroupWindowView final : public ControlView {
public:
    GroupWindowView(const Control& control, QWidget* parent, InputSink* sink)
        : ControlView(control, sink), panel_(new QFrame(parent)) {
        panel_->setFocusPolicy(Qt::NoFocus);
        panel_->setFrameStyle(control.def().border == Border::None ? QFrame::NoFrame : QFrame::Panel | QFrame::Sunken);
    }
    QWidget* widget() const override { return panel_; }
    QWidget* childArea() const override { return panel_; }
    void sync() override { syncCommon(*panel_, true); }

private:
    QFrame* panel_;
};

// The day the user clicks becomes the control's day, month and year, then
// the control's Click is raised, as on the month control the forms know.
class CalendarView final : public ControlView {
public:
    CalendarView(const Control& control, QWidget* parent, InputSink* sink)
        : ControlView(control, sink), calendar_(new QCalendarWidget(parent)) {
        calendar_->setFocusPolicy(Qt::NoFocus);
        calendar_->setGridVisible(true);
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // The system's calendar speaks Spanish and starts its weeks on Sunday.
        calendar_->setLocale(QLocale(QLocale::Spanish, QLocale::Venezuela));
        calendar_->setFirstDayOfWeek(Qt::Sunday);
        // The date is split into plain numbers, then syncDate() puts the calendar back on the
        // core's day, as Qt has already moved the selection. The new day shows when the core has
        // taken it and the control is synced again; if post() drops the click, the calendar still
        // agrees with the core.
        QObject::connect(calendar_, &QCalendarWidget::clicked, calendar_, [this, name = name()](QDate date) {
            const int day = date.day(), month = date.month(), year = date.year();
            syncDate();
            post([=](Driver& d) {
                platform::forms::Control* c = d.find(name);
                if (!c) return;
                // All three parts are set before the click is raised, so the form's Click
                // procedure reads the complete new date.
                c->setYear(year);
                c->setMonth(month);
                c->setDay(day);
                d.click(name);
            });
        });
    }
    QWidget* widget() const override { return calendar_; }
    // The front end's event filter asks this on a mouse press: if the control lacks the focus, the
    // filter posts a focus move and still lets the calendar handle the press.
    bool takesFocusOnPress() const override { return true; }
    void sync() override {
        syncCommon(*calendar_, true);
        syncDate();
    }

private:
    void syncDate() {
        const auto& c = control();
        const QDate date(c.year(), c.month(), c.day());
        // Parts that form no real date, such as 31 April, leave the selected day as it was.
        // setSelectedDate does not emit clicked, so a sync posts no input.
        if (date.isValid()) calendar_->setSelectedDate(date);
    }
    QCalendarWidget* calendar_;
};

}  // namespace

// The caller owns the view returned by each of these functions, while the Qt widget inside it is
// created as a child of the given parent.
std::unique_ptr<ControlView> makeImageView(const Control& control, QWidget* parent, InputSink* sink) {
    return std::make_unique<ImageView>(control, parent, sink);
}

std::unique_ptr<ControlView> makeFrameView(const Control& control, QWidget* parent, InputSink* sink) {
    return std::make_unique<FrameView>(control, parent, sink);
}

std::unique_ptr<ControlView> makeGroupWindowView(const Control& control, QWidget* parent, InputSink* sink) {
    return std::make_unique<GroupWindowView>(control, parent, sink);
}

std::unique_ptr<ControlView> makeCalendarView(const Control& control, QWidget* parent, InputSink* sink) {
    return std::make_unique<CalendarView>(control, parent, sink);
}

}  // namespace platform::qt
