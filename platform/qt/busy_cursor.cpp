// The wait cursor while work runs (see busy_cursor.h).
#include "platform/qt/busy_cursor.h"

#include <QApplication>
#include <QCursor>

namespace platform::qt {

void BusyCursor::workStarts() { since_ = std::chrono::steady_clock::now(); }

void BusyCursor::checkpoint() {
    if (since_ && std::chrono::steady_clock::now() - *since_ >= kBusyAfter) show();
}

void BusyCursor::longWait() {
    if (since_) show();
}

void BusyCursor::userTurn() {
    since_.reset();
    if (!shown_) return;
    shown_ = false;
    QApplication::restoreOverrideCursor();
}

void BusyCursor::show() {
    if (shown_) return;
    shown_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

}  // namespace platform::qt
