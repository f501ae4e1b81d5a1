// frmImprimirDocumento (program FRMIMPRIMIRDOCUMENTO): prints one document of
// the open cash desks through the desk's templates. Opened with
// REFERENCIA-07 and TIPO-FACTURA set, it shows the reference, does the whole
// job and closes; every refusal is a message box.
#pragma once

#include <string_view>

#include "formdefs/bind/frmImprimirDocumento.h"
#include "forms/common/printing/print_values.h"
#include "forms/printing/print_items.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"

namespace forms::printing {

class FrmImprimirDocumento : public platform::forms::FormProgram<formdefs::bind::frmImprimirDocumento> {
public:
    static const platform::forms::EventTable<FrmImprimirDocumento> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    void frmImprimirDocumento_Opened();

    // The whole job for one reference and print kind.
    void IMPRIMIRDOCUMENTO(std::string_view reference, char kind);

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void bindSharedFiles(platform::forms::Context& context) override;

private:
    PrintItems items_;
    platform::data::IndexedFile* impresoras_ = nullptr;
    common::ValueTable values_{1200, 50};
};

}  // namespace forms::printing
