#include "forms/kitchen/frmImprimirAnulacion2.h"

#include "forms/common/shared_files.h"
#include "forms/kitchen/void_job.h"
#include "platform/forms/program_list.h"
#include "records/cajas.h"
#include "records/impresoras.h"
#include "records/record.h"

namespace forms::kitchen {

void FrmImprimirAnulacion2::bindSharedItems(platform::forms::Context& context) { items_.bind(context); }

void FrmImprimirAnulacion2::bindSharedFiles(platform::forms::Context& context) {
    impresoras_ = &common::bindSharedFile(context, records::Impresoras::file);
}

void FrmImprimirAnulacion2::frmImprimirAnulacion2_Opened() {
    const records::ConstRecordRef<records::Cajas> station(items_.reg07Par.view());
    if (station.digit(records::Cajas::voidTicketsPrinted) == 1) IMPRIMIRANULACION2();
    closeForm();
}

void FrmImprimirAnulacion2::IMPRIMIRANULACION2() {
    runVoidJob(form(), items_, *impresoras_, {2, "QV - frmImprimirAnulacion2", false});
}

const platform::forms::EventTable<FrmImprimirAnulacion2> FrmImprimirAnulacion2::events = {
    {on::frmImprimirAnulacion2_Opened, &FrmImprimirAnulacion2::frmImprimirAnulacion2_Opened},
};

}  // namespace forms::kitchen

OSTREL_FORM_PROGRAM(forms::kitchen::FrmImprimirAnulacion2);
