// frmImprimirDT230: prints one stored document on a fiscal printer of the DT 230
// family. Opened with REFERENCIA-07 and TIPO-FISCAL set, it shows the
// reference, runs the fiscal job with the family's parameters
// (forms/common/fiscal_families.h) and closes, whatever the job's outcome.
#include "formdefs/bind/frmImprimirDT230.h"
#include "forms/common/fiscal/fiscal_families.h"
#include "forms/common/fiscal/fiscal_form.h"
#include "forms/common/shared_files.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/impresoras.h"
#include "records/items/order_entry.h"

namespace forms::fiscal {

namespace {

class FrmImprimirDT230 : public platform::forms::FormProgram<formdefs::bind::frmImprimirDT230> {
public:
    static const platform::forms::EventTable<FrmImprimirDT230> events;

    void frmImprimirDT230_Opened() {
        const auto reference = context().service<platform::items::Registry>().bind(records::items::kReferencia07);
        ctl(lbldocumento).setCaption(reference.text());
        common::printFiscalDocument(form(), common::kDT230Family, *impresoras_);
        closeForm();
    }

protected:
    void bindSharedFiles(platform::forms::Context& context) override {
        impresoras_ = &common::bindSharedFile(context, records::Impresoras::file);
    }

private:
    platform::data::IndexedFile* impresoras_ = nullptr;
};

const platform::forms::EventTable<FrmImprimirDT230> FrmImprimirDT230::events = {
    {on::frmImprimirDT230_Opened, &FrmImprimirDT230::frmImprimirDT230_Opened},
};

}  // namespace

}  // namespace forms::fiscal

OSTREL_FORM_PROGRAM(forms::fiscal::FrmImprimirDT230);
