// frmImprimirBixolon: prints one stored document on a fiscal printer of the
// Bixolon family. Opened with REFERENCIA-07 and TIPO-FISCAL set, it shows
// the reference, runs the fiscal job (forms/common/fiscal_job.h) and closes,
// whatever the job's outcome.
#include "formdefs/bind/frmImprimirBixolon.h"
#include "forms/common/fiscal_job.h"
#include "forms/common/shared_files.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/impresoras.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"

namespace forms::fiscal {

namespace {

namespace items = records::items;

class FrmImprimirBixolon : public platform::forms::FormProgram<formdefs::bind::frmImprimirBixolon> {
public:
    static const platform::forms::EventTable<FrmImprimirBixolon> events;

    void frmImprimirBixolon_Opened() {
        auto& registry = context().service<platform::items::Registry>();
        const auto reference = registry.bind(items::kReferencia07);
        ctl(lbldocumento).setCaption(reference.text());
        IMPRIMIRBIXOLON(std::string(reference.view()), std::string(registry.bind(items::kTipoFiscal).view()));
        closeForm();
    }

    void IMPRIMIRBIXOLON(const std::string& reference, const std::string& kind) {
        auto& registry = context().service<platform::items::Registry>();
        const auto view = [&](const platform::items::ItemDecl& decl) { return std::string(registry.bind(decl).view()); };
        const std::string reg07 = view(items::kReg07Par), reg08 = view(items::kReg08Par),
                          emp = view(items::kRegEmpPar), usr = view(items::kRegUsrPar),
                          iva = view(items::kRegIvaPar), local = view(items::kConfiguracionLocal);
        const common::FiscalRequest request{reference, kind, reg07, reg08, emp, usr, iva, local};
        common::runFiscalJob(form(), common::kBixolonFamily, request, *impresoras_);
    }

protected:
    void bindSharedFiles(platform::forms::Context& context) override {
        impresoras_ = &common::bindSharedFile(context, records::Impresoras::file);
    }

private:
    platform::data::IndexedFile* impresoras_ = nullptr;
};

const platform::forms::EventTable<FrmImprimirBixolon> FrmImprimirBixolon::events = {
    {on::frmImprimirBixolon_Opened, &FrmImprimirBixolon::frmImprimirBixolon_Opened},
};

}  // namespace

}  // namespace forms::fiscal

OSTREL_FORM_PROGRAM(forms::fiscal::FrmImprimirBixolon);
