/*
 * Shows the expenses filed under the desk in the shared desk record, adds them up and writes new
 * ones. Opening the form builds the list, and "Actualizar" checks the two boxes, writes the
 * expense and builds the list again from the file. Each listing leaves its sum in total_, which
 * the next amount check adds to, so a listing has to come before any check. An expense is keyed by
 * desk code and time of day, so two in the same hundredth clash, and the write then moves on to a
 * later time.
 */
#include "forms/closing/frmGastos.h"

#include <string>

#include "forms/common/campo_picture.h"
#include "forms/common/commit_outcome.h"
#include "forms/common/list_filled_by_read.h"
#include "forms/common/hundredth.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "forms/common/sales/amount_fit.h"
#include "platform/data/data_context.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/gastos.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::closing {

using platform::data::Status;
using platform::forms::EventArgs;
using platform::forms::kKeyEnter;
using platform::forms::kKeyEsc;
using platform::forms::kStyleStop;
using platform::values::Decimal;
using records::Cajas;
using records::Gastos;
namespace items = records::items;

namespace {

// A clash takes the next hundredth, this many times at most.
constexpr int kHundredthTries = 100;

constexpr const char* kNotRecorded = "Problemas al grabar gastos!";

}  // namespace

// The desk record is not copied into the form: the listing and the write each read the desk code
// from reg07Par_ when they run, so both follow the shared item.
void FrmGastos::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    reg07Par_ = registry.bind(items::kReg07Par);
    campo_ = registry.bind(items::kCampo);
    tamanoCampo_ = registry.bind(items::kTamanoCampo);
}

void FrmGastos::frmGastos_Opened() {
    ctl(btnSalir).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "SALIRP.BMP"));
    ctl(btnActualizar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "DISKETTE.BMP"));
    ctl(txtCaja).setText(records::ConstRecordRef<Cajas>(reg07Par_.view()).bytesOf(Cajas::deskCode));
    MUESTRAGASTOS();
    // Has to come after MUESTRAGASTOS, which ends by giving the focus to the list.
    ctl(txtConcepto).setFocus();
}

// The desk's expenses in key order (time of day) and their exact total.
void FrmGastos::MUESTRAGASTOS() {
    auto& list = ctl(ListViewGastos);
    const common::ListFilledByRead filling(list);
    // Stays zero when the file cannot be opened or the desk has no expenses, so the label and
    // total_ are set in those cases too and no earlier sum survives.
    Decimal total{};
    const std::string desk(records::ConstRecordRef<Cajas>(reg07Par_.view()).bytesOf(Cajas::deskCode));
    common::OpenFile file(context().service<platform::data::DataContext>(), Gastos::file);  // missing: no expenses
    if (file.ok()) {
        // Eight zeros are the lowest time a key can hold, so the walk starts at the desk's first
        // expense of the day. It is given no upper end; the test on the desk code stops it.
        common::KeyOrder<Gastos> expenses(file.file(), desk + "00000000");
        while (const auto* expense = expenses.next()) {
            // The desk code leads the key, so the first key with another code means this desk's
            // expenses are through. Without the break the desks that follow would be listed and
            // added in.
            if (expense->text(Gastos::expenseKey).substr(0, Gastos::deskCodeLength) != desk) break;
            const int row = list.addItem();
            list.setCell(row, 1, desk);
            list.setCell(row, 2, expense->text(Gastos::description));
            list.setCellNumber(row, 3, expense->number(Gastos::amount));
            total = total + expense->number(Gastos::amount);
        }
    }
    // Kept for amountFits, which needs the sum as a number and not as the label shows it.
    total_ = total;
    ctl(lbltotal).setNumber(total);
    list.setFocus();
}

// The checks run in the order of the boxes, and each refusal returns before the clock or the file
// is touched, with the focus on the box to correct.
void FrmGastos::btnActualizar_Click() {
    const std::string typed = ctl(txtConcepto).text();
    // An empty text and one of blanks only both give npos, so neither passes as a concept.
    if (typed.find_first_not_of(' ') == std::string::npos) {
        showMessage(platform::text::cp("Concepto no puede estar vacío!"), common::kMessageTitle, kStyleStop);
        ctl(txtConcepto).setFocus();
        return;
    }
    if (platform::values::isZero(ctl(txtMonto).number())) {
        showMessage(platform::text::cp("Monto no puede ser ceros (0)!"), common::kMessageTitle, kStyleStop);
        ctl(txtMonto).setFocus();
        return;
    }
    // Here the amount is erased as well; the two refusals above leave the boxes as typed.
    if (!amountFits()) {
        showMessage(platform::text::cp(common::kAmountTooLarge), common::kMessageTitle, kStyleStop);
        ctl(txtMonto).setText("");
        ctl(txtMonto).setFocus();
        return;
    }
    std::string refusal;
    switch (record(refusal)) {
        case Recorded::Written:
            // On file (noted by the commit: a failure showing the list again says so first).
            ctl(txtConcepto).setText("");
            // Both boxes are emptied only for a written expense. After Refused or Unsure the typed
            // text stays.
            ctl(txtMonto).setText("");
            break;
        case Recorded::Refused:
            showFailure(platform::text::cp(refusal), common::kMessageTitle, kStyleStop);
            break;
        case Recorded::Unsure: break;  // told by the station: on file or not, nobody can say
    }
    // Runs after all three outcomes, so the list and total_ follow what the file holds now. The
    // focus goes back to the concept afterwards because the listing takes it.
    MUESTRAGASTOS();
    ctl(txtConcepto).setFocus();
}

// The typed amount has no more integer digits than its box shows, and the
// total with it still fits the total's label.
bool FrmGastos::amountFits() {
    const auto& box = ctl(txtMonto);
    // Looks at the digits as typed, before the number is used: with a mask of six integer digits,
    // 1234567 is turned down here.
    if (!common::typedIntegerDigitsFit(box.text(), common::maskIntegerDigits(box.def().format))) return false;
    // Decimals beyond the second are cut, not rounded, before the sum: 10.999 counts as 10.99.
    const Decimal amount = platform::values::truncate(box.number(), 2);
    // With a label of six integer digits and 999950.00 listed, 40.00 fits (999990.00), but 60.00
    // makes 1000010.00, seven digits, and is refused.
    return common::fitsIntegerDigits(total_ + amount, common::maskIntegerDigits(ctl(lbltotal).def().format));
}

// Writes the typed expense.
FrmGastos::Recorded FrmGastos::record(std::string& refusal) {
    // Set before the first return, so every Refused outcome has a text for the cashier.
    refusal = std::string(kNotRecorded);
    std::string time;
    // Without a time there is no key, so the expense is refused before the file is opened or made.
    if (!context().service<platform::values::Clock>().readTime(time)) return Recorded::Refused;
    common::OpenFile file(context().service<platform::data::DataContext>(), Gastos::file,
                          platform::data::OpenMode::Update);
    // A make the files refuse ends the operation there (the data layer's failure).
    if (file.missing()) (void)file->openCreatingMissing();
    // The result of making the file is dropped above; this one test covers both a failed open and
    // a failed make.
    if (!file->isOpen()) return Recorded::Refused;
    records::Record<Gastos> expense;
    expense.setText(Gastos::description, ctl(txtConcepto).text());
    expense.move(Gastos::amount, ctl(txtMonto).number());
    const std::string desk(records::ConstRecordRef<Cajas>(reg07Par_.view()).bytesOf(Cajas::deskCode));
    // The write waits for the data's turn like every other operation's, and
    // is on disk once the unit commits.
    platform::data::UnitOfWork unit(context().service<platform::data::DataContext>());
    // Ends after 100 tries or when no time is left to try. If 14302515 is taken, the next try uses
    // 14302516; only the key changes, the description and amount stay as set above.
    for (int tries = 0; tries < kHundredthTries && !time.empty(); ++tries) {
        expense.setText(Gastos::expenseKey, desk + time);
        file->setRecord(expense.bytes());
        const auto written = file->write();
        if (written.ok()) {
            // A good write is not yet a recorded expense: the commit decides. Done gives Written,
            // an outcome the station has already told gives Unsure so that no second message
            // appears, and anything else falls through to the log and Refused.
            const common::Committed committed = common::commitUnit(unit, "gasto " + desk + time, {"Gasto", "grabado"});
            if (committed == common::Committed::Done) return Recorded::Written;
            if (common::toldByStation(committed)) return Recorded::Unsure;
            break;
        }
        // Only a taken key is worth another time; any other status ends the tries.
        if (written.status != Status::DuplicateKey) break;
        time = common::nextHundredth(time);
    }
    // A hundred clashing hundredths (a write the files refused ended the
    // operation at the write).
    platform::log::error("gasto sin grabar: sin hora libre para la caja " + desk);
    return Recorded::Refused;
}

void FrmGastos::btnSalir_Click() { closeForm(); }

// Enter leads from the concept to the amount and from there to "Actualizar"; it only moves the
// focus and records nothing.
void FrmGastos::txtConcepto_KeyPress(EventArgs& e) {
    if (e.key == kKeyEnter) ctl(txtMonto).setFocus();
    if (e.key == kKeyEsc) closeForm();
}

void FrmGastos::txtMonto_KeyPress(EventArgs& e) {
    if (e.key == kKeyEnter) ctl(btnActualizar).setFocus();
    if (e.key == kKeyEsc) closeForm();
}

void FrmGastos::anyButton_KeyPress(EventArgs& e) {
    if (e.key == kKeyEsc) closeForm();
}

// Both buttons share one key handler, so Esc closes the form from either of them as it does from
// the boxes.
const platform::forms::EventTable<FrmGastos> FrmGastos::events = {
    {on::frmGastos_Opened, &FrmGastos::frmGastos_Opened},
    {on::btnActualizar_Click, &FrmGastos::btnActualizar_Click},
    {on::btnSalir_Click, &FrmGastos::btnSalir_Click},
    {on::txtConcepto_KeyPress, &FrmGastos::txtConcepto_KeyPress},
    {on::txtMonto_KeyPress, &FrmGastos::txtMonto_KeyPress},
    {on::btnSalir_KeyPress, &FrmGastos::anyButton_KeyPress},
    {on::btnActualizar_KeyPress, &FrmGastos::anyButton_KeyPress},
};

}  // namespace forms::closing

OSTREL_FORM_PROGRAM(forms::closing::FrmGastos);
