#include "forms/transfers/frmMudarProductoMesa.h"

#include "forms/common/message_title.h"
#include "forms/common/pending_document.h"
#include "forms/common/record_access.h"
#include "forms/common/table_hold.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "records/mesas.h"

namespace forms::transfers {

using records::Mesas;

void FrmMudarProductoMesa::SELECCIONARMESA() {
    const auto& data = context().service<platform::data::DataContext>();
    const std::string destination(mesaDestino_.view());
    auto end = [&](std::string_view message) {
        if (!message.empty()) notice(message);
        repaint();
    };

    if (destination == mesaLectura_.view()) return end("Mesa origen es la misma mesa destino!");
    const auto table = common::findByKey<Mesas>(data, destination);
    if (!table || table->digit(Mesas::status) == 1) return end("Mesa no existe o está desactivada!");

    documentoACancelar_.set("0000000000");
    if (const auto pending = common::pendingDocument(data, destination)) {
        documentoACancelar_.set(*pending);
        return end("Mesa tiene una factura pendiente!");
    }

    // The destination is held while the move-products form is open; every
    // way out releases it.
    common::TableHold hold(data);
    if (hold.take(destination) != common::TableHold::Result::Held) {
        showMessage(hold.message(), common::kMessageTitle, platform::forms::kStyleStop);
        return end({});
    }
    openForm(programs::FRMMUDARPRODUCTO);
    hold.release();
    end({});
}

const platform::forms::EventTable<FrmMudarProductoMesa> FrmMudarProductoMesa::events = {
    {on::frmMudarProductoMesa_Opened, &FrmMudarProductoMesa::frmMudarProductoMesa_Opened},
    {on::mesa_Click, &FrmMudarProductoMesa::mesa_Click},
    {on::Ambiente_Click, &FrmMudarProductoMesa::Ambiente_Click},
    {on::btnSalir_Click, &FrmMudarProductoMesa::btnSalir_Click},
    {on::txtMesa_LostFocus, &FrmMudarProductoMesa::txtMesa_LostFocus},
    {on::txtMesa_KeyPress, &FrmMudarProductoMesa::txtMesa_KeyPress},
    {on::btnConsultar_Click, &FrmMudarProductoMesa::btnConsultar_Click},
};

}  // namespace forms::transfers

OSTREL_FORM_PROGRAM(forms::transfers::FrmMudarProductoMesa);
