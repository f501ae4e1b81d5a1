// frmImprimirDisenador (program FRMIMPRIMIRDISENADOR): prints one document of
// the open cash desks as a layout script (.COB) for the outside layout
// printer, on the printer its caller left in the shared IMPRESORAS area.
#pragma once

#include <string_view>

#include "formdefs/bind/frmImprimirDisenador.h"
#include "platform/operation/operation.h"
#include "forms/printing/print_items.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"

namespace forms::printing {

class FrmImprimirDisenador : public platform::forms::FormProgram<formdefs::bind::frmImprimirDisenador> {
public:
    static const platform::forms::EventTable<FrmImprimirDisenador> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    void frmImprimirDisenador_Opened();

    void IMPRIMIRDISENADOR(std::string_view reference, char kind);

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void bindSharedFiles(platform::forms::Context& context) override;

private:
    void notice(const platform::operation::Words& words, std::string_view title);

    PrintItems items_;
    platform::data::IndexedFile* impresoras_ = nullptr;
};

}  // namespace forms::printing
