// frmImprimirAnulacion2 (program FRMIMPRIMIRANULACION2): a print job with no
// user input. Opened with REG-ANULACION, MESA-LECTURA, CAJA-LECTURA and
// USUARIO-QUE-AUTORIZA set, it prints the void ticket of the removed line on
// the printer of its slot 2 (see void_job.h) and closes.
#pragma once

#include "formdefs/bind/frmImprimirAnulacion2.h"
#include "forms/kitchen/job_items.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"

namespace forms::kitchen {

class FrmImprimirAnulacion2 : public platform::forms::FormProgram<formdefs::bind::frmImprimirAnulacion2> {
public:
    static const platform::forms::EventTable<FrmImprimirAnulacion2> events;
    void frmImprimirAnulacion2_Opened();
    void IMPRIMIRANULACION2();

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void bindSharedFiles(platform::forms::Context& context) override;

private:
    JobItems items_;
    platform::data::IndexedFile* impresoras_ = nullptr;
};

}  // namespace forms::kitchen
