#include "forms/kitchen/frmImprimirComanda2.h"

#include "forms/common/shared_files.h"
#include "forms/kitchen/order_job.h"
#include "platform/forms/program_list.h"
#include "records/cajas.h"
#include "records/impresoras.h"
#include "records/record.h"

namespace forms::kitchen {

void FrmImprimirComanda2::bindSharedItems(platform::forms::Context& context) { items_.bind(context); }

void FrmImprimirComanda2::bindSharedFiles(platform::forms::Context& context) {
    impresoras_ = &common::bindSharedFile(context, records::Impresoras::file);
}

void FrmImprimirComanda2::frmImprimirComanda2_Opened() {
    const records::ConstRecordRef<records::Cajas> station(items_.reg07Par.view());
    if (station.digit(records::Cajas::kitchenOrdersPrinted) == 1) {
        ctl(lbldocumento).setCaption(items_.referencia07.text());
        IMPRIMIRCOMANDA2();
    }
    closeForm();
}

void FrmImprimirComanda2::IMPRIMIRCOMANDA2() {
    const OrderJobKind kind{false, "QV - frmImprimirComanda2", "FrmImprimirComanda2 - ImprimirComanda2"};
    runOrderJob(form(), items_, *impresoras_, kind, {});
}

const platform::forms::EventTable<FrmImprimirComanda2> FrmImprimirComanda2::events = {
    {on::frmImprimirComanda2_Opened, &FrmImprimirComanda2::frmImprimirComanda2_Opened},
};

}  // namespace forms::kitchen

OSTREL_FORM_PROGRAM(forms::kitchen::FrmImprimirComanda2);
