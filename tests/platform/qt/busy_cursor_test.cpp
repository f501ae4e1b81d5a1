// The busy sign in windows, offscreen: the wait cursor goes up once a
// procedure has run past a moment, also one that tells the windows nothing
// while it computes, not for a quick one, and goes as soon as the runtime
// waits for the user (a message box the procedure shows, or the procedure's
// end).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/forms/catalog.h"
#include "platform/forms/program.h"
#include "platform/forms/runtime.h"
#include "platform/qt/busy_cursor.h"
#include "platform/qt/front_end.h"
#include "tests/support/temp_workdir.h"

namespace {

using namespace platform::forms;

bool waitCursorUp() {
    const auto turn = platform::qt::windowsTurn();
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// What the cursor was at each step of the procedures: "wait" or "arrow".
struct Seen {
    std::vector<std::string> steps;
    void note(const std::string& step) { steps.push_back(step + (waitCursorUp() ? " wait" : " arrow")); }
    // Computes (sleeps) without a word to the windows, past the moment, until
    // the sign is up or far too long has passed.
    void computeAndNote(const std::string& step) {
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(platform::qt::BusyCursor::kBusyAfter);
        while (!waitCursorUp() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        note(step);
    }
};

const char* kForm = R"({
  "form": "frmLento", "caption": "Lento", "width": 200, "height": 120,
  "controls": [
    {"name": "lblEstado", "kind": "staticText", "id": "0x07000002", "left": 10, "top": 10, "width": 180, "height": 20},
    {"name": "btnRapido", "kind": "commandButton", "id": "0x07000003", "left": 10, "top": 40, "width": 80, "height": 30,
     "caption": "Rapido"},
    {"name": "btnLento", "kind": "commandButton", "id": "0x07000004", "left": 100, "top": 40, "width": 80, "height": 30,
     "caption": "Lento"}
  ]})";

class FrmLento : public Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const EventTable<FrmLento> events;
    void bindSharedItems(Context& ctx) override { seen_ = &ctx.service<Seen>(); }

    void btnRapido_Click() {
        ctl("lblEstado").setCaption("listo");
        seen_->note("quick");
    }
    // Work past the moment that tells the windows nothing until it ends, a
    // question in the middle, more work after it.
    void btnLento_Click() {
        seen_->computeAndNote("long work");
        ctl("lblEstado").setCaption("procesando");
        showMessage("Seguir?", "Lento", kStyleQuestionYes);
        seen_->note("after the question");
        seen_->computeAndNote("more work");
        closeForm();
    }

private:
    Seen* seen_ = nullptr;
};

const EventTable<FrmLento> FrmLento::events = {
    {"btnRapido", Ev::Click, &FrmLento::btnRapido_Click},
    {"btnLento", Ev::Click, &FrmLento::btnLento_Click},
};

QWidget* shown(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

TEST(BusyCursor, WaitCursorWhileLongWorkRunsAndNeverWhileTheUserIsAsked) {
    ostrel::testing::TempWorkdir workdir;
    Seen seen;
    Context context;
    context.station = workdir.station();
    context.workdir = workdir.path();
    context.provide<Seen>(&seen);
    Catalog catalog;
    catalog.addJson(kForm, "frmLento.json");
    catalog.setModule(ModuleDef{"Ostrel", "frmLento", {"frmLento"}});
    ProgramRegistry programs;
    programs.add<FrmLento>("FRMLENTO");
    Runtime runtime(context, catalog, programs);
    platform::qt::WindowFrontEnd frontEnd(runtime);

    int step = 0;
    std::chrono::steady_clock::time_point quickClicked;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* window = shown("frmLento");
        if (!window) return;
        if (step == 0) {
            window->findChild<QPushButton*>("btnRapido")->click();
            quickClicked = std::chrono::steady_clock::now();
            step = 1;
        } else if (step == 1) {
            // The quick work's moment long past: its sign must not come late.
            if (std::chrono::steady_clock::now() - quickClicked < 2 * platform::qt::BusyCursor::kBusyAfter) return;
            seen.note("idle after it");
            window->findChild<QPushButton*>("btnLento")->click();
            step = 2;
        } else if (step == 2) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    seen.note("question showing");
                    box->findChild<QPushButton*>("answer6")->click();
                    step = 3;
                }
        }
    });
    user.start();
    QTimer::singleShot(10000, [&] { frontEnd.stop(); });

    EXPECT_EQ(runtime.run(frontEnd), Runtime::RunEnd::StartFormClosed);
    EXPECT_EQ(seen.steps,
              (std::vector<std::string>{"quick arrow", "idle after it arrow", "long work wait",
                                        "question showing arrow", "after the question arrow", "more work wait"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // gone with the work
}

}  // namespace
