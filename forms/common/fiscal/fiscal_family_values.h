// The value tables of the one-file fiscal families, each beside the Bixolon
// family's (fiscal_values.h) and sharing its header fields, line filter and
// item command.
//
// Epson: digit strings where the printer reads numbers (the service in 32,
// an item's quantity, price and rate in +4, +5, +8), the credit note's data
// in 80 to 83, no service item and no payment entries.
// BMC: item commands of 48 characters with the markers "1", "0", "2", "3"
// for both kinds, the service item always, +8 the list price times the
// quantity, the customer's name split in 76 and 77 where the company says
// (REG-EMP-PAR 832; out of 1 to 50: 40), the reference amount in 82.
// Bematech: wide amounts, prices and quantities with a decimal comma, the
// total as 13 digits in 33, the last payment's name in 70, the date and time
// in parts (84 to 89), an item's rate as "16,00" and a "SER" service entry.
//
// Each fill starts from a cleared table and refuses, before any file, an
// amount a printer field cannot hold or a line rate the printer does not
// know.
#pragma once

#include <optional>

#include "forms/common/fiscal/fiscal_values.h"

namespace forms::common {

std::optional<FiscalFill> fillEpsonValues(const platform::data::DataContext& data, const FiscalDocument& doc,
                                          ValueTable& values);
std::optional<FiscalFill> fillBmcValues(const platform::data::DataContext& data, const FiscalDocument& doc,
                                        ValueTable& values);
std::optional<FiscalFill> fillBematechValues(const platform::data::DataContext& data, const FiscalDocument& doc,
                                             ValueTable& values);

// The customer's name split of the BMC family: the company's setting, 40
// when out of 1 to 50.
int bmcNameSplit(std::string_view regEmpPar);

}  // namespace forms::common
