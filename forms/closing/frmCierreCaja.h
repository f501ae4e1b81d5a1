// frmCierreCaja (program FRMCIERRECAJA): the cash-desk closing, opened from
// the options menu with TIPO-CIERRE "CORTE X" (report only) or "CORTE Z".
//
// Choosing a desk computes its figures (closing_figures.h) and shows them
// beside the count, with the differences coloured by sign, the desk's
// closing-report printer preselected and the cut printer set. "Ejecutar"
// checks the figures, asks for confirmation, reads the desk's closing number
// (a plain read: the counter advances only at the Z purge, under its lock,
// if it still holds that number), writes the closing report whole, prints
// it and the chain of closing reports, then runs the fiscal X, or for a Z
// asks once more and moves the desk's day into history (z_transfer.h)
// before the fiscal Z, and closes. The "Solo Fiscal" buttons send only the
// printer's own cut.
//
// A Z closes what it reports: "Ejecutar" checks the desk's figures as they
// are then (another station may have paid, voided or closed since the
// choice), and the report is made from the documents the transfer takes,
// before it writes anything; when those figures differ from the choice's
// the supervisor is told before the report prints.
//
// Each opening starts clean: no desk is chosen and no figure, desk record or
// printer name of an earlier opening is kept.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formdefs/bind/frmCierreCaja.h"
#include "forms/closing/closing_figures.h"
#include "forms/closing/closing_report.h"
#include "forms/closing/z_transfer.h"
#include "forms/common/fiscal/fiscal_cuts.h"
#include "platform/data/owner_hold.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "records/cajas.h"
#include "records/record.h"

namespace forms::closing {

class FrmCierreCaja : public platform::forms::FormProgram<formdefs::bind::frmCierreCaja> {
public:
    static const platform::forms::EventTable<FrmCierreCaja> events;

    // A Z moves the day into history (an X only prints): a stopped station
    // refuses the Z before its report is printed. Before its items are
    // bound the kind is not known, and it counts as writing.
    platform::forms::SharedWrites sharedWrites() const override {
        return !tipoCierre_.isBound() || zCut() ? platform::forms::SharedWrites::Form
                                                : platform::forms::SharedWrites::None;
    }

    void frmCierreCaja_Opened();
    void cmbCaja_EntryChosen();
    void btnAceptar_Click();
    void btnSalir_Click();
    void btnSoloReporteX_Click();
    void btnSoloReporteZ_Click();

    // The waiters' sub-report of the chosen desk ("REPORTES\REPORTEPM.TXT");
    // no event performs it.
    void CONSTRUYEREPORTEPRODMESON();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    // The firm the closing's reports name.
    static constexpr std::string_view kFirm = "HOTEL LOS QUIRNEOS, C.A.";

    // Opening (frmCierreCaja.cpp).
    void loadDesks();
    void loadPrinters();
    void loadUsers();
    void valueDisplay();
    void closingLock();

    // Desk choice (frmCierreCaja_desk.cpp).
    void clearFigures();
    void showFigures();
    void showDifferences();
    bool readDeskBuffer();  // false: the desk is no longer on file
    FigureSettings figureSettings() const;
    FigureSettings deskSettings(const std::string& desk);  // with the typed share reduction
    void retakeFigures(const TakenRecords* day);

    // The run (frmCierreCaja_run.cpp).
    bool guards();
    void CONSTRUYEREPORTE();
    bool reportAndChain();
    bool printReport();
    void reportChain();  // frmCierreCaja_chain.cpp
    // A Z's papers (its report `report` and its chain's files) held for
    // this station until the click ends; false, told, when another
    // station's report or closing has one of them (frmCierreCaja_chain.cpp).
    bool holdPapers(const std::string& report);
    void warnClosingReplaced();
    bool finishPendingClosing();
    void closeDesk();
    bool reportTaken(const TakenRecords& day);
    ZTransferInput transferInput(const std::optional<PendingClosing>& finishing);
    void purge(const ZTransferInput& in);
    void commonExit();

    // Fiscal cuts (frmCierreCaja_cuts.cpp).
    void REPORTE_FISCAL_X();
    void REPORTE_FISCAL_Z();
    void sendCut(common::Cut cut, bool notice);

    bool zCut() const;
    std::string chosenDesk() const { return desk_.value_or(""); }

    platform::items::Item tipoCierre_, cajaGlobalExternal_, impresoraParaCortes_;
    platform::items::Item reg07Par_, regUsrPar_, regEmpPar_, fechaSistema_, configuracionLocal_;

    std::optional<std::string> desk_;  // the chosen desk, while its figures stand
    // The names of the papers a Z prints, held from its report to the end of
    // the click (no other station's report or X writes one over them).
    std::vector<std::unique_ptr<platform::data::OwnerHold>> papersHeld_;
    DeskFigures figures_;        // on the screen, and printed by the report
    DeskFigures chosenFigures_;      // as the desk's choice computed them
    FigureSettings chosenSettings_;  // with which it computed them
    bool refusedInRun_ = false;  // the Z's own figures refused the closing: the form stays open
    records::Record<records::Cajas> deskBuffer_;
    std::vector<ReportUser> users_;
    std::array<std::string, 12> printerNames_;
    std::string closingNumber_;
    ClosingReportInput reportInput_;
    std::string runDate_;
    std::array<Decimal, 12> kitchenCounters_{};  // as the run read them
    bool purgeDone_ = false;
    bool purgeStopped_ = false;  // a purge ran and did not complete: no printer's Z after it
};

}  // namespace forms::closing
