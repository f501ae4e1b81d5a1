// "Aceptar": the count written (a new desk's) or rewritten (a stored one's),
// then printed on request through the count report; and the deletion of a
// desk's count. Every refusal comes before anything is written.
#include <string>

#include "forms/closing/frmContarDinero.h"
#include "forms/common/commit_outcome.h"
#include "forms/common/reports/closing_lists.h"
#include "forms/common/file_problem.h"
#include "forms/common/message_title.h"
#include "forms/common/reports/printed_report.h"
#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/message.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "records/items/money_count.h"

namespace forms::closing {

using platform::data::OpenMode;
using platform::data::Status;
using platform::forms::kAnswerYes;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleQuestionNo;
using platform::forms::kStyleStop;
using records::ConteoDinero;
namespace items = records::items;

namespace {

constexpr std::string_view kCountReport = "REPORTES\\CONTEO.TXT";
// The count's print puts six blanks between the file's name and the printer's text after it.
constexpr std::size_t kCountReportGap = 6;

}  // namespace

void FrmContarDinero::btnAceptar_Click() {
    auto say = [this](std::string_view text, int style) {
        return showMessage(platform::text::cp(text), common::kMessageTitle, style);
    };
    // No desk chosen in this opening, its count just deleted, or "<NINGUNA>".
    if (!deskChosen_) {
        say("Seleccione la caja a contar!", kStyleExclamation);
        return;
    }
    // The stored cash has no sign: it would count the fund's excess as money.
    if (fundAboveCash_) {
        say("Fondo Fijo mayor que el efectivo contado!", kStyleExclamation);
        return;
    }
    if (!saveCount()) return;
    say("Conteo actualizado correctamente!", kStyleExclamation);
    if (say("Desea Imprimir el Conteo de Dinero?", kStyleQuestionNo) != kAnswerYes) return;
    printCount();
}

// Rewrites the count the desk had when it was chosen, or writes a new one; a
// missing CONTEODINERO is made. False, with the message shown, otherwise (a
// commit the station tells, commit_outcome.h, shows nothing here).
bool FrmContarDinero::saveCount() {
    const bool rewrite = existeRegistro_.view() == items::kRecordFound;
    std::string_view refused = rewrite ? "Problemas al conteo de dinero!" : "Problemas al agregar conteo de dinero!";
    common::OpenFile file(context().service<platform::data::DataContext>(), ConteoDinero::file, OpenMode::Update);
    if (!file.ok() && file.opened().status == Status::NotPresent && !rewrite) (void)file->openCreatingMissing();  // told by isOpen() below
    bool saved = false;
    if (file->isOpen()) {
        platform::data::UnitOfWork unit(context().service<platform::data::DataContext>());
        file->setRecord(count_.bytes());
        if ((rewrite ? file->rewrite() : file->write()).ok()) {
            const common::Committed committed =
                common::commitUnit(unit, "conteo de la caja " + std::string(count_.code(ConteoDinero::deskCode)),
                                   {"Conteo de dinero", "grabado"});
            // On file or not, nobody can say (or refused): the station tells
            // the cashier, and nothing here claims either.
            if (common::toldByStation(committed)) return false;
            saved = committed == common::Committed::Done;
        }
    }
    if (!saved) {
        platform::log::error("conteo de la caja " + std::string(count_.code(ConteoDinero::deskCode)) +
                             " sin grabar: " + common::fileProblem(file.file()));
        showFailure(platform::text::cp(refused), common::kMessageTitle, kStyleStop);
    }
    return saved;
}

// The report form writes the count of CAJA-GLOBAL-EXTERNAL; only a file it
// left is printed, on the printer chosen in the list.
void FrmContarDinero::printCount() {
    const bool removed = common::removeReportFile(form(), kCountReport);
    openForm(programs::FRMREPCONTARDINERO);
    if (!removed) return;
    const std::string printer = common::entryCode(ctl(cmbImpresoraCierre).selectedEntry(), common::kPrinterCodeLength);
    common::printReportFile(form(), kCountReport, printer, kCountReportGap);
}

// Deletes the count of the desk in CAJA-GLOBAL-EXTERNAL.
void FrmContarDinero::ELIMINARCONTEODINERO() {
    const std::string desk(cajaGlobalExternal_.view());
    common::OpenFile file(context().service<platform::data::DataContext>(), ConteoDinero::file, OpenMode::Update);
    if (!file.ok()) {
        platform::log::error("conteo de la caja " + desk + " sin borrar: " + common::fileProblem(file.file()));
        showFailure(platform::text::cp("Problemas al eliminar conteo dinero!"), common::kMessageTitle,
                    kStyleStop);
        return;
    }
    // The desk's counts go together, or none of them.
    bool removed = true;
    {
        platform::data::UnitOfWork unit(context().service<platform::data::DataContext>());
        common::KeyOrder<ConteoDinero> counts(file.file(), desk);
        while (const auto* count = counts.next()) {
            if (count->code(ConteoDinero::deskCode) != desk) break;
            if (!file->remove().ok()) {
                platform::log::error("conteo de la caja " + desk + " sin borrar: " + common::fileProblem(file.file()));
                removed = false;
                break;
            }
        }
        if (removed) {
            const common::Committed committed = common::commitUnit(unit, "borrar conteo de la caja " + desk, {"Conteo de dinero", "borrado"});
            if (common::toldByStation(committed)) return;
            removed = committed == common::Committed::Done;
        }
    }
    if (!removed)
        showFailure(platform::text::cp("Problemas al eliminar conteo dinero!"), common::kMessageTitle,
                    kStyleStop);
}

}  // namespace forms::closing
