// frmImprimirDT230: prints one stored document on a fiscal printer of the
// DT 230 family.
// The form is the fiscal driver program (fiscal_driver_form.h) with its family.
#include "formdefs/bind/frmImprimirDT230.h"
#include "forms/fiscal/fiscal_driver_form.h"

OSTREL_FISCAL_DRIVER_FORM(ImprimirDT230, kDT230Family);
