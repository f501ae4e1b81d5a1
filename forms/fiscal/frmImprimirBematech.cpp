// frmImprimirBematech: prints one stored document on a Bematech fiscal
// printer: the desk's BEMAFI32.CMD, which the monitor program takes.
// The form is the fiscal driver program (fiscal_driver_form.h) with its family.
#include "formdefs/bind/frmImprimirBematech.h"
#include "forms/fiscal/fiscal_driver_form.h"

OSTREL_FISCAL_DRIVER_FORM(ImprimirBematech, kBematechFamily);
