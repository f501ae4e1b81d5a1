#include "forms/access/frmVr.h"

#include <array>

#include "forms/access/exchange_values.h"
#include "forms/common/done_before_failure.h"
#include "forms/common/closes_when_done.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "records/empresas.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::access {

using platform::forms::kKeyEnter;
using platform::forms::kKeyEsc;
using platform::forms::kStyleStop;

namespace {

using platform::data::OpenMode;
using platform::forms::EventArgs;
using platform::forms::Ev;
using records::Empresas;

constexpr std::string_view kCompanyCode = "1";

// The three boxes and the company-record fields they edit, in tab order.
struct Box {
    platform::forms::ControlName name;
    ExchangeValue value;
    const records::UnsignedField<Empresas>& field;
};
const std::array<Box, 3> kBoxes{{
    {FrmVr::txtVr, ExchangeValue::Reference, Empresas::referenceValue},
    {FrmVr::txtFc, ExchangeValue::Currency1, Empresas::currency1ExchangeFactor},
    {FrmVr::txtFc2, ExchangeValue::Currency2, Empresas::currency2ExchangeFactor},
}};

}  // namespace

void FrmVr::bindSharedItems(platform::forms::Context& context) {
    regEmpPar_ = context.service<platform::items::Registry>().bind(records::items::kRegEmpPar);
}

void FrmVr::frmVr_Opened() {
    const auto read = common::findByKey<Empresas>(context().service<platform::data::DataContext>(), kCompanyCode);
    const bool found = read.record.has_value();
    const records::Record<Empresas> company = found ? *read.record : records::Record<Empresas>();
    for (const Box& box : kBoxes) ctl(box.name).setNumber(found ? company.number(box.field) : Decimal{0, 2});
    ctl(txtVr).setFocus();
}

void FrmVr::keyInBox(const EventArgs& e, platform::forms::ControlName next) {
    if (e.key == kKeyEnter) ctl(next).setFocus();
    else if (e.key == kKeyEsc) closeForm();
}

void FrmVr::txtVr_KeyPress(EventArgs& e) { keyInBox(e, txtFc); }
void FrmVr::txtFc_KeyPress(EventArgs& e) { keyInBox(e, txtFc2); }
void FrmVr::txtFc2_KeyPress(EventArgs& e) { keyInBox(e, btnActualizar); }

void FrmVr::btnActualizar_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) closeForm();
}

void FrmVr::btnSalir_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) closeForm();
}

void FrmVr::btnSalir_Click() { closeForm(); }

void FrmVr::btnActualizar_Click() {
    common::OpenFile empresas(context().service<platform::data::DataContext>(), Empresas::file, OpenMode::Update);
    const auto stored = empresas.ok() ? common::findByKey<Empresas>(empresas.file(), kCompanyCode)
                                      : common::Found<Empresas>{std::nullopt, empresas.opened()};
    if (!stored) {
        empresas.close();
        showMessage("Error en Empresas", common::kMessageTitle, kStyleStop);
        return;
    }

    // A value the record cannot keep as typed is refused before anything is
    // written; the form stays open on that box.
    std::array<Decimal, 3> typed;
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        typed[i] = ctl(kBoxes[i].name).number();
        const std::string refusal = exchangeValueRefusal(kBoxes[i].value, typed[i]);
        if (!refusal.empty()) {
            empresas.close();
            showMessage(refusal, common::kMessageTitle, kStyleStop);
            ctl(kBoxes[i].name).setFocus();
            return;
        }
    }

    records::RecordRef<Empresas> shared(regEmpPar_.bytes());
    for (std::size_t i = 0; i < kBoxes.size(); ++i) shared.move(kBoxes[i].field, storedExchangeValue(typed[i]));

    // The station converts with the new values from here on, even when the
    // rewrite is refused; the message says they were not saved. The record
    // is read again under its lock and held to its rewrite, so that no other
    // station's change to it is written over: one another station holds, or
    // a rewrite the files refuse, ends the operation there, told in the
    // data layer's words; the dialog closes all the same.
    const common::ClosesWhenDone leaving(form());
    const auto held = common::findByKey<Empresas>(empresas.file(), kCompanyCode, 0, platform::data::LockMode::With);
    if (!held) {
        empresas.close();
        showMessage("Error en Empresas", common::kMessageTitle, kStyleStop);
        return;
    }
    records::RecordRef<Empresas> company(empresas->area());
    for (std::size_t i = 0; i < kBoxes.size(); ++i) company.move(kBoxes[i].field, storedExchangeValue(typed[i]));
    const bool saved = empresas->rewrite().ok();
    empresas.close();
    if (saved) common::tellFailuresAfterDone("Valores de cambio", "grabados");
    else showFailure(platform::text::cp("Problemas al actualizar EMPRESAS!"), common::kMessageTitle, kStyleStop);
}

const platform::forms::EventTable<FrmVr> FrmVr::events = {
    {on::frmVr_Opened, &FrmVr::frmVr_Opened},
    {on::txtVr_KeyPress, &FrmVr::txtVr_KeyPress},
    {on::txtFc_KeyPress, &FrmVr::txtFc_KeyPress},
    {on::txtFc2_KeyPress, &FrmVr::txtFc2_KeyPress},
    {on::btnActualizar_KeyPress, &FrmVr::btnActualizar_KeyPress},
    {on::btnSalir_KeyPress, &FrmVr::btnSalir_KeyPress},
    {on::btnActualizar_Click, &FrmVr::btnActualizar_Click},
    {on::btnSalir_Click, &FrmVr::btnSalir_Click},
};

}  // namespace forms::access

OSTREL_FORM_PROGRAM(forms::access::FrmVr);
