// frmImprimirDocumentoH (program FRMIMPRIMIRDOCUMENTOH): prints again a
// document of a closed cash desk from HISTORICO-T and HISTORICO-R through
// the templates of the desk its kind names. Opened with REFERENCIA-07 and
// TIPO-FACTURA set, it shows the reference, does the whole job and closes;
// every refusal is a message box. It writes no data file.
#pragma once

#include <string_view>

#include "formdefs/bind/frmImprimirDocumentoH.h"
#include "forms/common/printing/print_values.h"
#include "forms/printing/print_items.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"

namespace forms::printing {

class FrmImprimirDocumentoH : public platform::forms::FormProgram<formdefs::bind::frmImprimirDocumentoH> {
public:
    static const platform::forms::EventTable<FrmImprimirDocumentoH> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    void frmImprimirDocumentoH_Opened();

    // The whole job for one reference and print kind.
    void IMPRIMIRDOCUMENTO(std::string_view reference, char kind);

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void bindSharedFiles(platform::forms::Context& context) override;

private:
    PrintItems items_;
    platform::items::Item ivaDecreto2602_;
    platform::data::IndexedFile* impresoras_ = nullptr;
    common::ValueTable values_{600, 50};
};

}  // namespace forms::printing
