// The box a station shows when it cannot start (a refused program table, a
// data server that turned it away): the reason, a stop icon and "Aceptar".
// It waits for the user; on the offscreen platform, where nobody can see or
// answer it, it is built and not waited for. Either way one log line says
// what it shows ("aviso en pantalla: <reason>").
#pragma once

#include <string_view>

namespace platform::qt {

// `reason` is UTF-8; its first letter is shown as a capital. Creates the
// QApplication when there is none; the caller checks displayAvailable().
void showStartRefusal(std::string_view reason);

}  // namespace platform::qt
