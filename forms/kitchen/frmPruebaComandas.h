// frmPruebaComandas (program FRMPRUEBACOMANDAS): the supervisor's caller of
// the kitchen-order test forms, reached from the options menu on a station
// started with --kitchen-test.
//
// The desk (filled with the station's own), a table, a document and a kind
// choose what the test prints; "Prueba 1" opens frmImprimirComandaPrueba,
// "Prueba 2" frmImprimirComandaPrueba2. For the test the caller sets
// CAJA-LECTURA, MESA-LECTURA, REFERENCIA-07, TIPO-FACTURA and REG-08-PAR (the
// table's MESAS record) from the boxes, and puts the five back afterwards,
// whatever the test did: an order screen under the menu keeps its table. The
// caller stays open for the next test.
#pragma once

#include <string>

#include "formdefs/bind/frmPruebaComandas.h"
#include "forms/kitchen/job_items.h"
#include "platform/forms/program.h"

namespace forms::kitchen {

class FrmPruebaComandas : public platform::forms::FormProgram<formdefs::bind::frmPruebaComandas> {
public:
    static const platform::forms::EventTable<FrmPruebaComandas> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    void frmPruebaComandas_Opened();
    void btnPrueba_Click();
    void btnPrueba2_Click();
    void btnSalir_Click();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void runTest(platform::forms::ProgramName testForm);
    std::string tableRecord(const std::string& table);

    JobItems items_;
};

}  // namespace forms::kitchen
