// The system's module with one test form added, the caller of the print
// forms until the forms that print documents exist: frmPruebaImpresion has
// txtReferencia and txtTipo, whose texts go into REFERENCIA-07 and
// TIPO-FACTURA when btnDocumento opens frmImprimirDocumento, btnDisenador
// opens frmImprimirDisenador or btnHistorico opens frmImprimirDocumentoH
// (txtIva into IVA-DECRETO-2602 first), btnFiscal puts txtTipo into
// TIPO-FISCAL and opens the fiscal driver named in txtForma
// (frmImprimirBixolon when blank), btnAbrir opens the form named in txtForma
// (both take the station's desk from txtCaja when typed), btnPrecuenta puts txtMesa
// into MESA-LECTURA and that table's record into REG-08-PAR and opens
// frmImprimirPrecuenta, btnReporte puts txtCajaGlobal into
// CAJA-GLOBAL-EXTERNAL and txtOrigen into the three report tags
// (ORIGENREPORTEVDOCUMENTOS, ORIGENREPORTEVPRODUCTOS,
// ORIGENREPORTEMOVIMIENTOS) and opens the report form named in txtForma; btnSalir
// closes it. Used in process through
// StationFixture and by the print station executable (real runner, PRINT
// stand-in).
#pragma once

#include "app/scripted_run.h"
#include "platform/forms/catalog.h"
#include "platform/forms/program.h"

namespace ostrel::testing {

struct PrintCallerModule {
    PrintCallerModule();
    app::StationModule module() const { return {catalog, programs, "frmPruebaImpresion"}; }

    platform::forms::Catalog catalog;
    platform::forms::ProgramRegistry programs;
};

}  // namespace ostrel::testing
