#include "tests/support/print_caller.h"

#include <string>
#include <vector>

#include "formdefs/system_catalog.h"
#include "forms/all_programs.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/record_access.h"
#include "forms/common/shared_files.h"
#include "platform/data/data_context.h"
#include "platform/forms/runtime.h"
#include "platform/items/registry.h"
#include "platform/values/date.h"
#include "records/impresoras.h"
#include "records/items/closing.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"
#include "records/items/printing.h"
#include "records/items/reports.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/tasasiva.h"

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
    {"name": "btnSalir", "kind": "commandButton", "id": "0x07000006", "caption": "Salir"},
    {"name": "btnFiscal", "kind": "commandButton", "id": "0x07000007", "caption": "Fiscal"},
    {"name": "txtCaja", "kind": "textBox", "id": "0x07000008"},
    {"name": "txtForma", "kind": "textBox", "id": "0x07000009"},
    {"name": "btnAbrir", "kind": "commandButton", "id": "0x0700000A", "caption": "Abrir"},
    {"name": "txtMesa", "kind": "textBox", "id": "0x0700000B"},
    {"name": "txtIva", "kind": "textBox", "id": "0x0700000C"},
    {"name": "btnHistorico", "kind": "commandButton", "id": "0x0700000D", "caption": "Histórico"},
    {"name": "btnPrecuenta", "kind": "commandButton", "id": "0x0700000E", "caption": "Precuenta"},
    {"name": "txtCajaGlobal", "kind": "textBox", "id": "0x0700000F"},
    {"name": "btnReporte", "kind": "commandButton", "id": "0x07000010", "caption": "Reporte"},
    {"name": "txtOrigen", "kind": "textBox", "id": "0x07000011"}
  ]
})";

class FrmPruebaImpresion : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const platform::forms::EventTable<FrmPruebaImpresion> events;

    // Run alone (no login before it), the caller leaves the items as a login
    // of JOSE PEREZ at desk 01 of the demo does.
    void frmPruebaImpresion_Opened() {
        auto& registry = context().service<platform::items::Registry>();
        auto desk = registry.bind(records::items::kReg07Par);
        if (desk.view().find_first_not_of(' ') != std::string_view::npos) return;
        const auto& data = context().service<platform::data::DataContext>();
        auto load = [&](const platform::items::ItemDecl& item, std::string_view file, std::string_view key) {
            forms::common::OpenFile open(data, file);
            if (!open.ok()) return;
            std::string image(open->record().size(), ' ');
            image.replace(1, key.size(), key);
            open->setRecord(image);
            if (open->read(0).ok()) registry.bind(item).set(open->record());
        };
        load(records::items::kRegEmpPar, "EMPRESAS", "1");
        load(records::items::kRegUsrPar, "USUARIOS", "1111");
        load(records::items::kReg07Par, "CAJAS", "01");
        // The tax period in force, as the login leaves it.
        forms::common::OpenFile taxes(data, "TASASIVA");
        if (taxes.ok()) {
            forms::common::KeyOrder<records::Tasasiva> periods(taxes.file(), "");
            if (const auto* first = periods.next()) registry.bind(records::items::kRegIvaPar).set(first->bytes());
        }
        platform::values::refreshWorkingDate(context().service<platform::values::Clock>(),
                                             registry.bind(records::items::kFechaSistema).bytes());
    }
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
    void btnHistorico_Click() {
        context().service<platform::items::Registry>().bind(records::items::kIvaDecreto2602).set(ctl("txtIva").text());
        print("frmImprimirDocumentoH");
    }
    // As the order screen leaves them: the table in MESA-LECTURA, its record in REG-08-PAR.
    void btnPrecuenta_Click() {
        auto& registry = context().service<platform::items::Registry>();
        const std::string table = ctl("txtMesa").text();
        registry.bind(records::items::kMesaLectura).set(table);
        const auto found = forms::common::findByKey<records::Mesas>(context().service<platform::data::DataContext>(),
                                                                    table);
        if (found) registry.bind(records::items::kReg08Par).set(found->bytes());
        openForm("frmImprimirPrecuenta");
    }
    void btnSalir_Click() { closeForm(); }
    // Any form by name (txtForma) with REFERENCIA-07; txtCaja, when typed,
    // names the station's desk (REG-07-PAR) first.
    void btnAbrir_Click() {
        auto& registry = context().service<platform::items::Registry>();
        takeStationDesk();
        registry.bind(records::items::kReferencia07).set(ctl("txtReferencia").text());
        openForm(ctl("txtForma").text());
    }
    // A report form by name (txtForma), for the desk typed in txtCajaGlobal,
    // as the closing and the options menu open them; txtOrigen goes into the
    // three report tags, so that the dialogs open with any tag but the
    // closing's, which no form of the system gives them.
    void btnReporte_Click() {
        auto& registry = context().service<platform::items::Registry>();
        registry.bind(records::items::kCajaGlobalExternal).set(ctl("txtCajaGlobal").text());
        const std::string tag = ctl("txtOrigen").text();
        for (const auto& item : {records::items::kOrigenReporteVDocumentos, records::items::kOrigenReporteVProductos,
                                 records::items::kOrigenReporteMovimientos})
            registry.bind(item).set(tag);
        openForm(ctl("txtForma").text());
    }
    // A fiscal driver (txtForma, frmImprimirBixolon when blank): txtTipo
    // goes into TIPO-FISCAL; txtCaja, when typed, names the station's desk.
    void btnFiscal_Click() {
        auto& registry = context().service<platform::items::Registry>();
        takeStationDesk();
        registry.bind(records::items::kReferencia07).set(ctl("txtReferencia").text());
        registry.bind(records::items::kTipoFiscal).set(ctl("txtTipo").text());
        const std::string driver = ctl("txtForma").text();
        openForm(driver.empty() ? "frmImprimirBixolon" : driver);
    }

private:
    // The desk typed in txtCaja, when typed and found, as the station's desk (REG-07-PAR).
    void takeStationDesk() {
        const std::string desk = ctl("txtCaja").text();
        if (desk.empty()) return;
        const auto found = forms::common::findByKey<records::Cajas>(context().service<platform::data::DataContext>(),
                                                                    desk);
        if (found) context().service<platform::items::Registry>().bind(records::items::kReg07Par).set(found->bytes());
    }
    void print(const char* form) {
        auto& registry = context().service<platform::items::Registry>();
        registry.bind(records::items::kReferencia07).set(ctl("txtReferencia").text());
        registry.bind(records::items::kTipoFactura).set(ctl("txtTipo").text());
        openForm(form);
    }
};

const platform::forms::EventTable<FrmPruebaImpresion> FrmPruebaImpresion::events = {
    {"frmPruebaImpresion", Ev::Opened, &FrmPruebaImpresion::frmPruebaImpresion_Opened},
    {"btnDocumento", Ev::Click, &FrmPruebaImpresion::btnDocumento_Click},
    {"btnDisenador", Ev::Click, &FrmPruebaImpresion::btnDisenador_Click},
    {"btnHistorico", Ev::Click, &FrmPruebaImpresion::btnHistorico_Click},
    {"btnPrecuenta", Ev::Click, &FrmPruebaImpresion::btnPrecuenta_Click},
    {"btnSalir", Ev::Click, &FrmPruebaImpresion::btnSalir_Click},
    {"btnFiscal", Ev::Click, &FrmPruebaImpresion::btnFiscal_Click},
    {"btnAbrir", Ev::Click, &FrmPruebaImpresion::btnAbrir_Click},
    {"btnReporte", Ev::Click, &FrmPruebaImpresion::btnReporte_Click},
};

}  // namespace

PrintCallerModule::PrintCallerModule() : catalog(formdefs::systemCatalog()) {
    forms::registerAllPrograms(programs);
    catalog.addJson(kCaller, "frmPruebaImpresion");
    programs.add<FrmPruebaImpresion>("FRMPRUEBAIMPRESION");
}

}  // namespace ostrel::testing
