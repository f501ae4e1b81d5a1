// frmCierreCaja: the closing run behind "Ejecutar", up to the Z question and
// the transfer it starts.
//
// Every refusal comes before any file is written or command started. The
// desk's closing number is read plainly from CONSECUTIVOS and never held:
// other stations go on drawing their numbers, an X leaves the counter as it
// is, and a Z's advance belongs to the transfer (conditional, under the
// record's lock). The report is written whole before it is printed; a report
// that could not be written is not printed. A Z of a desk whose last closing
// was recorded but not purged finishes that closing first, under its own
// number, and prints nothing again. A Z's report, chain and question come
// inside the transfer, between the take of the desk's documents and their
// copy (closeDesk), so that the report counts what the closing records.
#include <cassert>
#include <cstdio>
#include <memory>
#include <string>

#include "forms/closing/frmCierreCaja.h"
#include "forms/closing/z_transfer.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/print_output.h"
#include "forms/common/record_access.h"
#include "forms/common/reports/closing_lists.h"
#include "forms/common/reports/printed_report.h"
#include "forms/common/reports/report_file.h"
#include "platform/data/data_context.h"
#include "platform/data/failure.h"
#include "platform/data/owner_hold.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/message.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/text/cp1252.h"
#include "platform/values/clock.h"
#include "records/cierres.h"
#include "records/consecutivos.h"
#include "records/empresas.h"
#include "records/usuarios.h"

namespace forms::closing {

using platform::forms::kAnswerYes;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;
using platform::forms::kStyleStop;
using platform::values::isZero;
using records::Cajas;
using records::Cierres;
using records::ConstRecordRef;
using records::Consecutivos;
using records::Empresas;
using records::Usuarios;

namespace {

int deskNumber(std::string_view code) {
    if (code.size() != 2 || code.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    return (code[0] - '0') * 10 + (code[1] - '0');
}

}  // namespace

void FrmCierreCaja::btnAceptar_Click() {
    auto& clock = context().service<platform::values::Clock>();
    std::string yymmdd;
    if (clock.readDate(yymmdd)) {
        runDate_ = "20" + yymmdd;
    } else {
        runDate_ = std::string(fechaSistema_.view());
        platform::log::warning("cierre: reloj sin leer, fecha de trabajo " + runDate_);
    }
    purgeDone_ = false;
    purgeStopped_ = false;
    refusedInRun_ = false;
    const bool deskChosen = desk_ && *desk_ != "00";
    // A Z holds its desk from here to the end of the click, whatever ends
    // it: no other station writes the desk's documents, count, expenses,
    // payments on account or audits meanwhile (platform/data/owner_hold.h),
    // so that what the Z reads, prints, records and deletes is one take.
    // Another Z of the desk, or a station still writing it past the wait,
    // keeps it from being taken.
    std::unique_ptr<platform::data::OwnerHold> deskHold;
    // The papers a Z held go with the click, whatever ends it.
    struct PapersLetGo {
        std::vector<std::unique_ptr<platform::data::OwnerHold>>& papers;
        ~PapersLetGo() { papers.clear(); }
    } papersLetGo{papersHeld_};
    if (zCut() && deskChosen) {
        deskHold = platform::data::OwnerHold::take(context().service<platform::data::DataContext>(), chosenDesk());
        if (!deskHold) {
            showMessage(platform::text::cp("La caja " + chosenDesk() + " se está cerrando en otra estación!"),
                        common::kMessageTitle, kStyleExclamation);
            return;
        }
    }
    if (zCut() && deskChosen && finishPendingClosing()) return;
    // A Z checks the desk as it is now (paid, voided or closed on another
    // station since it was chosen), as it would had it been chosen now.
    if (zCut() && deskChosen) retakeFigures(nullptr);
    if (!guards()) return;
    if (showMessage(platform::text::cp("Está Seguro de Imprimir el " + std::string(tipoCierre_.view().substr(0, 7)) +
                                       " del Sistema?"),
                    common::kMessageTitle, kStyleQuestionNo) != kAnswerYes)
        return;

    const auto& data = context().service<platform::data::DataContext>();
    const auto counters = common::findByKey<Consecutivos>(data, Consecutivos::recordKey);
    // A read that fails ends the click where the data layer meets it: what
    // is left to say is the missing record.
    if (!counters) {
        showMessage("Tabla consecutivos no existe!", common::kMessageTitle, kStyleStop);
        return commonExit();
    }
    // The counter's value as eight plain digits, whatever zone its last byte carries.
    const Decimal closing = counters->number(Consecutivos::closingCounter(deskNumber(chosenDesk())));
    char number[16];
    std::snprintf(number, sizeof number, "%08lld",
                  static_cast<long long>(platform::values::wholePart(platform::values::abs(closing)) % 100000000));
    closingNumber_ = number;
    for (int n = 1; n <= Consecutivos::kitchenPrinters; ++n)
        kitchenCounters_[static_cast<std::size_t>(n - 1)] = counters->number(Consecutivos::kitchenCounter(n));

    if (zCut()) return closeDesk();
    if (reportAndChain()) REPORTE_FISCAL_X();
    commonExit();
}

// The closing report written whole, printed, and the chain of closing
// reports after it; false (told) when the run goes no further: the report
// could not be written or printed, or a paper of it is another station's
// (a report of the chain that failed a read ends the click there).
bool FrmCierreCaja::reportAndChain() {
    const std::string report = closingReportName(closingNumber_);
    // A Z's papers are its own until the click ends; an X's report is shared
    // while it is written and printed, so that no Z on another station holds
    // it meanwhile (the reports of its chain share theirs as they are made).
    std::unique_ptr<platform::data::OwnerShare> shared;
    if (zCut()) {
        if (!holdPapers(report)) return false;
    } else {
        const std::string path = common::reportPath(report);
        shared = platform::data::OwnerShare::take(context().service<platform::data::DataContext>(),
                                                  common::paperOwner(path));
        if (!shared) {
            showMessage(platform::text::cp(common::paperHeldMessage(path)), common::kMessageTitle, kStyleExclamation);
            return false;
        }
    }
    CONSTRUYEREPORTE();
    if (!writeReportFile(context().service<platform::data::StationPaths>(), report,
                         closingReportLines(figures_, reportInput_))) {
        showMessage(platform::text::cp(common::writeFailureMessage(common::reportPath(report))), common::kMessageTitle,
                    kStyleStop);
        return false;
    }
    if (!printReport()) return false;
    // A report of the chain that a failure stopped ended the click in its
    // opening; here the chain went whole.
    reportChain();
    return true;
}

// A Z: the report is made from the documents the closing takes, once the
// transfer has taken them and before it writes anything, so that the
// report printed, the closing record and the history hold the same
// documents and totals. What changed since the desk was chosen is told
// first; a refusal of the figures taken leaves the form open, as it would
// have at the choice.
void FrmCierreCaja::closeDesk() {
    ZTransferInput in = transferInput({});
    in.taken = [this](const TakenRecords& day) { return reportTaken(day); };
    purge(in);
    if (refusedInRun_) return;
    commonExit();
}

// What the Z does with the records its closing took: the figures taken
// again from them and checked, the report printed and the question asked;
// true to close the desk.
bool FrmCierreCaja::reportTaken(const TakenRecords& day) {
    retakeFigures(&day);
    if (!guards()) {
        refusedInRun_ = true;
        return false;
    }
    if (figures_ != chosenFigures_)
        showMessage(platform::text::cp("Los montos cambiaron desde que escogió la caja; se imprime el corte con los "
                                       "montos actuales."),
                    common::kMessageTitle, kStyleExclamation);
    if (!reportAndChain()) return false;
    warnClosingReplaced();
    return showMessage("Desea Borrar Ventas e Inicializar la Caja?", common::kMessageTitle, kStyleQuestionNo) ==
           kAnswerYes;
}

// The refusals before the confirmation: no desk, a zero total, open business
// on a Z (both offering the printer's Z), a desk without a closing counter.
bool FrmCierreCaja::guards() {
    if (!desk_ || *desk_ == "00") {
        showMessage("Seleccione la caja a cerrar!", common::kMessageTitle, kStyleExclamation);
        return false;
    }
    if (isZero(figures_.computerTotal)) {
        showMessage("Montos en Cero(0)!", common::kMessageTitle, kStyleExclamation);
        if (zCut()) REPORTE_FISCAL_Z();
        return false;
    }
    if (ConstRecordRef<Cajas>(reg07Par_.view()).digit(Cajas::openWorkCheck) == 0 && zCut() &&
        (!isZero(figures_.openOrders.amount) || !isZero(figures_.notPaid.amount))) {
        showMessage("Mesas Abiertas o Facturas no Cobradas!", common::kMessageTitle, kStyleExclamation);
        REPORTE_FISCAL_Z();
        return false;
    }
    const int desk = deskNumber(*desk_);
    if (desk < 1 || desk > Consecutivos::desks) {
        showMessage("Caja " + *desk_ + " no tiene consecutivo de cierre!", common::kMessageTitle, kStyleExclamation);
        return false;
    }
    return true;
}

// The values the report prints beside the desk's figures.
void FrmCierreCaja::CONSTRUYEREPORTE() {
    const auto& data = context().service<platform::data::DataContext>();
    const ConstRecordRef<Cajas> station(reg07Par_.view());
    ClosingReportInput& in = reportInput_;
    in = ClosingReportInput{};
    in.desk = chosenDesk();
    in.closingNumber = closingNumber_;
    in.tipoCierre = std::string(tipoCierre_.view());
    in.heading = common::reportHeading(context());
    in.workingDate = std::string(fechaSistema_.view());
    in.waitersShareLine = station.digit(Cajas::closingDetail) != 0;
    in.tableTypes = station.digit(Cajas::tableTypeSummary) == 1;
    in.salesByUser = station.digit(Cajas::salesByUser) == 1;
    in.kitchenCounts = station.digit(Cajas::kitchenOrderNumbersInClosing) == 1;
    in.userLog = station.digit(Cajas::userLogInClosing) == 1;
    if (in.tableTypes) in.tableTypeNames = tableTypeNames(data, figures_);
    in.users = users_;
    in.printerNames = printerNames_;
    in.kitchenCounters = kitchenCounters_;
    if (in.userLog) in.logins = loginsOf(data, in.workingDate);
}

// The report on the printer chosen in the list, its command texts around the
// file name; false (with the message) when it cannot be printed.
bool FrmCierreCaja::printReport() {
    return common::printReportFile(
        form(), common::reportPath(closingReportName(closingNumber_)),
        common::entryCode(ctl(cmbImpresoraCierre).selectedEntry(), common::kPrinterCodeLength));
}

// A closing number that comes round again on the same day (every Z takes
// "00000000" while the counters restart) would replace that day's closing
// record: said before the question.
void FrmCierreCaja::warnClosingReplaced() {
    const auto& data = context().service<platform::data::DataContext>();
    if (!common::findByKey<Cierres>(data, chosenDesk() + runDate_ + closingNumber_)) return;
    showMessage(platform::text::cp("El cierre " + closingNumber_ + " de la caja " + chosenDesk() +
                                   " de esta fecha será reemplazado!"),
                common::kMessageTitle, kStyleExclamation);
}

// A closing of the chosen desk recorded by an earlier Z and not purged (the
// run stopped after its closing record: a failure, a kill, a cut
// connection) is finished before anything else, under its own number: the
// cashier is told, nothing is printed or counted again, and the exit is
// the Z's own. False when there is none.
bool FrmCierreCaja::finishPendingClosing() {
    const auto& data = context().service<platform::data::DataContext>();
    // A read of CIERRES that fails ends the click where the data layer meets it.
    const PendingLook pending = pendingClosing(data, chosenDesk());
    if (!pending.closing) return false;
    closingNumber_ = pending.closing->number;
    runDate_ = pending.closing->date;
    showMessage(platform::text::cp("El cierre " + closingNumber_ + " de la caja " + chosenDesk() +
                                   " quedó sin terminar: se termina ahora, sin imprimir de nuevo su reporte."),
                common::kMessageTitle, kStyleExclamation);
    purge(transferInput(pending.closing));
    commonExit();
    return true;
}

// The transfer of the chosen desk's day under the closing number read, or
// the finishing of the closing `finishing` under its own.
ZTransferInput FrmCierreCaja::transferInput(const std::optional<PendingClosing>& finishing) {
    // Only a Z of a desk chosen and checked by guards() empties a desk.
    assert(zCut() && desk_ && *desk_ != "00" && !purgeDone_);
    const auto& data = context().service<platform::data::DataContext>();
    const ConstRecordRef<Cajas> station(reg07Par_.view());
    const auto closedDesk = common::findByKey<Cajas>(data, chosenDesk());
    ZTransferInput in;
    in.desk = chosenDesk();
    in.closingNumber = closingNumber_;
    in.runDate = runDate_;
    in.userName = std::string(ConstRecordRef<Usuarios>(regUsrPar_.view()).text(Usuarios::userName));
    in.workingDate = std::string(fechaSistema_.view());
    in.deleteWithoutHistory = station.digit(Cajas::closingDocumentScan) == 1;
    in.firstDateInHistory = station.digit(Cajas::historyStamp) == 1;
    in.resetClosingCounters = station.digit(Cajas::counterReset) == 1;
    in.keepAudits = station.digit(Cajas::closingAudit) == 1;
    in.resetKitchenCounters = closedDesk && closedDesk->digit(Cajas::kitchenOrderNumbersInClosing) == 1;
    in.finishing = finishing;
    return in;
}

// The desk's day into history (z_transfer.h): what it passed over and what
// stopped it are said once it is done, no file held. A failure after the
// closing was recorded says so first: the next Z finishes that closing. A
// run declined before it wrote anything says nothing more.
void FrmCierreCaja::purge(const ZTransferInput& in) {
    const auto& data = context().service<platform::data::DataContext>();
    // The transfer notes its closing once recorded: from there on, a
    // failure is told after the closing it follows.
    const ZTransferResult result = runZTransfer(data, context().service<platform::values::Clock>(), in);
    for (const std::string& notice : result.notices)
        showMessage(platform::text::cp(notice), common::kMessageTitle, kStyleStop);
    if (result.declined) return;
    if (!result.completed && !result.unsure) {
        // A failure of the files (a failed read, a record held elsewhere, a
        // refused write), or the stopped station, ends the action at its one
        // box, the failure value as the data layer made it (told after the
        // closing once that is recorded); a step's own refusal goes on to the
        // exit.
        if (const platform::operation::Doom* doom = platform::operation::doomed())
            platform::data::failOperation(doom->failure);
        const std::string after = result.recorded ? "Cierre " + closingNumber_ + " grabado; no se pudo seguir: " : "";
        showMessage(platform::text::cp(after + result.failure), common::kMessageTitle, kStyleStop);
    }
    purgeDone_ = result.completed;
    purgeStopped_ = !result.completed;
}

// Once the station stopped writing (a commit not made sure on disk), the
// run goes no further: its notice is the last word, no printer's Z is asked.
void FrmCierreCaja::commonExit() {
    if (purgeDone_)
        showMessage(platform::text::cp("Ventas Borradas y Caja Inicializada con Exito!"), common::kMessageTitle,
                    kStyleExclamation);
    // A failure in this action ends it where it is met (a report's form or
    // the purge raises it), so the printer's Z is never asked after one; a
    // purge stopped by its own refusal, or a station that stopped writing,
    // leaves it to the next Z, which finishes the closing.
    if (zCut() && !purgeStopped_ && !platform::data::writesStopped()) REPORTE_FISCAL_Z();
    closeForm();
}

}  // namespace forms::closing
