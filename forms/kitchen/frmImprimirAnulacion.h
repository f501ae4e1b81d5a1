// frmImprimirAnulacion (program FRMIMPRIMIRANULACION): a print job with no
// user input. Opened with REG-ANULACION, MESA-LECTURA, CAJA-LECTURA and
// USUARIO-QUE-AUTORIZA set, it prints the void ticket of the removed line on
// the printer of its slot 1 (see void_job.h) and closes.
#pragma once

#include "formdefs/bind/frmImprimirAnulacion.h"
#include "forms/kitchen/job_items.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"

namespace forms::kitchen {

class FrmImprimirAnulacion : public platform::forms::FormProgram<formdefs::bind::frmImprimirAnulacion> {
public:
    static const platform::forms::EventTable<FrmImprimirAnulacion> events;
    void frmImprimirAnulacion_Opened();
    void IMPRIMIRANULACION();

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void bindSharedFiles(platform::forms::Context& context) override;

private:
    JobItems items_;
    platform::data::IndexedFile* impresoras_ = nullptr;
};

}  // namespace forms::kitchen
