// frmImprimirBmc: prints one stored document on a BMC fiscal printer: one
// command file, then BMC.EXE (or its relay) started.
// Opened with REFERENCIA-07 and TIPO-FISCAL set, it shows the reference, runs
// the fiscal job with the family's parameters (forms/common/fiscal_families.h)
// and closes, whatever the job's outcome.
#include "formdefs/bind/frmImprimirBmc.h"
#include "forms/common/fiscal/fiscal_families.h"
#include "forms/common/fiscal/fiscal_form.h"
#include "forms/common/shared_files.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/impresoras.h"
#include "records/items/order_entry.h"

namespace forms::fiscal {

namespace {

class FrmImprimirBmc : public platform::forms::FormProgram<formdefs::bind::frmImprimirBmc> {
public:
    static const platform::forms::EventTable<FrmImprimirBmc> events;

    void frmImprimirBmc_Opened() {
        const auto reference = context().service<platform::items::Registry>().bind(records::items::kReferencia07);
        ctl(lbldocumento).setCaption(reference.text());
        common::printFiscalDocument(form(), common::kBmcFamily, *impresoras_);
        closeForm();
    }

protected:
    void bindSharedFiles(platform::forms::Context& context) override {
        impresoras_ = &common::bindSharedFile(context, records::Impresoras::file);
    }

private:
    platform::data::IndexedFile* impresoras_ = nullptr;
};

const platform::forms::EventTable<FrmImprimirBmc> FrmImprimirBmc::events = {
    {on::frmImprimirBmc_Opened, &FrmImprimirBmc::frmImprimirBmc_Opened},
};

}  // namespace

}  // namespace forms::fiscal

OSTREL_FORM_PROGRAM(forms::fiscal::FrmImprimirBmc);
