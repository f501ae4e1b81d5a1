// Creating the QApplication and choosing the offscreen platform.
#include "platform/qt/application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStyleFactory>

#include <unistd.h>

namespace platform::qt {
namespace {

// Set when this process chose the offscreen platform for want of a display.
bool choseOffscreen = false;

}  // namespace

bool ensureApplication() {
    if (QCoreApplication::instance()) return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (!displayAvailable()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        choseOffscreen = true;
    }
    // Qt wants a private runtime folder; a station started from a service or
    // a test has none, so give it one of its own rather than a warning.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir = QDir::tempPath() + QStringLiteral("/ostrel-runtime-") + QString::number(::getuid());
        if (QDir().mkpath(dir)) {
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
        }
    }
    static int argc = 1;
    static char name[] = "ostrel";
    static char* argv[] = {name, nullptr};
    // Never destroyed: forms may be pictured until the process ends.
    auto* app = new QApplication(argc, argv);
    // One look on every machine, so pictures of forms compare.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app->setStyle(fusion);
    return true;
}

bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

bool displayAvailable() {
    if (choseOffscreen) return false;
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::string noDisplayReason() {
    return "no hay pantalla (ni DISPLAY ni WAYLAND_DISPLAY): la estación necesita una pantalla para sus ventanas, "
           "o --script para correr un guion sin ellas";
}

}  // namespace platform::qt
