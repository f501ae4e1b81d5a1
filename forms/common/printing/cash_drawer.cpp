/*
 * Starts the desk's drawer command through the form once the desk's drawer digit is 1 and its port
 * passes checkPortName, tested before the port joins the command.
 */
#include "forms/common/printing/cash_drawer.h"

#include <string>

#include "platform/run/command_line.h"

namespace forms::common {

void openCashDrawer(platform::forms::Form& form, records::ConstRecordRef<records::Cajas> desk) {
    if (desk.digit(records::Cajas::cashDrawer) != 1) return;
    const std::string_view port = desk.text(records::Cajas::drawerPort);
    if (platform::run::checkPortName(port)) form.startCommand("PRINT /D:" + std::string(port) + " ABRECAJA.TXT", 0);
}

}  // namespace forms::common
