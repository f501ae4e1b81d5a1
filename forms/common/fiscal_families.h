// The fiscal printer families the drivers print on, each a parameter set of
// the fiscal job (forms/common/fiscal_job.h).
//
// Bixolon: the desk's templates for both kinds, every value entry.
// PP9: a credit note takes the "DT" templates with five heading lines; the
// low ten price digits always; the closing code in 75 only, neither 80, 82
// nor 13; the desk's switch leaves the service item out; a send line of 63
// characters and a blank after the relay's "#".
// DT230: as PP9 but the price start from the printer's amount width, entries
// 80 and 82, a send line of 62 characters and the relay's "#" glued to the
// command.
#pragma once

#include "forms/common/fiscal_job.h"

namespace forms::common {

inline constexpr FiscalFamily kBixolonFamily{"QV - frmImprimirBixolon", "QV - frmImprimirBixolon",
                                             "FrmImprimirBixolon - ImprimirBixolon", "BIXOLON.EXE    "};

inline constexpr FiscalFamily kPP9Family{"QV - frmImprimirPP9",
                                         "QV - fmImprimirPP9",
                                         "FrmImprimirPP9 - ImprimirPP9",
                                         "BIXOLON.EXE     ",
                                         {false, false, false, true},
                                         "DT",
                                         5,
                                         true,
                                         true};

inline constexpr FiscalFamily kDT230Family{"QV - frmImprimirDT230",
                                           "QV - fmImprimirDT230",
                                           "FrmImprimirDT230 - ImprimirDT230",
                                           "BIXOLON.EXE    ",
                                           {false, true, true, true},
                                           "DT",
                                           5,
                                           false,
                                           false};

}  // namespace forms::common
