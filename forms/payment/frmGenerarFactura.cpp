// frmGenerarFactura: the fiscal-desk copy of the document REFERENCIA-07
// (forms/payment/fiscal_desk_copy.h), then its print on the fiscal desk's
// printer: the desk's customer switch into DATOS-CLIENTE-LEC, the customer
// dialog for a copy without customer when the switch is on, the fiscal
// status check for the printers that have one, and the print form of the
// printer's model. It closes whatever happened.
#include "formdefs/bind/frmGenerarFactura.h"
#include "formdefs/bind/programs.h"
#include "forms/common/commit_outcome.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/desk_printer.h"
#include "forms/common/printing/print_dispatch.h"
#include "forms/common/record_access.h"
#include "forms/payment/fiscal_desk_copy.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/document_ref.h"
#include "records/facturas_t.h"
#include "records/impresoras.h"
#include "records/items/customers.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"

namespace forms::payment {

namespace {

namespace items = records::items;
using formdefs::programs;
using records::Cajas;
using records::Impresoras;

class FrmGenerarFactura : public platform::forms::FormProgram<formdefs::bind::frmGenerarFactura> {
public:
    static const platform::forms::EventTable<FrmGenerarFactura> events;
    // The copy is written to the fiscal desk's files.
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }

    void frmGenerarFactura_Opened() {
        ctl(lbldocumento).setCaption(registry().bind(items::kReferencia07).text());
        GENERARFACTURA();
        closeForm();
    }

private:
    platform::items::Registry& registry() { return context().service<platform::items::Registry>(); }
    // A failure of a file the copy met is told by the copy's message in its
    // one shape: shown here, it counts as told.
    void message(std::string_view utf8, bool stop = false) {
        showFailure(platform::text::cp(utf8), common::kMessageTitle,
                    stop ? platform::forms::kStyleStop : platform::forms::kStyleExclamation);
    }

    void GENERARFACTURA() {
        // Opened by an action whose failure was told (a print that could not
        // read its document): the copy would commit nothing, and says nothing.
        if (common::failureTold()) return;
        const auto& data = context().service<platform::data::DataContext>();
        const std::string reg07(registry().bind(items::kReg07Par).view());
        const auto copy = copyToFiscalDesk(data, reg07, std::string(registry().bind(items::kReferencia07).view()));
        if (copy.newId.empty()) {
            if (!copy.message.empty()) message(copy.message, copy.stop);
            return;
        }
        registry().bind(items::kDocumentoFiscal).set(copy.newId);

        const std::string model = REVISADONDEIMPRIME(data, copy.newId);
        const auto header = common::findByKey<records::FacturasT>(data, copy.newId);
        if (registry().bind(items::kDatosClienteLec).view() == "1" && header &&
            platform::text::isBlank(header->text(records::FacturasT::customerCode))) {
            registry().bind(items::kActualizacionCliente).set(items::kForDocument);
            form().openForm(programs::FRMDATOSCLIENTE.text());
        }
        const bool checked = common::isModel(model, "BIXOLON 270") || common::isModel(model, "BIXOLON 350");
        if (checked && records::ConstRecordRef<Cajas>(reg07).digit(Cajas::fiscalStatusCheck) == 1) {
            form().openForm(programs::FRMSTATUSFISCAL.text());
            if (registry().bind(items::kRespuestaFiscal).view() == "0")
                return message("Documento no puede ser impreso, impresora fiscal no está lista!");
        }
        const auto chosen = common::printFormFor(
            model, false, records::ConstRecordRef<Cajas>(reg07).digit(Cajas::designedLayoutDocuments) == 1);
        if (!chosen) return message(common::kUnknownPrinterModel);
        registry().bind(chosen->item).set(chosen->value);
        registry().bind(items::kReferencia07).set(copy.newId);
        form().openForm(chosen->form);
    }

    // The model of the new document's desk printer; DATOS-CLIENTE-LEC from the desk.
    std::string REVISADONDEIMPRIME(const platform::data::DataContext& data, std::string_view newId) {
        std::string printerCode = "000";
        const auto desk = common::findByKey<Cajas>(data, records::DocumentRef::fromStored(newId).desk());
        if (desk) {
            printerCode = std::string(desk->code(Cajas::documentPrinter));
            registry().bind(items::kDatosClienteLec).set(std::string(desk->bytesOf(Cajas::customerDataAtInvoicing)));
        } else {
            registry().bind(items::kDatosClienteLec).set("0");
            message("Caja no existe al buscar impresora para generar factura!", true);
        }
        constexpr std::string_view missing = "Impresora no existe al buscar impresora para generar factura!";
        return common::deskPrinterModel(data, printerCode, {.failed = missing, .notOnFile = missing},
                                        [this](std::string_view utf8) { message(utf8, true); })
            .value_or(common::noPrinterModel());
    }
};

const platform::forms::EventTable<FrmGenerarFactura> FrmGenerarFactura::events = {
    {on::frmGenerarFactura_Opened, &FrmGenerarFactura::frmGenerarFactura_Opened},
};

}  // namespace

}  // namespace forms::payment

OSTREL_FORM_PROGRAM(forms::payment::FrmGenerarFactura);
