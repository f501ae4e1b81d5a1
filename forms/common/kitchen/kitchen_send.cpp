#include "forms/common/kitchen/kitchen_send.h"

#include "formdefs/bind/programs.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/context.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/forms/runtime.h"
#include "platform/items/registry.h"
#include "platform/operation/operation.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::common {
namespace {

// The stopped station's refusal was told since the user's last input (the
// leaving's send, before the closing's): a send would only be refused again.
bool refusedInThisAction() {
    return platform::data::writesStopped() && platform::operation::refusalTold();
}

}  // namespace

void sendKitchenOrders(platform::forms::Form& asker, std::string_view kind) {
    using records::Cajas;
    using records::ConstRecordRef;
    using records::Empresas;
    namespace it = records::items;
    // A doomed action sends nothing and opens no kitchen form: its failure,
    // told once (a failed sync's notice, the stopped station's refusal), is
    // all the waiter hears of it.
    if (platform::operation::doomed() || refusedInThisAction()) return;
    // A stopped station refuses the send here, told once by the net under the
    // procedure, so that the action goes on to what it does after the send
    // (the order screen's leaving); the kitchen forms, which write, would be
    // refused as they open, ending the procedure that opens them.
    if (platform::data::refusedByStoppedStation()) return;
    auto& items = asker.runtime().context().service<platform::items::Registry>();
    items.bind(it::kTipoFactura).set(kind);
    const auto desk = items.bind(it::kReg07Par);
    items.bind(it::kCajaLectura).set(ConstRecordRef<Cajas>(desk.view()).code(Cajas::deskCode));
    platform::forms::openForm(asker, formdefs::programs::FRMIMPRIMIRCOMANDA);
    // The first form refused by the stopped station: the second copy's form
    // is not opened, to be refused again. (One stopped by a failure, as it
    // opened or after, ended this procedure inside its opening.)
    if (refusedInThisAction()) return;
    const auto companyItem = items.bind(it::kRegEmpPar);
    const ConstRecordRef<Empresas> company(companyItem.view());
    if (!isFixedFirm(company.text(Empresas::companyName)) && company.digit(Empresas::singleKitchenCopy) != 1)
        platform::forms::openForm(asker, formdefs::programs::FRMIMPRIMIRCOMANDA2);
}

}  // namespace forms::common
