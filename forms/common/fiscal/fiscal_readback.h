// The fiscal number of a printed invoice stored in its header: the number,
// the printer's serial and its day counter from a fresh S1 answer, written
// under the header's lock into bytes 88-95 and 650-669 only.
//
// A number that another header of the same serial already holds (in the open
// desks' or the history headers) is refused: the printer printed nothing
// new, and its last number belongs to that other document.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/common/fiscal/fiscal_status.h"
#include "platform/data/data_context.h"

namespace forms::common {

// Nothing when stored; otherwise the message to show (UTF-8). `fromHistory`:
// the header lies in HISTORICO-T.
std::optional<std::string> storeFiscalNumber(const platform::data::DataContext& data, std::string_view reference,
                                             const S1Answer& answer, bool fromHistory = false);

// "No se obtuvo el número fiscal del documento DD-NNNNNNNN!"
std::string noFiscalNumberMessage(std::string_view reference);

}  // namespace forms::common
