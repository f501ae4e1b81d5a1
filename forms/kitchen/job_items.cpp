/*
 * Binds the shared items that the kitchen forms use to pass a request between them. Each form
 * binds the same registry keys, so what a caller such as frmPruebaComandas sets is what the job
 * form reads.
 */
#include "forms/kitchen/job_items.h"

#include "platform/items/registry.h"
#include "records/items/authorization.h"
#include "records/items/order_entry.h"
#include "records/items/printing.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"

namespace forms::kitchen {

// Called from a form's bindSharedItems. A new member needs its line here too, or it stays a
// default item with no link to the registry.
void JobItems::bind(platform::forms::Context& context) {
    namespace items = records::items;
    auto& registry = context.service<platform::items::Registry>();
    referencia07 = registry.bind(items::kReferencia07);
    tipoFactura = registry.bind(items::kTipoFactura);
    mesaLectura = registry.bind(items::kMesaLectura);
    cajaLectura = registry.bind(items::kCajaLectura);
    reg07Par = registry.bind(items::kReg07Par);
    reg08Par = registry.bind(items::kReg08Par);
    regEmpPar = registry.bind(items::kRegEmpPar);
    regUsrPar = registry.bind(items::kRegUsrPar);
    fechaSistema = registry.bind(items::kFechaSistema);
    usuarioQueAutoriza = registry.bind(items::kUsuarioQueAutoriza);
    regAnulacion = registry.bind(items::kRegAnulacion);
    tamanoComando = registry.bind(items::kTamanoComando);
    tamanoComando1 = registry.bind(items::kTamanoComando1);
}

}  // namespace forms::kitchen
