// frmImprimirComandaPrueba2 (program FRMIMPRIMIRCOMANDAPRUEBA2): the
// supervisor's check of kitchen printing on slot 2, as
// frmImprimirComandaPrueba with the second form's differences (no table
// check, no text after the file name; see order_job.h, kPrueba2Profile).
// Only a station started with --kitchen-test has this program.
#pragma once

#include "formdefs/bind/frmImprimirComandaPrueba2.h"
#include "forms/kitchen/kitchen_job_program.h"

namespace forms::kitchen {

class FrmImprimirComandaPrueba2 : public KitchenJobProgram<formdefs::bind::frmImprimirComandaPrueba2> {
public:
    static const platform::forms::EventTable<FrmImprimirComandaPrueba2> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }
    void frmImprimirComandaPrueba2_Opened();
    void IMPRIMIRCOMANDA2();
};

}  // namespace forms::kitchen
