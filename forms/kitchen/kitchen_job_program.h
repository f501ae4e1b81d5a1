// The program of a kitchen job form (frmImprimirComanda, its second form,
// the two test forms and the two void-ticket forms): the job's shared items
// and printers, bound at the first call, and the Opened every such form has.
// A kitchen-order form: with the station's kitchen-order switch (REG-07-PAR
// 165) at 1, `lbldocumento` shows REFERENCIA-07 and the form's job runs. A
// void-ticket form: its job runs with the station's void-ticket switch at 1.
// The form closes in every case.
#pragma once

#include "forms/common/shared_files.h"
#include "forms/kitchen/job_items.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"
#include "records/cajas.h"
#include "records/impresoras.h"
#include "records/record.h"

namespace forms::kitchen {

template <class Names>
class KitchenJobProgram : public platform::forms::FormProgram<Names> {
protected:
    void bindSharedItems(platform::forms::Context& context) override { items_.bind(context); }
    void bindSharedFiles(platform::forms::Context& context) override {
        impresoras_ = &common::bindSharedFile(context, records::Impresoras::file);
    }

    template <class Job>
    void runWhenTheStationPrints(Job job) {
        const records::ConstRecordRef<records::Cajas> station(items_.reg07Par.view());
        if (station.digit(records::Cajas::kitchenOrdersPrinted) == 1) {
            this->ctl(Names::lbldocumento).setCaption(items_.referencia07.text());
            job();
        }
        this->closeForm();
    }

    template <class Job>
    void runWhenTheStationPrintsVoids(Job job) {
        const records::ConstRecordRef<records::Cajas> station(items_.reg07Par.view());
        if (station.digit(records::Cajas::voidTicketsPrinted) == 1) job();
        this->closeForm();
    }

    JobItems items_;
    platform::data::IndexedFile* impresoras_ = nullptr;
};

}  // namespace forms::kitchen
