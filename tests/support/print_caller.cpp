#include "tests/support/print_caller.h"

#include <string>
#include <vector>

#include "forms/all_programs.h"
#include "forms/common/print_reads.h"
#include "forms/common/shared_files.h"
#include "records/impresoras.h"
#include "records/items/startup.h"
#include "formdefs/embedded.h"
#include "platform/forms/runtime.h"
#include "platform/items/registry.h"
#include "records/items/order_entry.h"
#include "records/items/printing.h"

namespace ostrel::testing {
namespace {

using platform::forms::Ev;

const char* kCaller = R"({
  "form": "frmPruebaImpresion", "caption": "Prueba de impresión", "width": 300, "height": 120,
  "controls": [
    {"name": "txtReferencia", "kind": "textBox", "id": "0x07000002"},
    {"name": "txtTipo", "kind": "textBox", "id": "0x07000003"},
    {"name": "btnDocumento", "kind": "commandButton", "id": "0x07000004", "caption": "Documento"},
    {"name": "btnDisenador", "kind": "commandButton", "id": "0x07000005", "caption": "Diseñador"},
    {"name": "btnSalir", "kind": "commandButton", "id": "0x07000006", "caption": "Salir"}
  ]
})";

class FrmPruebaImpresion : public platform::forms::Program {
public:
    static const platform::forms::EventTable<FrmPruebaImpresion> events;

    void btnDocumento_Click() { print("frmImprimirDocumento"); }
    // As the print dispatch does: the station desk's printer into the shared
    // printer area first, blank when it cannot be read.
    void btnDisenador_Click() {
        auto& printers = forms::common::bindSharedFile(context(), records::Impresoras::file);
        const records::ConstRecordRef<records::Cajas> desk(
            context().service<platform::items::Registry>().bind(records::items::kReg07Par).view());
        forms::common::LEERIMPRESORA(printers, desk.code(records::Cajas::documentPrinter),
                                     forms::common::StatusRule::character('1'));
        print("frmImprimirDisenador");
    }
    void btnSalir_Click() { closeForm(); }

private:
    void print(const char* form) {
        auto& registry = context().service<platform::items::Registry>();
        registry.bind(records::items::kReferencia07).set(ctl("txtReferencia").text());
        registry.bind(records::items::kTipoFactura).set(ctl("txtTipo").text());
        openForm(form);
    }
};

const platform::forms::EventTable<FrmPruebaImpresion> FrmPruebaImpresion::events = {
    {"btnDocumento", Ev::Click, &FrmPruebaImpresion::btnDocumento_Click},
    {"btnDisenador", Ev::Click, &FrmPruebaImpresion::btnDisenador_Click},
    {"btnSalir", Ev::Click, &FrmPruebaImpresion::btnSalir_Click},
};

platform::forms::Catalog systemCatalog() {
    std::vector<platform::forms::SourceFile> files;
    for (const auto& f : formdefs::files())
        if (f.name != nullptr) files.push_back({f.name, f.text()});
    return platform::forms::Catalog::fromFiles(files);
}

}  // namespace

PrintCallerModule::PrintCallerModule() : catalog(systemCatalog()) {
    forms::registerAllPrograms(programs);
    catalog.addJson(kCaller, "frmPruebaImpresion");
    programs.add<FrmPruebaImpresion>("FRMPRUEBAIMPRESION");
}

}  // namespace ostrel::testing
