#include "forms/common/kitchen/kitchen_send.h"

#include "formdefs/bind/programs.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/context.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/forms/runtime.h"
#include "platform/items/registry.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::common {

void sendKitchenOrders(platform::forms::Form& asker, std::string_view kind) {
    using records::Cajas;
    using records::ConstRecordRef;
    using records::Empresas;
    namespace it = records::items;
    // A station that stopped writing sends nothing and opens no kitchen form:
    // the refusal is told once for the user's action, whatever else of it
    // would send (the leaving and the screen's close both do).
    if (platform::data::refusedByStoppedStation()) return;
    auto& items = asker.runtime().context().service<platform::items::Registry>();
    items.bind(it::kTipoFactura).set(kind);
    const auto desk = items.bind(it::kReg07Par);
    items.bind(it::kCajaLectura).set(ConstRecordRef<Cajas>(desk.view()).code(Cajas::deskCode));
    platform::forms::openForm(asker, formdefs::programs::FRMIMPRIMIRCOMANDA);
    const auto companyItem = items.bind(it::kRegEmpPar);
    const ConstRecordRef<Empresas> company(companyItem.view());
    if (!isFixedFirm(company.text(Empresas::companyName)) && company.digit(Empresas::singleKitchenCopy) != 1)
        platform::forms::openForm(asker, formdefs::programs::FRMIMPRIMIRCOMANDA2);
}

}  // namespace forms::common
