#include "forms/kitchen/frmImprimirComanda.h"

#include "forms/common/shared_files.h"
#include "forms/kitchen/bump_bar.h"
#include "forms/kitchen/order_job.h"
#include "platform/forms/program_list.h"
#include "records/cajas.h"
#include "records/impresoras.h"
#include "records/record.h"

namespace forms::kitchen {

void FrmImprimirComanda::bindSharedItems(platform::forms::Context& context) { items_.bind(context); }

void FrmImprimirComanda::bindSharedFiles(platform::forms::Context& context) {
    impresoras_ = &common::bindSharedFile(context, records::Impresoras::file);
}

void FrmImprimirComanda::frmImprimirComanda_Opened() {
    const records::ConstRecordRef<records::Cajas> station(items_.reg07Par.view());
    if (station.digit(records::Cajas::kitchenOrdersPrinted) == 1) {
        ctl(lbldocumento).setCaption(items_.referencia07.text());
        IMPRIMIRCOMANDA();
    }
    closeForm();
}

void FrmImprimirComanda::IMPRIMIRCOMANDA() {
    const OrderJobKind kind{true, "QV - frmImprimirComanda", "FrmImprimirComanda - ImprimirComanda"};
    runOrderJob(form(), items_, *impresoras_, kind,
                [this](const records::ConstRecordRef<records::Impresoras>& printer, int code, int slot) {
                    return BUMPBAR(form(), items_, printer, code, slot);
                });
}

const platform::forms::EventTable<FrmImprimirComanda> FrmImprimirComanda::events = {
    {on::frmImprimirComanda_Opened, &FrmImprimirComanda::frmImprimirComanda_Opened},
};

}  // namespace forms::kitchen

OSTREL_FORM_PROGRAM(forms::kitchen::FrmImprimirComanda);
