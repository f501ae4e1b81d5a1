// frmImprimirBmc: prints one stored document on a BMC fiscal printer: one
// command file, then BMC.EXE (or its relay) started.
// The form is the fiscal driver program (fiscal_driver_form.h) with its family.
#include "formdefs/bind/frmImprimirBmc.h"
#include "forms/fiscal/fiscal_driver_form.h"

OSTREL_FISCAL_DRIVER_FORM(ImprimirBmc, kBmcFamily);
