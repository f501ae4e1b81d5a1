// frmImprimirEpson: prints one stored document on an Epson fiscal printer:
// one command file, then FISCAL.EXE started.
// The form is the fiscal driver program (fiscal_driver_form.h) with its family.
#include "formdefs/bind/frmImprimirEpson.h"
#include "forms/fiscal/fiscal_driver_form.h"

OSTREL_FISCAL_DRIVER_FORM(ImprimirEpson, kEpsonFamily);
