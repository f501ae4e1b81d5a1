#include "forms/payment/frmDatosCliente.h"

#include <optional>

#include "forms/common/closes_when_done.h"
#include "forms/common/campo_picture.h"
#include "forms/common/commit_outcome.h"
#include "forms/common/done_before_failure.h"
#include "forms/common/message_title.h"
#include "forms/common/shared_files.h"
#include "forms/payment/customer_file.h"
#include "platform/data/data_context.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/paths/paths.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "platform/values/text_length.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/document_ref.h"
#include "records/empresas.h"
#include "records/items/customers.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/tasasiva.h"

namespace forms::payment {

using platform::forms::EventArgs;
using records::Cajas;
using records::Clientes;
using records::ConstRecordRef;
using records::Empresas;
using records::Record;
namespace it = records::items;

void FrmDatosCliente::bindSharedItems(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    existeCliente_ = items.bind(it::kExisteCliente);
    mesaLectura_ = items.bind(it::kMesaLectura);
    clienteTraido_ = items.bind(it::kClienteTraido);
    reg07Par_ = items.bind(it::kReg07Par);
    regEmpPar_ = items.bind(it::kRegEmpPar);
    regIvaPar_ = items.bind(it::kRegIvaPar);
    actualizacionCliente_ = items.bind(it::kActualizacionCliente);
    documentoFiscal_ = items.bind(it::kDocumentoFiscal);
    tamanoVariable_ = items.bind(it::kTamanoVariable);
    variable_ = items.bind(it::kVariable);
    formaPago2602_ = items.bind(it::kFormaPago2602);
    activa2602_ = items.bind(it::kActiva2602);
    ivaDecreto2602_ = items.bind(it::kIvaDecreto2602);
    campo_ = items.bind(it::kCampo);
    tamanoCampo_ = items.bind(it::kTamanoCampo);
}

void FrmDatosCliente::bindSharedFiles(platform::forms::Context& context) {
    customers_ = &common::bindSharedFile(context, records::Clientes::file);
}

void FrmDatosCliente::frmDatosCliente_Opened() {
    currentBox_ = 1;
    currentLength_ = 0;
    ctl(btnConsultar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    ctl(lblDatosCliente, 1).setCaption(company.text(Empresas::taxIdLabel));

    // The caller's header: its customer and its stored decree payment form
    // ("0" for an order not on file).
    const HeaderKind kind = openingHeader();
    const HeaderCustomer header = readHeaderCustomer(context().service<platform::data::DataContext>(), kind,
                                                     headerKey(kind));
    setDecreeForm(header.found ? decreeDigit(header.decreeByte) : it::kDecreeNone);
    const auto customer = findCustomer(*customers_, header.code);
    existeCliente_.set(customer ? it::kCustomerFound : it::kCustomerNotFound);
    showCustomer(customer ? *customer : Record<Clientes>{});
    box(1).setText(header.code);

    const bool decreeShown = decreeOn() && kind == HeaderKind::Order;
    ctl(CMFormaPago).setVisible(decreeShown);
    ctl(btnFormaPago).setVisible(decreeShown);
    if (decreeShown) {
        if (!customer) {
            const ConstRecordRef<records::Tasasiva> rates(regIvaPar_.view());
            const auto decreeRate = platform::values::readNumeric(ivaDecreto2602_.view(), {2, false});
            setDecreeForm(decreeFromRate(decreeRate, rates.number(records::Tasasiva::rate1),
                                         rates.number(records::Tasasiva::rate2), rates.number(records::Tasasiva::rate3),
                                         decreeForm()));
        }
        MOSTRARFORMAPAGO();
    } else {
        setDecreeForm(it::kDecreeCash);
    }
    box(1).setFocus();
}

void FrmDatosCliente::txtDatosCliente_GotFocus(EventArgs& e) {
    if (e.index == 1) lookUpCode();
}

void FrmDatosCliente::lookUpCode() {
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    const std::string key = customerKey(box(1).text(), company.text(Empresas::taxIdLabel));
    box(1).setText(key);
    lookedUpKey_ = key;
    const auto found = findCustomer(*customers_, key);
    existeCliente_.set(found ? it::kCustomerFound : it::kCustomerNotFound);
    if (found) return showCustomer(*found);

    Record<Clientes> shown;
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    if (desk.digit(Cajas::registryLookup) == 1) {
        const auto name = registryName(context().service<platform::data::DataContext>(),
                                       context().service<platform::data::StationPaths>(), key);
        if (name) shown.setText(Clientes::customerName, *name);
    }
    shown.setText(Clientes::address, desk.text(Cajas::defaultCustomerAddress));
    showCustomer(shown);
}

void FrmDatosCliente::showCustomer(const Record<Clientes>& customer) {
    box(2).setText(customer.text(Clientes::customerName));
    box(3).setText(customer.text(Clientes::address));
    box(4).setText(customer.text(Clientes::email));
    box(5).setText(customer.text(Clientes::telephone));
}

void FrmDatosCliente::btnAceptar_Click() {
    const CustomerBoxes boxes = readBoxes();
    const Refusal refusal = refusalOf({decreeOn(), decreeForm(), boxes.code, boxes.name});
    if (refusal == Refusal::None || refusal == Refusal::BadCode) {
        variable_.set(platform::text::fit(boxes.code, kCodeWidth));
        platform::values::storeLength(tamanoVariable_.bytes(), platform::values::tamanoVariable(variable_.view()));
    }
    if (refusal != Refusal::None) return refuse(refusal);
    // From here the dialog is left however the store ends.
    const common::ClosesWhenDone leaving(form());

    // The code stored is looked up again when it is not the one last looked up.
    const std::string code = platform::text::fit(boxes.code, kCodeWidth);
    if (code != lookedUpKey_)
        existeCliente_.set(findCustomer(*customers_, code) ? it::kCustomerFound : it::kCustomerNotFound);
    // The customer and the order's or document's header in one unit: both
    // written or neither, so that no header names a customer the file
    // could not store. Every box is shown once the unit has ended.
    const auto& data = context().service<platform::data::DataContext>();
    const std::string_view tag = actualizacionCliente_.view();
    const bool onHeader = tag == it::kForOrder || tag == it::kForDocument;
    const HeaderKind kind = tag == it::kForOrder ? HeaderKind::Order : HeaderKind::Document;
    const std::string key = onHeader ? headerKey(kind) : std::string();
    std::string told, failed;
    StoreOutcome stored = StoreOutcome::Stored;
    platform::data::FileOutcome committed{platform::data::Status::Ok};
    {
        std::optional<HeldHeader> held;  // before the unit's first write, to its end
        if (onHeader) held.emplace(data, kind, key);
        platform::data::UnitOfWork unit(data);
        stored = storeCustomer(*customers_, existeCliente_.view() == it::kCustomerFound, boxes, told);
        if (onHeader) failed = putHeaderCustomer(data, kind, key, code, decreeForm());
        if (failed.empty()) committed = unit.commit();
    }
    if (stored != StoreOutcome::Stored) stop(told);
    const bool tried = failed.empty();
    // A commit not made sure, or refused by the stopped station, is the
    // station's to tell; one the files refused ended the procedure there.
    if (!failed.empty()) {
        showFailure(platform::text::cp(failed), common::kMessageTitle, platform::forms::kStyleStop);
    } else if (tried && committed.ok() && onHeader) {
        // On file: a failure showing the order or the document again says so first.
        common::tellFailuresAfterDone(
            kind == HeaderKind::Order ? "Cliente de la mesa " + std::string(platform::text::trimRight(key))
                                      : "Cliente del documento " + records::DocumentRef::fromStored(key).shown(),
            "grabado");
    }
    activa2602_.set(decreeForm() == it::kDecreeElectronic ? "1" : "0");
}

void FrmDatosCliente::refuse(Refusal refusal) {
    stop(refusalText(refusal));
    switch (refusal) {
        case Refusal::PaymentForm: return ctl(btnFormaPago).setFocus();
        case Refusal::EmptyName: return box(2).setFocus();
        default: return box(1).setFocus();
    }
}

void FrmDatosCliente::stop(std::string_view utf8Text) {
    showMessage(platform::text::cp(utf8Text), common::kMessageTitle, platform::forms::kStyleStop);
}

CustomerBoxes FrmDatosCliente::readBoxes() {
    return {box(1).text(), box(2).text(), box(3).text(), box(4).text(), box(5).text()};
}

platform::forms::Control& FrmDatosCliente::box(int element) { return ctl(txtDatosCliente, element); }

bool FrmDatosCliente::decreeOn() const {
    return ConstRecordRef<Empresas>(regEmpPar_.view()).digit(Empresas::decree2602) == 1;
}

char FrmDatosCliente::decreeForm() const { return formaPago2602_.view().front(); }

void FrmDatosCliente::setDecreeForm(char form) { formaPago2602_.set(std::string_view(&form, 1)); }

HeaderKind FrmDatosCliente::openingHeader() const {
    return actualizacionCliente_.view() == it::kForDocument ? HeaderKind::Document : HeaderKind::Order;
}

std::string FrmDatosCliente::headerKey(HeaderKind kind) const {
    return kind == HeaderKind::Order ? mesaLectura_.text() : documentoFiscal_.text();
}

const platform::forms::EventTable<FrmDatosCliente> FrmDatosCliente::events = {
    {on::frmDatosCliente_Opened, &FrmDatosCliente::frmDatosCliente_Opened},
    {on::txtDatosCliente_GotFocus, &FrmDatosCliente::txtDatosCliente_GotFocus},
    {on::txtDatosCliente_LostFocus, &FrmDatosCliente::txtDatosCliente_LostFocus},
    {on::txtDatosCliente_KeyPress, &FrmDatosCliente::txtDatosCliente_KeyPress},
    {on::BtnCliente_Click, &FrmDatosCliente::BtnCliente_Click},
    {on::lblDatosCliente_Click, &FrmDatosCliente::lblDatosCliente_Click},
    {on::btnCorregir_Click, &FrmDatosCliente::btnCorregir_Click},
    {on::btnBorrarTodo_Click, &FrmDatosCliente::btnBorrarTodo_Click},
    {on::btnConsultar_Click, &FrmDatosCliente::btnConsultar_Click},
    {on::btnSalir_Click, &FrmDatosCliente::btnSalir_Click},
    {on::btnAceptar_Click, &FrmDatosCliente::btnAceptar_Click},
    {on::btnFormaPago_Click, &FrmDatosCliente::btnFormaPago_Click},
    {on::btnFormaPago_KeyPress, &FrmDatosCliente::btnFormaPago_KeyPress},
};

}  // namespace forms::payment

OSTREL_FORM_PROGRAM(forms::payment::FrmDatosCliente);
