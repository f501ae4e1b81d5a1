// frmCierreCaja: choosing a desk. Its figures are computed afresh and shown
// beside the count, the differences coloured by sign (red below zero, blue
// otherwise), the desk's closing-report printer preselected and the cut
// printer taken from the desk, or from its fiscal desk when that is another
// desk on file. A file that cannot be read leaves no figure and no desk.
#include <string>

#include "forms/closing/frmCierreCaja.h"
#include "forms/common/reports/closing_lists.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "platform/forms/colour.h"
#include "platform/forms/message.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "records/empresas.h"
#include "records/usuarios.h"

namespace forms::closing {

using platform::forms::ControlName;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;

namespace {

constexpr std::string_view kNoPrinter = "000";
constexpr int kAmountIntegerDigits = 11;
constexpr long long kMaxCount = 999;

}  // namespace

FigureSettings FrmCierreCaja::figureSettings() const {
    const ConstRecordRef<Cajas> station(reg07Par_.view());
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    FigureSettings s;
    s.expensesFromCash = station.digit(Cajas::expensesFromDocumentTotal) == 1;
    s.salesByUser = station.digit(Cajas::salesByUser) == 1;
    s.companyFactor1 = company.number(Empresas::currency1ExchangeFactor);
    s.conversionAddend = company.number(Empresas::equivalentAdjustment);
    for (const ReportUser& user : users_) s.userCodes.push_back(user.code);
    std::string firm(kFirm);
    firm.resize(Empresas::companyName.length, ' ');
    if (company.text(Empresas::companyName) == firm) s.waitersReduction = Decimal{};
    return s;
}

FigureSettings FrmCierreCaja::deskSettings(const std::string& desk) {
    FigureSettings settings = figureSettings();
    settings.desk = desk;
    if (settings.waitersReduction) settings.waitersReduction = ctl(TxtPorcentajeTumbarMesonero).number();
    return settings;
}

// The chosen desk's figures as they are now, with the settings of its
// choice (with `day`, from the desk's records as a Z took them), shown in
// place of those on the screen.
void FrmCierreCaja::retakeFigures(const TakenRecords* day) {
    figures_ = computeDeskFigures(context().service<platform::data::DataContext>(), chosenSettings_, day);
    showFigures();
}

void FrmCierreCaja::cmbCaja_EntryChosen() {
    const std::string entry = ctl(cmbCaja).selectedEntry();
    std::string code = entry.size() >= common::kListEntryCodeAt + 2 ? entry.substr(common::kListEntryCodeAt, 2)
                                                                    : std::string("00");
    cajaGlobalExternal_.set(code);
    desk_.reset();
    ctl(btnSoloReporteX).setEnabled(false);
    ctl(btnSoloReporteZ).setEnabled(false);

    // A file that cannot be read stops the choice with its message: the
    // figures stay cleared and no cut is offered.
    figures_ = DeskFigures{};
    showFigures();
    chosenSettings_ = deskSettings(code);
    figures_ = computeDeskFigures(context().service<platform::data::DataContext>(), chosenSettings_);
    chosenFigures_ = figures_;
    showFigures();
    if (readDeskBuffer()) {
        if (zCut()) ctl(btnSoloReporteZ).setEnabled(true);
        else ctl(btnSoloReporteX).setEnabled(true);
    }
    desk_ = code;
}

namespace {

// A number through the box's mask, or asterisks over it when its integer
// part is beyond the field (logged): a wrapped figure is never shown.
void showAmount(platform::forms::Control& box, Decimal value) {
    if (platform::values::abs(value) < platform::values::pow10(kAmountIntegerDigits)) return box.setNumber(value);
    platform::log::warning("cierre: " + box.name() + " fuera del campo: " + platform::values::toString(value));
    box.setText(std::string(box.def().format.size(), '*'));
}

void showCount(platform::forms::Control& box, long long count) {
    if (count <= kMaxCount) return box.setNumber(Decimal{count, 0});
    platform::log::warning("cierre: " + box.name() + " fuera del campo: " + std::to_string(count));
    box.setText("***");
}

}  // namespace

void FrmCierreCaja::showFigures() {
    const DeskFigures& f = figures_;
    const CountedMoney& c = f.counted;
    showAmount(ctl(lblEfectivoCaja), c.cash);
    showAmount(ctl(lblDebitosCaja), c.debit);
    showAmount(ctl(lblCreditosCaja), c.credit);
    showAmount(ctl(lblBonoAlimentacionCaja), c.vouchers);
    showAmount(ctl(lblChequesCaja), c.cheques);
    showAmount(ctl(lblOtrosCaja), c.others);
    showAmount(ctl(lblDivisasCaja), c.currencyLocal);
    showAmount(ctl(lblTotalCaja), c.total);

    showAmount(ctl(lblEfectivo), f.cash);
    showAmount(ctl(lblDebitos), f.debit);
    showAmount(ctl(lblCreditos), f.credit);
    showAmount(ctl(lblBonoAlimentacion), f.vouchers);
    showAmount(ctl(lblCheques), f.transfers);
    showAmount(ctl(lblOtros), f.others);
    showAmount(ctl(lblDivisas), f.currency1Local);
    showAmount(ctl(lblDivisas1), f.currency1Foreign);
    showAmount(ctl(lblDivisas2), f.currency2Local);
    showAmount(ctl(lblDivisas3), f.currency2Foreign);
    showAmount(ctl(lblPropinas), f.tips);
    showAmount(ctl(lblGastos), f.expenses);
    showAmount(ctl(lblIgtf), f.igtf);
    showAmount(ctl(lblTotal), f.computerTotal);

    const std::pair<std::pair<ControlName, ControlName>, const CountAndAmount*> details[] = {
        {{lblNroAnulados, lblAnulados}, &f.annulled},        {{lblNroPorCobrar, lblPorCobrar}, &f.toReceivables},
        {{lblNroNoCobrados, lblNoCobrados}, &f.notPaid},     {{lblNroCancelados, lblCancelados}, &f.paid},
        {{lblNroCxCCobradas, lblCxCCobradas}, &f.onAccount}, {{lblNroMesasAbiertas, lblMesasAbiertas}, &f.openOrders}};
    for (const auto& [boxes, pair] : details) {
        showCount(ctl(boxes.first), pair->count);
        showAmount(ctl(boxes.second), pair->amount);
    }

    showAmount(ctl(lblSubtotalResumen), f.subtotal);
    showAmount(ctl(lblIvaResumen), f.tax);
    showAmount(ctl(lblSubtotalIvaResumen), f.subtotalPlusTax);
    const bool reduced = figureSettings().waitersReduction.has_value();
    if (reduced || ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::closingDetail) != 0)
        showAmount(ctl(lblMesonerosResumen), f.waitersShare);
    showAmount(ctl(lblTotalResumen), f.total);
    showDifferences();
}

void FrmCierreCaja::showDifferences() {
    const ControlName boxes[kDifferences] = {lblEfectivoDiferencia,         lblDebitosDiferencia, lblCreditosDiferencia,
                                             lblBonoAlimentacionDiferencia, lblChequesDiferencia, lblOtrosDiferencia,
                                             lblDivisasDiferencia};
    for (int i = 0; i < kDifferences; ++i) {
        const Decimal d = figures_.differences[static_cast<std::size_t>(i)];
        auto& box = ctl(boxes[i]);
        box.setForeColor(differenceColour(d));
        showAmount(box, d);
    }
}

// The chosen desk's record, or its fiscal desk's when that is another desk
// on file; a desk no longer on file leaves a blank buffer with printer "000".
bool FrmCierreCaja::readDeskBuffer() {
    const auto& data = context().service<platform::data::DataContext>();
    const std::string desk(cajaGlobalExternal_.view());
    deskBuffer_.clear();
    common::OpenFile file(data, Cajas::file);
    const auto found = common::findByKey<Cajas>(file.file(), desk);
    if (!found) {
        deskBuffer_.setCode(Cajas::closingReportPrinter, kNoPrinter);
        impresoraParaCortes_.set("  ");
    } else {
        deskBuffer_ = *found;
    }

    common::chooseEntryByCode(ctl(cmbImpresoraCierre), deskBuffer_.code(Cajas::closingReportPrinter));
    if (!found) return false;

    if (found->number(Cajas::fiscalDesk) != found->number(Cajas::deskCode)) {
        const auto fiscal = common::findByKey<Cajas>(file.file(), found->code(Cajas::fiscalDesk));
        if (fiscal) deskBuffer_ = *fiscal;
    }
    impresoraParaCortes_.set(deskBuffer_.bytesOf(Cajas::documentPrinter).substr(1, 2));
    return true;
}

}  // namespace forms::closing
