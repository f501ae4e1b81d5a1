// The sales-by-waiter settings of a station, in its configuration file
// "C:\RORIRERUZIV\DEDIVUDA.CFG": the waiters' percentage and the range of
// waiter codes, read by the report whatever the company's switches.
//
//   PORCENTAJE MESONEROS: 12,50    0,00 to 99,99, decimal comma
//   MESONERO DESDE: 010            three digits; 000 = no lower bound
//   MESONERO HASTA: 020            three digits; 000 = no upper bound
//
// Blanks after the colon are ignored and a later line overrides an earlier
// one. A value of anything but digits (and the comma) reads 0, and so does
// an absent line or file; each is logged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/paths/paths.h"
#include "platform/values/decimal.h"

namespace forms::reports {

struct WaiterSettings {
    platform::values::Decimal percentage{0, 2};
    int firstWaiter = 0;
    int lastWaiter = 0;
};

// Applies one line of the file; other lines change nothing.
void applyWaiterSettingLine(WaiterSettings& settings, std::string_view line);

// The station's settings; all 0 (logged) when the file cannot be read.
WaiterSettings readWaiterSettings(const platform::data::StationPaths& paths);

// "12,50" → 12.50: at most two integer digits and two decimals; nullopt for
// anything else. The dialog's percentage box reads by this rule too.
std::optional<platform::values::Decimal> waiterPercentage(std::string_view text);

// A waiter code as its three digits ("010").
std::string waiterCodeText(int code);

// Three digits (blanks around ignored); nullopt for anything else.
std::optional<int> waiterCode(std::string_view text);

}  // namespace forms::reports
