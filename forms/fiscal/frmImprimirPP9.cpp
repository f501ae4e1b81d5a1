// frmImprimirPP9: prints one stored document on a fiscal printer of the
// PP9 family.
// The form is the fiscal driver program (fiscal_driver_form.h) with its family.
#include "formdefs/bind/frmImprimirPP9.h"
#include "forms/fiscal/fiscal_driver_form.h"

OSTREL_FISCAL_DRIVER_FORM(ImprimirPP9, kPP9Family);
