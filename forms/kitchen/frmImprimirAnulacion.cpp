#include "forms/kitchen/frmImprimirAnulacion.h"

#include "forms/common/shared_files.h"
#include "forms/kitchen/void_job.h"
#include "platform/forms/program_list.h"
#include "records/cajas.h"
#include "records/impresoras.h"
#include "records/record.h"

namespace forms::kitchen {

void FrmImprimirAnulacion::bindSharedItems(platform::forms::Context& context) { items_.bind(context); }

void FrmImprimirAnulacion::bindSharedFiles(platform::forms::Context& context) {
    impresoras_ = &common::bindSharedFile(context, records::Impresoras::file);
}

void FrmImprimirAnulacion::frmImprimirAnulacion_Opened() {
    const records::ConstRecordRef<records::Cajas> station(items_.reg07Par.view());
    if (station.digit(records::Cajas::voidTicketsPrinted) == 1) IMPRIMIRANULACION();
    closeForm();
}

void FrmImprimirAnulacion::IMPRIMIRANULACION() {
    runVoidJob(form(), items_, *impresoras_, {1, "QV - frmImprimirAnulacion", true});
}

const platform::forms::EventTable<FrmImprimirAnulacion> FrmImprimirAnulacion::events = {
    {on::frmImprimirAnulacion_Opened, &FrmImprimirAnulacion::frmImprimirAnulacion_Opened},
};

}  // namespace forms::kitchen

OSTREL_FORM_PROGRAM(forms::kitchen::FrmImprimirAnulacion);
