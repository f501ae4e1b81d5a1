#include "forms/payment/frmCancelacion.h"

#include <string_view>

#include "forms/common/message_title.h"
#include "platform/data/data_context.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/fit.h"
#include "records/items/table_context.h"

namespace forms::payment {

using platform::forms::kStyleStop;

using platform::forms::Ev;
namespace items = records::items;

FrmCancelacion::FrmCancelacion() = default;
FrmCancelacion::~FrmCancelacion() = default;

void FrmCancelacion::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    origenCancelacion_ = registry.bind(items::kOrigenCancelacion);
    mesaLectura_ = registry.bind(items::kMesaLectura);
}

void FrmCancelacion::prepareFileBlocks(platform::forms::Context& context) {
    hold_ = std::make_unique<common::TableHold>(context.service<platform::data::DataContext>());
}

// The whole 20 characters are compared: "ESCOGER MESA" and blanks.
bool FrmCancelacion::fromFloor() const {
    const std::string_view tag = origenCancelacion_.view();
    const auto value = items::OrigenCancelacion::fromFloor;
    return platform::text::holdsPadded(tag, value);
}

void FrmCancelacion::frmCancelacion_Opened() {
    ctl(lblMesa).setCaption(mesaLectura_.view());
    if (!fromFloor()) return;
    hold_->take(mesaLectura_.view());
    const std::string message = hold_->message();
    if (!message.empty()) {
        showMessage(message, common::kMessageTitle, kStyleStop);
        closeForm();
    }
}

// The lock goes with the form: it is released only once the form has closed.
void FrmCancelacion::frmCancelacion_Closed() { hold_->release(); }

void FrmCancelacion::btnAceptar_Click() {}

void FrmCancelacion::btnSalir_Click() { closeForm(); }

const platform::forms::EventTable<FrmCancelacion> FrmCancelacion::events = {
    {on::frmCancelacion_Opened, &FrmCancelacion::frmCancelacion_Opened},
    {on::frmCancelacion_Closed, &FrmCancelacion::frmCancelacion_Closed},
    {on::btnAceptar_Click, &FrmCancelacion::btnAceptar_Click},
    {on::btnSalir_Click, &FrmCancelacion::btnSalir_Click},
};

}  // namespace forms::payment

OSTREL_FORM_PROGRAM(forms::payment::FrmCancelacion);
