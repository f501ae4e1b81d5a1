// frmImprimirComanda2 (program FRMIMPRIMIRCOMANDA2): a print job with no user
// input. Opened with TIPO-FACTURA, CAJA-LECTURA, MESA-LECTURA and
// REFERENCIA-07 set, it sends the lines not yet sent to their kitchen
// printers (slot 2 only), marks what it printed and
// closes; every refusal is a message box (see order_job.h).
#pragma once

#include "formdefs/bind/frmImprimirComanda2.h"
#include "forms/kitchen/job_items.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"

namespace forms::kitchen {

class FrmImprimirComanda2 : public platform::forms::FormProgram<formdefs::bind::frmImprimirComanda2> {
public:
    static const platform::forms::EventTable<FrmImprimirComanda2> events;
    void frmImprimirComanda2_Opened();
    void IMPRIMIRCOMANDA2();

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void bindSharedFiles(platform::forms::Context& context) override;

private:
    JobItems items_;
    platform::data::IndexedFile* impresoras_ = nullptr;
};

}  // namespace forms::kitchen
