// The money count's opening, the desk choice, LIMPIACAMPOS, the totals and
// leaving; the event table.
#include "forms/closing/frmContarDinero.h"

#include <string>

#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "forms/common/reports/closing_lists.h"
#include "forms/common/sales/amount_fit.h"
#include "forms/common/sales/conversor.h"
#include "platform/data/data_context.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "records/cajas.h"
#include "records/denominaciones.h"
#include "records/empresas.h"
#include "records/impresoras.h"
#include "records/items/closing.h"
#include "records/items/money_count.h"
#include "records/items/payment.h"
#include "records/items/product_entry.h"
#include "records/items/startup.h"
#include "records/usuarios.h"

namespace forms::closing {

using platform::forms::kAnswerYes;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;
using records::Cajas;
using records::ConstRecordRef;
using records::ConteoDinero;
using records::CountRow;
using records::Denominaciones;
using records::RecordRef;
namespace items = records::items;

namespace {

constexpr int kDenominationRows = 14;

const Decimal kZero{0, 2};

}  // namespace

void FrmContarDinero::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    reg07Par_ = registry.bind(items::kReg07Par);
    regUsrPar_ = registry.bind(items::kRegUsrPar);
    regEmpPar_ = registry.bind(items::kRegEmpPar);
    cajaGlobalExternal_ = registry.bind(items::kCajaGlobalExternal);
    impresoraParaCortesXZ_ = registry.bind(items::kImpresoraParaCortesXZ);
    existeRegistro_ = registry.bind(items::kExisteRegistro);
    arreglo_ = registry.bind(items::kArreglo);
    indiceTexto_ = registry.bind(items::kIndiceTexto);
    indiceAdicional_ = registry.bind(items::kIndiceAdicional);
    coma_ = registry.bind(items::kComa);
    literal_ = registry.bind(items::kLiteral);
    cantidad_ = registry.bind(items::kCantidad);
}

void FrmContarDinero::frmContarDinero_Opened() {
    deskChosen_ = false;
    fundAboveCash_ = false;
    clearRows();
    loadDenominations();

    const auto& data = context().service<platform::data::DataContext>();
    const bool everyDesk =
        ConstRecordRef<records::Usuarios>(regUsrPar_.view()).digit(records::Usuarios::anyStationSwitch) != 0;
    const std::string ownDesk(ConstRecordRef<Cajas>(reg07Par_.view()).code(Cajas::deskCode));
    // A missing file leaves its list empty (logged where it was opened).
    (void)common::fillDeskList(ctl(cmbCaja), data, everyDesk, ownDesk);
    (void)common::fillPrinterList(ctl(cmbImpresoraCierre), data);

    ctl(cmbCaja).setFocus();
    indiceTexto_.set("01");
}

// The first 14 denominations in code order: a row each, and its face value in ARREGLO.
void FrmContarDinero::loadDenominations() {
    denominations_ = 0;
    common::OpenFile file(context().service<platform::data::DataContext>(), Denominaciones::file);
    if (!file.ok()) {
        platform::log::warning("conteo sin denominaciones: falta DENOMINACIONES");
        return;
    }
    RecordRef<items::Arreglo> faceValues(arreglo_.bytes());
    common::KeyOrder<Denominaciones> records(file.file(), "00");
    while (denominations_ < kDenominationRows) {
        const auto* denomination = records.next();
        if (!denomination) break;
        const int n = ++denominations_;
        ctl(btnDenominacion, n).setCaption(denomination->text(Denominaciones::caption));
        ctl(btnDenominacion, n).setVisible(true);
        ctl(txtCantidad, n).setVisible(true);
        ctl(txtMonto, n).setVisible(true);
        faceValues.move(items::Arreglo::faceValue(n), denomination->number(Denominaciones::faceValue));
    }
}

void FrmContarDinero::cmbCaja_EntryChosen() {
    const std::string desk = common::entryCode(ctl(cmbCaja).selectedEntry(), common::kDeskCodeLength);
    cajaGlobalExternal_.set(desk);

    // The stored count, or a blank one: a new count never carries another
    // desk's status byte, reserved amount or filler. A read that fails ends
    // the choice there with no desk chosen to save.
    deskChosen_ = false;
    const auto stored = common::findByKey<ConteoDinero>(context().service<platform::data::DataContext>(), desk);
    if (stored) {
        existeRegistro_.set(items::kRecordFound);
        count_ = *stored;
    } else {
        existeRegistro_.set(items::kRecordMissing);
        count_.clear();
        count_.setCode(ConteoDinero::deskCode, desk);
        count_.move(ConteoDinero::reservedAmount, kZero);
        LIMPIACAMPOS();
    }
    deskChosen_ = desk != common::kNoDesk;

    showCount();
    TOTALIZARCONTEODINERO();
    setCutPrinter();

    if (stored && showMessage(platform::text::cp("Desea Borrar el Conteo de Dinero?"), common::kMessageTitle,
                              kStyleQuestionNo) == kAnswerYes) {
        ELIMINARCONTEODINERO();
        deskChosen_ = false;
        ctl(cmbCaja).selectEntry(1);  // by program: no entry-chosen event follows
        ctl(cmbCaja).setFocus();
        return;
    }
    if (denominations_ > 0) ctl(txtCantidad, 1).setFocus();
    else ctl(txtAdicional, 1).setFocus();
}

// Every loaded row and the additional boxes from the count; a zero shows empty.
void FrmContarDinero::showCount() {
    auto show = [](platform::forms::Control& box, Decimal value) {
        if (platform::values::isZero(value)) box.setText("");
        else box.setNumber(value);
    };
    for (int i = 1; i <= denominations_; ++i) {
        show(ctl(txtCantidad, i), row(i).number(CountRow::quantity));
        show(ctl(txtMonto, i), row(i).number(CountRow::rowAmount));
    }
    const ConteoDinero::Amount additional[kAdditionalRows] = {
        ConteoDinero::fixedFund, ConteoDinero::debitCards, ConteoDinero::creditCards,    ConteoDinero::foodVouchers,
        ConteoDinero::cheques,   ConteoDinero::others,     ConteoDinero::foreignCurrency};
    for (int j = 1; j <= kAdditionalRows; ++j) show(ctl(txtAdicional, j), count_.number(additional[j - 1]));
}

// The desk's closing-report printer is preselected, and the fiscal cuts go to
// the printer of the desk's fiscal desk (the desk itself when it has its
// own). A desk not on file proposes printer "000" and names no cut printer;
// a fiscal desk not on file leaves the desk's own.
void FrmContarDinero::setCutPrinter() {
    const auto& data = context().service<platform::data::DataContext>();
    const std::string desk(count_.code(ConteoDinero::deskCode));
    const auto record = common::findByKey<Cajas>(data, desk);
    common::chooseEntryByCode(ctl(cmbImpresoraCierre), record ? record->code(Cajas::closingReportPrinter) : "000");
    if (!record) {
        impresoraParaCortesXZ_.set("");
        return;
    }
    // The cut printer's two digits are the tail of the desk's printer code.
    auto cutPrinter = [](const records::Record<Cajas>& r) { return r.code(Cajas::documentPrinter).substr(1); };
    std::string printer(cutPrinter(*record));
    const std::string_view fiscalDesk = record->code(Cajas::fiscalDesk);
    if (fiscalDesk != desk) {
        if (const auto fiscal = common::findByKey<Cajas>(data, fiscalDesk)) printer = cutPrinter(*fiscal);
        else
            platform::log::warning("caja fiscal " + std::string(fiscalDesk) +
                                   " no encontrada; cortes en la impresora de la caja " + desk);
    }
    impresoraParaCortesXZ_.set(printer);
}

records::RecordRef<CountRow> FrmContarDinero::row(int i) {
    return records::RecordRef<CountRow>(
        count_.mutableBytes().subspan(static_cast<std::size_t>(ConteoDinero::rowAt(i)), CountRow::length));
}

// Quantity, face value and amount of rows 1-20 to zero.
void FrmContarDinero::clearRows() {
    for (int i = 1; i <= ConteoDinero::rowCount; ++i) {
        row(i).move(CountRow::quantity, kZero);
        row(i).move(CountRow::faceValue, kZero);
        row(i).move(CountRow::rowAmount, kZero);
    }
}

// Rows 1-20 and the nine amounts to zero; the desk code, the status byte and
// the reserved amount stay.
void FrmContarDinero::LIMPIACAMPOS() {
    clearRows();
    for (const auto& amount : ConteoDinero::amounts) count_.move(amount, kZero);
}

// A box's text through CONVERSOR; signs and letters count for nothing.
Decimal FrmContarDinero::boxAmount(platform::forms::Control& box) {
    return platform::values::abs(common::convertAmountText(box.text(), coma_, literal_, cantidad_));
}

// A box whose number has more digits than the reading keeps is refused and
// emptied like an amount that overflows its field.
void FrmContarDinero::refuseDroppedDigits() {
    const auto check = [this](platform::forms::Control& box) {
        if (common::conversorKeepsEveryDigit(box.text(), ',')) return;
        showMessage(platform::text::cp(common::kAmountTooLarge), common::kMessageTitle, kStyleExclamation);
        box.setText("");
    };
    for (int i = 1; i <= denominations_; ++i) check(ctl(txtCantidad, i));
    for (int j = 1; j <= kAdditionalRows; ++j) check(ctl(txtAdicional, j));
}

// The boxes totalled into the count and the labels. A box whose number
// would overflow a row amount, the converted currency or the total is
// refused and emptied, and the totals run again without it.
void FrmContarDinero::TOTALIZARCONTEODINERO() {
    refuseDroppedDigits();
    const ConstRecordRef<items::Arreglo> faceValues(arreglo_.view());
    CountTotals t;
    for (;;) {
        CountInputs in;
        for (int i = 1; i <= denominations_; ++i) {
            in.quantities.push_back(boxAmount(ctl(txtCantidad, i)));
            in.faceValues.push_back(faceValues.number(items::Arreglo::faceValue(i)));
        }
        for (int j = 1; j <= kAdditionalRows; ++j)
            in.additional[static_cast<std::size_t>(j - 1)] = boxAmount(ctl(txtAdicional, j));
        in.exchangeFactor1 =
            ConstRecordRef<records::Empresas>(regEmpPar_.view()).number(records::Empresas::currency1ExchangeFactor);
        t = totalCount(in);
        if (!t.tooLarge) {
            for (int i = 1; i <= denominations_; ++i) {
                const Decimal q = in.quantities[static_cast<std::size_t>(i - 1)];
                row(i).move(CountRow::quantity, Decimal{platform::values::wholePart(q), 0});
                row(i).move(CountRow::faceValue, in.faceValues[static_cast<std::size_t>(i - 1)]);
            }
            break;
        }
        showMessage(platform::text::cp(common::kAmountTooLarge), common::kMessageTitle, kStyleExclamation);
        if (t.tooLarge->quantityBox) ctl(txtCantidad, t.tooLarge->box).setText("");
        else ctl(txtAdicional, t.tooLarge->box).setText("");
    }
    for (int i = 1; i <= denominations_; ++i) {
        const Decimal amount = t.rowAmounts[static_cast<std::size_t>(i - 1)];
        ctl(txtMonto, i).setNumber(amount);
        row(i).move(CountRow::rowAmount, amount);
    }
    count_.move(ConteoDinero::fixedFund, t.fixedFund);
    count_.move(ConteoDinero::cash, t.cash);
    count_.move(ConteoDinero::debitCards, t.debitCards);
    count_.move(ConteoDinero::creditCards, t.creditCards);
    count_.move(ConteoDinero::foodVouchers, t.foodVouchers);
    count_.move(ConteoDinero::cheques, t.cheques);
    count_.move(ConteoDinero::others, t.others);
    count_.move(ConteoDinero::foreignCurrency, t.foreignCurrency);
    count_.move(ConteoDinero::countTotal, t.countTotal);
    fundAboveCash_ = t.fundAboveCash;

    ctl(lblEfectivo).setNumber(t.cash);
    ctl(lblDebitos).setNumber(t.debitCards);
    ctl(lblCreditos).setNumber(t.creditCards);
    ctl(lblBonoAlimentacion).setNumber(t.foodVouchers);
    ctl(lblCheques).setNumber(t.cheques);
    ctl(lblOtros).setNumber(t.others);
    ctl(lblDivisas).setNumber(t.foreignCurrency);
    ctl(lblTotal).setNumber(t.countTotal);
}

void FrmContarDinero::btnSalir_Click() { closeForm(); }

const platform::forms::EventTable<FrmContarDinero> FrmContarDinero::events = {
    {on::frmContarDinero_Opened, &FrmContarDinero::frmContarDinero_Opened},
    {on::btnNumero_Click, &FrmContarDinero::btnNumero_Click},
    {on::btnBorrar_Click, &FrmContarDinero::btnBorrar_Click},
    {on::btnBorrarTodo_Click, &FrmContarDinero::btnBorrarTodo_Click},
    {on::btnAceptar_Click, &FrmContarDinero::btnAceptar_Click},
    {on::btnSalir_Click, &FrmContarDinero::btnSalir_Click},
    {on::btnDenominacion_Click, &FrmContarDinero::btnDenominacion_Click},
    {on::txtMonto_GotFocus, &FrmContarDinero::txtMonto_GotFocus},
    {on::txtCantidad_GotFocus, &FrmContarDinero::txtCantidad_GotFocus},
    {on::txtCantidad_KeyPress, &FrmContarDinero::txtCantidad_KeyPress},
    {on::txtCantidad_LostFocus, &FrmContarDinero::box_LostFocus},
    {on::txtAdicional_GotFocus, &FrmContarDinero::txtAdicional_GotFocus},
    {on::txtAdicional_KeyPress, &FrmContarDinero::txtAdicional_KeyPress},
    {on::txtAdicional_LostFocus, &FrmContarDinero::box_LostFocus},
    {on::btnAdicional_Click, &FrmContarDinero::btnAdicional_Click},
    {on::cmbCaja_EntryChosen, &FrmContarDinero::cmbCaja_EntryChosen},
};

}  // namespace forms::closing

OSTREL_FORM_PROGRAM(forms::closing::FrmContarDinero);
