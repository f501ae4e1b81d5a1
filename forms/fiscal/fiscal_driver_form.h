// The program of every fiscal driver form (frmImprimirBixolon, PP9, DT230,
// Epson, Bmc, Bematech): opened with REFERENCIA-07 and TIPO-FISCAL set, it
// shows the reference, runs the fiscal job with its family's parameters
// (forms/common/fiscal/fiscal_families.h) and closes, whatever the job's
// outcome. A form is this template with its names, its Opened event and its
// family, announced by OSTREL_FISCAL_DRIVER_FORM(ImprimirBixolon, kBixolonFamily).
#pragma once

#include "forms/common/fiscal/fiscal_families.h"
#include "forms/common/fiscal/fiscal_form.h"
#include "forms/common/shared_files.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/impresoras.h"
#include "records/items/order_entry.h"

namespace forms::fiscal {

template <class Names, const platform::forms::EventName* opened, const common::FiscalFamily* family>
class FiscalDriverForm : public platform::forms::FormProgram<Names> {
public:
    static const platform::forms::EventTable<FiscalDriverForm> events;
    // The fiscal number read back is written into the document.
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void Opened() {
        const auto reference = this->context().template service<platform::items::Registry>().bind(
            records::items::kReferencia07);
        this->ctl(Names::lbldocumento).setCaption(reference.text());
        common::printFiscalDocument(this->form(), *family, *impresoras_);
        this->closeForm();
    }

protected:
    void bindSharedFiles(platform::forms::Context& context) override {
        impresoras_ = &common::bindSharedFile(context, records::Impresoras::file);
    }

private:
    platform::data::IndexedFile* impresoras_ = nullptr;
};

template <class Names, const platform::forms::EventName* opened, const common::FiscalFamily* family>
const platform::forms::EventTable<FiscalDriverForm<Names, opened, family>>
    FiscalDriverForm<Names, opened, family>::events = {{*opened, &FiscalDriverForm::Opened}};

}  // namespace forms::fiscal

// Announces form frm<Name> as the driver program of common::<family>.
#define OSTREL_FISCAL_DRIVER_FORM(Name, family)                                                                       \
    namespace forms::fiscal {                                                                                         \
    using Frm##Name = FiscalDriverForm<formdefs::bind::frm##Name, &formdefs::bind::frm##Name::on::frm##Name##_Opened, \
                                       &common::family>;                                                              \
    }                                                                                                                 \
    OSTREL_FORM_PROGRAM(forms::fiscal::Frm##Name)
