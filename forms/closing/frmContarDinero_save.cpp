// "Aceptar": the count written (a new desk's) or rewritten (a stored one's),
// then printed on request through the count report; and the deletion of a
// desk's count. Every refusal comes before anything is written.
#include <optional>
#include <string>

#include "forms/closing/frmContarDinero.h"
#include "forms/common/commit_outcome.h"
#include "forms/common/file_problem.h"
#include "forms/common/reports/closing_lists.h"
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
// missing CONTEODINERO is made for a new one. The stored count is held while
// it is rewritten: another station holding it ends the save at the hold, in
// the data layer's words, with nothing written. False, with the refusal
// shown, when the count is gone or already there (a commit the station
// tells, commit_outcome.h, shows nothing here).
bool FrmContarDinero::saveCount() {
    const auto& data = context().service<platform::data::DataContext>();
    const std::string desk(count_.code(ConteoDinero::deskCode));
    const bool rewrite = existeRegistro_.view() == items::kRecordFound;
    std::optional<common::Committed> committed;
    std::string why;  // the file and cause, for the log
    if (rewrite) {
        common::HeldRecord<ConteoDinero> stored(data, desk);
        if (stored.held()) committed = commitCount(stored.file(), true);
        if (!committed) why = common::fileProblem(stored.file());
    } else {
        common::OpenFile file(data, ConteoDinero::file, OpenMode::Update);
        if (file.missing()) (void)file->openCreatingMissing();  // a refused make ends the save there
        if (file->isOpen()) committed = commitCount(file.file(), false);
        if (!committed) why = common::fileProblem(file.file());
    }
    if (committed) return *committed == common::Committed::Done;
    platform::log::error("conteo de la caja " + desk + " sin grabar: " + why);
    showFailure(platform::text::cp(rewrite ? "Problemas al conteo de dinero!" : "Problemas al agregar conteo de dinero!"),
                common::kMessageTitle, kStyleStop);
    return false;
}

// The count written, or rewritten over the record `file` holds, in its own
// unit, and what its commit left (an unsure or refused one the station
// tells); nothing when the file has no record to rewrite or has the key
// already.
std::optional<common::Committed> FrmContarDinero::commitCount(platform::data::IndexedFile& file, bool rewrite) {
    platform::data::UnitOfWork unit(context().service<platform::data::DataContext>());
    file.setRecord(count_.bytes());
    if (!(rewrite ? file.rewrite() : file.write()).ok()) return std::nullopt;
    return common::commitUnit(unit, "conteo de la caja " + std::string(count_.code(ConteoDinero::deskCode)),
                              {"Conteo de dinero", "grabado"});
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
    // The desk's counts go together, or none of them.
    bool removed = file.ok();
    if (removed) {
        platform::data::UnitOfWork unit(context().service<platform::data::DataContext>());
        common::KeyOrder<ConteoDinero> counts(file.file(), desk);
        while (const auto* count = counts.next()) {
            if (count->code(ConteoDinero::deskCode) != desk) break;
            if (!file->remove().ok()) {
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
    if (!removed) {
        platform::log::error("conteo de la caja " + desk + " sin borrar");
        showFailure(platform::text::cp("Problemas al eliminar conteo dinero!"), common::kMessageTitle,
                    kStyleStop);
    }
}

}  // namespace forms::closing
