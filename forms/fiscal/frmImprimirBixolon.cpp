// frmImprimirBixolon: prints one stored document on a fiscal printer of the
// Bixolon family.
// The form is the fiscal driver program (fiscal_driver_form.h) with its family.
#include "formdefs/bind/frmImprimirBixolon.h"
#include "forms/fiscal/fiscal_driver_form.h"

OSTREL_FISCAL_DRIVER_FORM(ImprimirBixolon, kBixolonFamily);
