// frmInformacion (program FRMINFORMACION): the station's information lists.
// Opened from the floor plan; shows the unpaid documents of the working cash
// desk and the open tables of every desk, filled once when it opens. The form
// only reads: it changes no file and sets no shared item.
#pragma once

#include "formdefs/bind/frmInformacion.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::access {

class FrmInformacion : public platform::forms::FormProgram<formdefs::bind::frmInformacion> {
public:
    static const platform::forms::EventTable<FrmInformacion> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmInformacion_Opened();
    void ListViewDocumentos_ColumnClick(platform::forms::EventArgs& e);
    void ListViewMesas_ColumnClick(platform::forms::EventArgs& e);
    void ListViewDocumentos_KeyPress(platform::forms::EventArgs& e);
    void btnSalir_KeyPress(platform::forms::EventArgs& e);
    void btnSalir_Click();

    // Fills both lists; run once per opening.
    void MUESTRADOCUMENTOS();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    void showUnpaidDocuments();
    void showOpenTables();

    platform::items::Item regUsrPar_;
    platform::items::Item campo_;
    platform::items::Item tamanoCampo_;
};

}  // namespace forms::access
