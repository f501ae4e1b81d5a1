// Creating the QApplication and choosing the offscreen platform.
#include "platform/qt/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleFactory>

namespace platform::qt {

bool ensureApplication() {
    if (QCoreApplication::instance()) return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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

}  // namespace platform::qt
