// Test doubles of the forms the invoicing road opens and later work builds:
// registered under those forms' program names in place of their programs, so
// that scripts run both roads of the order screen end to end.
//
//   FRMCANCELACION   with ORIGEN-CANCELACION "PEDIDO": records one cash row
//                    (payment form "001") for the order header's total, the
//                    total as the amount received, and answers
//                    DOCUMENTO-PAGADO "SI"; with "NO" in DOBLES\PAGO.TXT it
//                    leaves without paying. With "ESCOGER MESA" it pays
//                    nothing and logs the document it was handed.
//   FRMSTATUSFISCAL  answers RESPUESTA-FISCAL with the first character of
//                    DOBLES\FISCAL.TXT, "1" (ready) without the file.
//   FRMDATOSCLIENTE  with ACTUALIZACION-CLIENTE "PEDIDO  ": writes the
//                    customer code of DOBLES\CLIENTE.TXT into the order
//                    header; without the file it leaves choosing none.
//
// The answer files lie in the working folder; each double logs one line
// naming itself and what it did.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/forms/program.h"

namespace app {
struct StationModule;
}

namespace ostrel::testing {

inline constexpr std::string_view kPaymentAnswer = "DOBLES/PAGO.TXT";
inline constexpr std::string_view kFiscalAnswer = "DOBLES/FISCAL.TXT";
inline constexpr std::string_view kCustomerAnswer = "DOBLES/CLIENTE.TXT";

// Replaces the three programs in `registry` by their doubles.
void addTestDoubles(platform::forms::ProgramRegistry& registry);

// Every program of the system, the doubles in place.
const platform::forms::ProgramRegistry& programsWithDoubles();

// The system's definitions with programsWithDoubles(), from `startForm`
// (empty: the module's start form).
app::StationModule doublesModule(std::string_view startForm = {});

// Writes an answer file (`name` one of the above) under `workdir`.
void setDoubleAnswer(const std::filesystem::path& workdir, std::string_view name, std::string_view text);

}  // namespace ostrel::testing
