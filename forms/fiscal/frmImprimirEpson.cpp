// frmImprimirEpson: prints one stored document on an Epson fiscal printer:
// one command file, then FISCAL.EXE started.
// Opened with REFERENCIA-07 and TIPO-FISCAL set, it shows the reference, runs
// the fiscal job with the family's parameters (forms/common/fiscal_families.h)
// and closes, whatever the job's outcome.
#include "formdefs/bind/frmImprimirEpson.h"
#include "forms/common/fiscal/fiscal_families.h"
#include "forms/common/fiscal/fiscal_form.h"
#include "forms/common/shared_files.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/impresoras.h"
#include "records/items/order_entry.h"

namespace forms::fiscal {

namespace {

class FrmImprimirEpson : public platform::forms::FormProgram<formdefs::bind::frmImprimirEpson> {
public:
    static const platform::forms::EventTable<FrmImprimirEpson> events;

    void frmImprimirEpson_Opened() {
        const auto reference = context().service<platform::items::Registry>().bind(records::items::kReferencia07);
        ctl(lbldocumento).setCaption(reference.text());
        common::printFiscalDocument(form(), common::kEpsonFamily, *impresoras_);
        closeForm();
    }

protected:
    void bindSharedFiles(platform::forms::Context& context) override {
        impresoras_ = &common::bindSharedFile(context, records::Impresoras::file);
    }

private:
    platform::data::IndexedFile* impresoras_ = nullptr;
};

const platform::forms::EventTable<FrmImprimirEpson> FrmImprimirEpson::events = {
    {on::frmImprimirEpson_Opened, &FrmImprimirEpson::frmImprimirEpson_Opened},
};

}  // namespace

}  // namespace forms::fiscal

OSTREL_FORM_PROGRAM(forms::fiscal::FrmImprimirEpson);
