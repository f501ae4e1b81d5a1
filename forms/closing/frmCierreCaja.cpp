// frmCierreCaja: its items, its opening and display set-up, Salir and the
// event table. The desk choice, the run and the fiscal cuts live beside it
// (frmCierreCaja_desk.cpp, frmCierreCaja_run.cpp, frmCierreCaja_cuts.cpp).
#include "forms/closing/frmCierreCaja.h"

#include "forms/common/reports/closing_lists.h"
#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "platform/forms/colour.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/values/clock.h"
#include "platform/values/date.h"
#include "records/impresoras.h"
#include "records/items/closing.h"
#include "records/items/startup.h"
#include "records/usuarios.h"
#include "platform/values/whole_number.h"

namespace forms::closing {

using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::Impresoras;
using records::Usuarios;
namespace items = records::items;

// Ties the members to the registry's shared items, so a set or write here changes the shared item
// itself. Most are read as they were left by others, but cmbCaja_EntryChosen sets the desk,
// readDeskBuffer the cut printer, and valueDisplay may write one digit of the user record.
void FrmCierreCaja::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    tipoCierre_ = registry.bind(items::kTipoCierre);
    cajaGlobalExternal_ = registry.bind(items::kCajaGlobalExternal);
    impresoraParaCortes_ = registry.bind(items::kImpresoraParaCortesXZ);
    reg07Par_ = registry.bind(items::kReg07Par);
    regUsrPar_ = registry.bind(items::kRegUsrPar);
    regEmpPar_ = registry.bind(items::kRegEmpPar);
    fechaSistema_ = registry.bind(items::kFechaSistema);
    configuracionLocal_ = registry.bind(items::kConfiguracionLocal);
}

// True for a Z closing. Whatever else the item holds, blank included, counts as not Z, and the
// opening then offers the X button.
bool FrmCierreCaja::zCut() const {
    // The item's view has its full declared length, so the literal is padded with spaces to that
    // length; unpadded, a shorter literal would never compare equal.
    std::string z(items::TipoCierre::totalCut);
    z.resize(items::kTipoCierre.length, ' ');
    return tipoCierre_.view() == z;
}

// State is cleared first because the loaders build on it, and the loaders run before the display
// rules. No figure is computed here: that waits for cmbCaja_EntryChosen.
void FrmCierreCaja::frmCierreCaja_Opened() {
    // Nothing of an earlier opening stands.
    desk_.reset();
    figures_ = chosenFigures_ = DeskFigures{};
    chosenSettings_ = FigureSettings{};
    deskBuffer_.clear();
    // loadPrinters fills just the slots whose printers it finds, so a name left from before would
    // stay in an unused slot.
    printerNames_.fill(std::string());
    // loadUsers appends, and figureSettings copies this list into the user codes of the figures;
    // without the clear a second opening would hold each user twice.
    users_.clear();

    std::string time = "00000000";
    context().service<platform::values::Clock>().readTime(time);
    form().setTitle(std::string(tipoCierre_.view()));
    ctl(lblFecha).setCaption(
        platform::values::dateToDisplay(fechaSistema_.view(), platform::values::DateParts::AsStored));
    // Hours and minutes are the first two pairs of characters: "14305900" shows as "14:30".
    ctl(lblHora).setCaption(time.substr(0, 2) + ":" + time.substr(2, 2));
    std::string x(items::TipoCierre::partialCut);
    x.resize(items::kTipoCierre.length, ' ');
    if (tipoCierre_.view() == x) form().setBackColor(platform::forms::bgr(255, 255, 255));

    loadDesks();
    loadPrinters();
    loadUsers();
    valueDisplay();
    // One of the two cut buttons shows, by the kind of closing. Both start disabled, and
    // cmbCaja_EntryChosen enables the visible one once readDeskBuffer has found the desk's record.
    ctl(btnSoloReporteZ).setVisible(zCut());
    ctl(btnSoloReporteX).setVisible(!zCut());
    ctl(btnSoloReporteZ).setEnabled(false);
    ctl(btnSoloReporteX).setEnabled(false);
    // The share-reduction box shows for one company name alone. figureSettings makes the same
    // padded comparison before deskSettings reads the box, so both tests must change together;
    // otherwise a hidden box would be read or a typed reduction ignored.
    std::string firm(kFirm);
    firm.resize(Empresas::companyName.length, ' ');
    ctl(TxtPorcentajeTumbarMesonero)
        .setVisible(ConstRecordRef<Empresas>(regEmpPar_.view()).text(Empresas::companyName) == firm);
    closingLock();
    ctl(cmbCaja).setFocus();
}

// "<NINGUNA>" ("00"), then the active desks in code order: only the station's
// own unless the user may choose any desk.
void FrmCierreCaja::loadDesks() {
    // Entries count from 1 and the rest move up, so removing the first until none is left empties
    // the list before it is filled again.
    auto& list = ctl(cmbCaja);
    while (list.entryCount() > 0) list.removeEntry(1);
    const std::string own(ConstRecordRef<Cajas>(reg07Par_.view()).code(Cajas::deskCode));
    const bool anyDesk = ConstRecordRef<Usuarios>(regUsrPar_.view()).digit(Usuarios::anyStationSwitch) != 0;
    // A desk file that cannot be read ends the opening where the data layer meets it.
    (void)common::fillDeskList(list, context().service<platform::data::DataContext>(), anyDesk, own);
}

// The active printers, listed and named by code (001 to 012) for the report.
void FrmCierreCaja::loadPrinters() {
    auto& list = ctl(cmbImpresoraCierre);
    while (list.entryCount() > 0) list.removeEntry(1);
    // The walk starts at key "000", ahead of the codes 001 to 012 that have a name slot.
    common::OpenFile file(context().service<platform::data::DataContext>(), Impresoras::file);
    common::KeyOrder<Impresoras> printers(file.file(), "000");
    while (const auto* printer = printers.next()) {
        if (printer->digit(Impresoras::status) == 1) continue;
        const std::string code(printer->code(Impresoras::printerCode));
        // A code that is not a number becomes 0 and fails the range test. Such a printer, or one
        // above 12, is still listed below but gets no name for the report. Code "007" fills slot
        // 6, its name cut to 20 characters.
        const auto n = platform::values::wholeNumber(code).value_or(0);
        if (n >= 1 && n <= 12)
            printerNames_[static_cast<std::size_t>(n - 1)] = std::string(
                printer->text(Impresoras::printerName).substr(0, 20));
        list.addEntry(common::listEntry(printer->text(Impresoras::printerName), code));
    }
}

// Every user, deactivated ones too, in access-code order.
void FrmCierreCaja::loadUsers() {
    // The blank start key, twelve spaces, puts the walk at the beginning of the file.
    common::OpenFile file(context().service<platform::data::DataContext>(), Usuarios::file);
    common::KeyOrder<Usuarios> users(file.file(), std::string(12, ' '));
    while (const auto* user = users.next())
        users_.push_back(
            {std::string(user->text(Usuarios::accessCode)), std::string(user->text(Usuarios::userName).substr(0, 28))});
}

// The desk's switch 208 at 0 takes the right away from every user of the
// desk, for this login only (the user record in memory, never USUARIOS).
void FrmCierreCaja::valueDisplay() {
    if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::collectedAmountsShown) == 0) {
        // Overwrites one byte of the shared user record and leaves the rest. It must come before
        // the test below, which reads that same digit back and so finds the right gone.
        regUsrPar_.write(static_cast<std::size_t>(Usuarios::seesCollectedAmounts.offset), "0");
    }
    // Any digit but 0 grants the right.
    const bool shown = ConstRecordRef<Usuarios>(regUsrPar_.view()).digit(Usuarios::seesCollectedAmounts) != 0;
    // Visibility is set both ways, so the labels return for a user who has the right. showFigures
    // still writes the figures into hidden labels.
    for (const auto name : {lblCobrado,
                            lblEfectivo,
                            lblDebitos,
                            lblCreditos,
                            lblBonoAlimentacion,
                            lblCheques,
                            lblOtros,
                            lblPropinas,
                            lblGastos,
                            lblTotal,
                            lblNroAnulados,
                            lblAnulados,
                            lblNroPorCobrar,
                            lblPorCobrar,
                            lblNroNoCobrados,
                            lblNoCobrados,
                            lblNroMesasAbiertas,
                            lblMesasAbiertas,
                            lblNroCancelados,
                            lblCancelados,
                            lblSubtotalResumen,
                            lblIvaResumen,
                            lblSubtotalIvaResumen,
                            lblMesonerosResumen,
                            lblTotalResumen,
                            lblEfectivoDiferencia,
                            lblDebitosDiferencia,
                            lblCreditosDiferencia,
                            lblBonoAlimentacionDiferencia,
                            lblChequesDiferencia,
                            lblOtrosDiferencia})
        ctl(name).setVisible(shown);
}

// A user under the closing lock sees no figure, printer or "Ejecutar".
void FrmCierreCaja::closingLock() {
    // The lock holds at exactly 1; with any other digit this method changes nothing.
    if (ConstRecordRef<Usuarios>(regUsrPar_.view()).digit(Usuarios::blindClosing) != 1) return;
    // These controls are hidden, not cleared or disabled: choosing a desk still computes its
    // figures and preselects its printer in the hidden list.
    for (const auto name : {FrameValoresComputador, FrameDetalles, FrameValoresConteo, FrameResumen, FrameDiferencias,
                            EtImpresora, cmbImpresoraCierre, btnAceptar})
        ctl(name).setVisible(false);
}

void FrmCierreCaja::btnSalir_Click() { closeForm(); }

// Pairs each event with its member function; several of these handlers are defined in the sibling
// files.
const platform::forms::EventTable<FrmCierreCaja> FrmCierreCaja::events = {
    {on::frmCierreCaja_Opened, &FrmCierreCaja::frmCierreCaja_Opened},
    {on::cmbCaja_EntryChosen, &FrmCierreCaja::cmbCaja_EntryChosen},
    {on::btnAceptar_Click, &FrmCierreCaja::btnAceptar_Click},
    {on::btnSalir_Click, &FrmCierreCaja::btnSalir_Click},
    {on::btnSoloReporteX_Click, &FrmCierreCaja::btnSoloReporteX_Click},
    {on::btnSoloReporteZ_Click, &FrmCierreCaja::btnSoloReporteZ_Click},
};

}  // namespace forms::closing

OSTREL_FORM_PROGRAM(forms::closing::FrmCierreCaja);
