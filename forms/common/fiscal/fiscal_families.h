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
// Epson: one command file of 200-character lines holding every section,
// 50-character values with digit strings for the printer, "FISCAL.EXE"
// started with the station and the file; nothing read back.
// BMC: one command file of 42-character lines, a "D" line over the first
// heading line of a credit note, "BMC.EXE" (or its relay head, by the desk's
// switch only) started with the station, the file and the printer's folder.
// Bematech: "BM" + desk + "\BEMAFI32.CMD" of 250-character lines for the
// monitor program, a credit note on the "BM" templates; no program.
#pragma once

#include "forms/common/fiscal/fiscal_job.h"

namespace forms::common {

inline constexpr FiscalFamily kBixolonFamily{.deskTitle = "QV - frmImprimirBixolon",
                                             .printerTitle = "QV - frmImprimirBixolon",
                                             .documentTitle = "FrmImprimirBixolon - ImprimirBixolon",
                                             .program = "BIXOLON.EXE    "};

inline constexpr FiscalFamily kPP9Family{.deskTitle = "QV - frmImprimirPP9",
                                         .printerTitle = "QV - fmImprimirPP9",
                                         .documentTitle = "FrmImprimirPP9 - ImprimirPP9",
                                         .program = "BIXOLON.EXE     ",
                                         .fill = {false, false, false, true},
                                         .creditNoteTemplate = "DT",
                                         .creditNoteHeading = 5,
                                         .fixedPriceStart = true,
                                         .blankAfterRelay = true};

inline constexpr FiscalFamily kDT230Family{.deskTitle = "QV - frmImprimirDT230",
                                           .printerTitle = "QV - fmImprimirDT230",
                                           .documentTitle = "FrmImprimirDT230 - ImprimirDT230",
                                           .program = "BIXOLON.EXE    ",
                                           .fill = {false, true, true, true},
                                           .creditNoteTemplate = "DT",
                                           .creditNoteHeading = 5};

inline constexpr FiscalFamily kEpsonFamily{.deskTitle = "QV - frmImprimirEpson",
                                           .printerTitle = "QV - frmImprimirEpson",
                                           .documentTitle = "FrmImprimirEpson - ImprimirEpson",
                                           .values = FiscalValueSet::Epson,
                                           .valueWidth = 50,
                                           .controlCode2 = true,
                                           .lineWidth = 200,
                                           .footerToPayments = false,
                                           .blankCommentOneLine = false,
                                           .relay = FiscalRelay::None,
                                           .step = FiscalProgramStep::StartFiscalExe};

inline constexpr FiscalFamily kBmcFamily{.deskTitle = "QV - frmImprimirBmc",
                                         .printerTitle = "QV - frmImprimirBmc",
                                         .documentTitle = "FrmImprimirBmc - ImprimirBmc",
                                         .values = FiscalValueSet::Bmc,
                                         .valueWidth = 50,
                                         .controlCode2 = true,
                                         .lineWidth = 42,
                                         .footerToPayments = false,
                                         .blankCommentOneLine = false,
                                         .creditNoteMark = true,
                                         .relay = FiscalRelay::DeskOnly,
                                         .step = FiscalProgramStep::StartBmcExe};

inline constexpr FiscalFamily kBematechFamily{.deskTitle = "QV - frmImprimirBematech",
                                              .printerTitle = "QV - frmImprimirBematech",
                                              .documentTitle = "FrmImprimirBematech - ImprimirBematech",
                                              .documentMissing = "Documento no existe (FrmImprimirBematech)!",
                                              .values = FiscalValueSet::Bematech,
                                              .valueWidth = 50,
                                              .lineWidth = 250,
                                              .footerToPayments = false,
                                              .blankCommentOneLine = false,
                                              .creditNoteTemplate = "BM",
                                              .relay = FiscalRelay::None,
                                              .step = FiscalProgramStep::MonitorFile};

}  // namespace forms::common
