// The station as the customer's screen of one table (--customer-display):
// frmPantallaCliente in place of the login, showing the order of the table
// it finds in MESA-LECTURA and following it on its one-second timer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/scripted_run.h"
#include "app/station_services.h"

namespace app {

inline constexpr std::string_view kCustomerDisplayForm = "frmPantallaCliente";

// Readies `services` for the display of `table` (UTF-8, as the command line
// gave it): nothing when the table is in MESAS and MESA-LECTURA now holds
// it; else why the display cannot start, in Spanish.
std::optional<std::string> prepareCustomerDisplay(StationServices& services, std::string_view table);

// `module` with the display as its start form.
StationModule customerDisplayModule(const StationModule& module);

}  // namespace app
