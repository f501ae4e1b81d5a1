// The interactive front end, offscreen: real widgets built from the live
// form, user input on them forwarded to the core, message boxes answered.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "platform/qt/front_end.h"
#include "test_form.h"

namespace {

using namespace platform::forms;

// Gives null until the window is showing and again once it is hidden or gone, so callers ask anew
// at each tick instead of keeping the pointer.
QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Looks for the box by type, since its object name is not known here; with several showing, the
// first one in Qt's list is taken.
QMessageBox* shownBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// run() does not return until the run ends, so a timer plays the user: each tick does the current
// step if its window or box is there, and otherwise leaves it for the next tick. What the widgets
// show is copied into locals and compared after run(), when the window no longer exists.
TEST(WindowFrontEnd, WidgetsShowTheCoreAndUserInputReachesIt) {
    // Declared before the front end, which refers to its runtime, and so destroyed after it.
    ostrel::testing::WindowFixture f;
    platform::qt::WindowFrontEnd frontEnd(*f.runtime);

    QString caption, shownAfterTyping, preselected;
    std::string typed;
    QString frameOfOption;
    int answerHeight = 0;
    int step = 0;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* window = topLevel("frmVentana");
        if (!window) return;
        if (step == 0) {
            caption = window->findChild<QLabel*>("lblTitulo")->text();
            frameOfOption = window->findChild<QWidget*>("optTipo(1)")->parentWidget()->objectName();
            // The key event goes straight to the line edit, so the test does not depend on which
            // widget has the focus offscreen.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(window->findChild<QLineEdit*>("txtClave"), &press);
            step = 1;
        } else if (step == 1) {
            // Read one tick after the key, from both sides: the widget holds the star and the core
            // the real character.
            shownAfterTyping = window->findChild<QLineEdit*>("txtClave")->text();
            typed = f.runtime->topmost()->find("txtClave")->text();
            // The step moves on only after click() returns, so the click must not wait for the
            // answer to the message box, which a later tick gives.
            window->findChild<QPushButton*>("btnAceptar")->click();
            step = 2;
        } else if (step == 2) {
            QMessageBox* box = shownBox();
            if (!box) return;
            // Without a default button the name stays empty and the comparison with answer7 fails,
            // rather than the test crashing on a null pointer.
            preselected = box->defaultButton() ? box->defaultButton()->objectName() : QString();
            answerHeight = box->findChild<QPushButton*>("answer6")->height();
            box->findChild<QPushButton*>("answer6")->click();
            step = 3;
        }
    });
    user.start();
    // Ends the run after ten seconds if a step never finds what it waits for, so that the test
    // fails instead of hanging.
    QTimer::singleShot(10000, [&] { frontEnd.stop(); });

    EXPECT_EQ(f.runtime->run(frontEnd), Runtime::RunEnd::StartFormClosed);
    EXPECT_EQ(caption, QStringLiteral("UNO\nDOS"));
    EXPECT_EQ(frameOfOption, QStringLiteral("fraTipo"));
    EXPECT_EQ(typed, "a");                              // the core got the character...
    EXPECT_EQ(shownAfterTyping, QStringLiteral("*"));   // ...and the box shows its password character
    EXPECT_EQ(preselected, QStringLiteral("answer7"));  // style 292: No preselected
    EXPECT_GE(answerHeight, 55);                        // as tall as the keypad's buttons
    EXPECT_EQ(f.trace.lines, std::vector<std::string>{"Click answer 6"});
    EXPECT_EQ(topLevel("frmVentana"), nullptr);  // the window went with its form
}

// A double click on a list box row reaches the program's DblClick.
TEST(WindowFrontEnd, DoubleClickOnAListBoxRow) {
    ostrel::testing::WindowFixture f;
    platform::qt::WindowFrontEnd frontEnd(*f.runtime);
    int step = 0;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* window = topLevel("frmVentana");
        if (!window) return;
        if (step == 0) {
            auto* list = window->findChild<QListWidget*>("lstRef");
            // Emits the widget's own signal in place of mouse events, which would need row
            // positions. Items count from 0, so item(1) is the second row, traced as R2.
            emit list->itemDoubleClicked(list->item(1));
            step = 1;
        } else if (step == 1 && !f.trace.lines.empty()) {
            // Clicked only once the trace has a line, so the double click is sure to come before
            // the answer in the expected order.
            window->findChild<QPushButton*>("btnAceptar")->click();
            step = 2;
        } else if (step == 2) {
            // The step stays at 2, so this is tried at each tick until the box is up; after the
            // form closes, the window check above ends the tick early.
            if (QMessageBox* box = shownBox()) box->findChild<QPushButton*>("answer6")->click();
        }
    });
    user.start();
    QTimer::singleShot(10000, [&] { frontEnd.stop(); });

    EXPECT_EQ(f.runtime->run(frontEnd), Runtime::RunEnd::StartFormClosed);
    EXPECT_EQ(f.trace.lines, (std::vector<std::string>{"DblClick R2", "Click answer 6"}));
}

// A list view shows the core's rows through its model, with the column
// headers and alignments of the definition; a click on a row selects it in
// the core, and the view shows the core's selection.
TEST(WindowFrontEnd, ListViewRowsComeFromTheCore) {
    ostrel::testing::WindowFixture f;
    platform::qt::WindowFrontEnd frontEnd(*f.runtime);
    QStringList shown;
    QString header;
    int amountAlignment = 0;
    // The starting values differ from the expected 2 and 1, so a step that never ran cannot pass.
    int chosenInCore = 0, chosenInView = -1;
    int step = 0;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* window = topLevel("frmVentana");
        if (!window) return;
        auto* tree = window->findChild<QTreeView*>("lvLista");
        if (step == 0) {
            const QAbstractItemModel* model = tree->model();
            for (int r = 0; r < model->rowCount(); ++r) shown << model->index(r, 0).data().toString();
            header = model->headerData(0, Qt::Horizontal).toString();
            // The role's value can carry a vertical flag too; the mask keeps the horizontal part
            // for the comparison with AlignRight.
            amountAlignment = model->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask;
            // The model counts rows from 0 and the core from 1: clicking model row 1 must give
            // selectedRow() 2 in the core, while the view's current index stays 1.
            emit tree->clicked(model->index(1, 0));
            step = 1;
        } else if (step == 1) {
            chosenInCore = f.runtime->topmost()->find("lvLista")->selectedRow();
            chosenInView = tree->currentIndex().row();
            window->findChild<QPushButton*>("btnAceptar")->click();
            step = 2;
        } else if (step == 2) {
            if (QMessageBox* box = shownBox()) box->findChild<QPushButton*>("answer6")->click();
        }
    });
    user.start();
    QTimer::singleShot(10000, [&] { frontEnd.stop(); });

    EXPECT_EQ(f.runtime->run(frontEnd), Runtime::RunEnd::StartFormClosed);
    EXPECT_EQ(shown, (QStringList{"A1", "B2"}));
    EXPECT_EQ(header, QStringLiteral("Código"));
    EXPECT_EQ(amountAlignment, static_cast<int>(Qt::AlignRight));
    EXPECT_EQ(chosenInCore, 2);
    EXPECT_EQ(chosenInView, 1);
}

// A timer the program starts while its form stays on top ticks in the window.
TEST(WindowFrontEnd, ATimerStartedByAProcedureTicks) {
    ostrel::testing::WindowFixture f;
    platform::qt::WindowFrontEnd frontEnd(*f.runtime);
    int step = 0;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* window = topLevel("frmVentana");
        if (!window) return;
        if (step == 0) {
            // Found as QAbstractButton, so the lookup holds whichever button class draws the
            // control.
            window->findChild<QAbstractButton*>("chkTotal")->click();
            step = 1;
        } else if (step == 1 && !f.trace.lines.empty()) {
            // Waits for the first tick to be traced. The expected list has a single Tick, so a
            // second one before the answer would fail the test.
            window->findChild<QPushButton*>("btnAceptar")->click();
            step = 2;
        } else if (step == 2) {
            if (QMessageBox* box = shownBox()) box->findChild<QPushButton*>("answer6")->click();
        }
    });
    user.start();
    QTimer::singleShot(10000, [&] { frontEnd.stop(); });

    EXPECT_EQ(f.runtime->run(frontEnd), Runtime::RunEnd::StartFormClosed);
    EXPECT_EQ(f.trace.lines, (std::vector<std::string>{"Tick", "Click answer 6"}));
}

}  // namespace
