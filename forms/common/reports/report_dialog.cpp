// The report dialogs' shell; see report_dialog.h.
#include "forms/common/reports/report_dialog.h"

#include "forms/common/campo_picture.h"
#include "forms/common/reports/closing_lists.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/print_command.h"
#include "forms/common/record_access.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/runtime.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/text_length.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/impresoras.h"
#include "records/items/printing.h"
#include "records/items/startup.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::common {

using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::Impresoras;
using records::Usuarios;

namespace {

platform::items::Registry& registryOf(platform::forms::Form& form) {
    return form.runtime().context().service<platform::items::Registry>();
}

// TAMANO-COMANDO keeps the last length measured, as every printing form leaves it.
void keepCommandLength(platform::forms::Form& form, int length) {
    auto item = registryOf(form).bind(records::items::kTamanoComando);
    platform::values::storeLength(item.bytes(), length);
}

}  // namespace

// Works out which desks a report dialog may offer from two items of the registry: the user
// record's switch (any digit but 0 opens every desk) and the desk record's code. The code is
// copied into a string, so the rule does not depend on the bound items after the return.
DeskListRule stationDeskRule(platform::forms::Form& form, bool allDesksFirst) {
    auto& registry = registryOf(form);
    const auto user = registry.bind(records::items::kRegUsrPar);
    const auto desk = registry.bind(records::items::kReg07Par);
    return {allDesksFirst, ConstRecordRef<Usuarios>(user.view()).digit(Usuarios::anyStationSwitch) != 0,
            std::string(ConstRecordRef<Cajas>(desk.view()).code(Cajas::deskCode))};
}

// Works as fillDeskList() does, but the first entry is the one for all desks, and only when the
// rule asks for it. Without that entry, a missing CAJAS adds nothing to the list. The outcome
// returned is that of the open, not of the reads that follow.
platform::data::FileOutcome fillReportDeskList(platform::forms::Control& list, const platform::data::DataContext& data,
                                               const DeskListRule& rule) {
    if (rule.allDesksFirst) list.addEntry(listEntry(kAllDesksName, kAllDesks));
    OpenFile file(data, Cajas::file);
    if (!file.ok()) {
        platform::log::warning("lista de cajas del reporte sin cajas: no existe " + std::string(Cajas::file));
        return file.opened();
    }
    KeyOrder<Cajas> desks(file.file(), "00");
    while (const auto* desk = desks.next()) {
        if (desk->digit(Cajas::status) == 1) continue;
        // With everyDesk off and ownDesk "03", desk 03 alone gets this far, and the test above
        // still leaves it out when its status is 1.
        if (!rule.everyDesk && desk->code(Cajas::deskCode) != rule.ownDesk) continue;
        list.addEntry(listEntry(desk->text(Cajas::deskName), desk->code(Cajas::deskCode)));
    }
    return file.opened();
}

// Puts the printer's two command texts where other lists hold a code, each fitted to
// kPrinterTextWidth. startPrint() cuts the entry at these same offsets, so a change of width or
// order here has to be made there too.
std::string printerEntry(std::string_view name, std::string_view before, std::string_view after) {
    return listEntry(name,
                     platform::text::fit(before, kPrinterTextWidth) + platform::text::fit(after, kPrinterTextWidth));
}

// The entries carry the command texts themselves, so startPrint() works from the chosen entry
// without reading IMPRESORAS again. They hold no printer code: entryCode() and chooseEntryByCode()
// would take the start of the text before the file name for one.
platform::data::FileOutcome fillReportPrinterList(platform::forms::Control& list,
                                                  const platform::data::DataContext& data) {
    OpenFile file(data, Impresoras::file);
    if (!file.ok()) {
        platform::log::warning("lista de impresoras del reporte vacía: no existe " + std::string(Impresoras::file));
        return file.opened();
    }
    KeyOrder<Impresoras> printers(file.file(), "000");
    while (const auto* printer = printers.next()) {
        if (printer->digit(Impresoras::status) == 1) continue;
        list.addEntry(printerEntry(printer->bytesOf(Impresoras::printerName),
                                   printer->bytesOf(Impresoras::commandBefore),
                                   printer->bytesOf(Impresoras::commandAfter)));
    }
    return file.opened();
}

// The viewer's text is cut to the length commandTextLength() measures, and then one blank and the
// path follow. With a measured length of 5, "VISOR" and "REPORTES\CONTEO.TXT" give "VISOR
// REPORTES\CONTEO.TXT".
std::string previewLine(std::string_view viewerText, std::string_view reportPath) {
    const int length = commandTextLength(viewerText);
    return std::string(viewerText.substr(0, static_cast<std::size_t>(length))) + " " + std::string(reportPath);
}

void startPreview(platform::forms::Form& form, std::string_view reportPath) {
    const auto company = registryOf(form).bind(records::items::kRegEmpPar);
    // `viewer` is a view that owns no bytes, so `company` has to stay in scope until the command
    // line is built.
    const std::string_view viewer = ConstRecordRef<Empresas>(company.view()).bytesOf(Empresas::reportViewerCommand);
    keepCommandLength(form, commandTextLength(viewer));
    form.runtime().runCommand(previewLine(viewer, reportPath), false);
}

bool startPrint(platform::forms::Form& form, std::string_view printerEntry, std::string_view reportPath) {
    // Fitting the entry to its full width first keeps the substr() calls below within the text. An
    // empty entry, with no printer chosen, then gives two blank texts instead of an exception.
    // `before` and `after` point into this string, which must outlive them.
    const std::string entry = platform::text::fit(printerEntry, kPrinterEntryWidth);
    const std::string_view before = std::string_view(entry).substr(kListEntryCodeAt, kPrinterTextWidth);
    const std::string_view after = std::string_view(entry).substr(kListEntryCodeAt + kPrinterTextWidth);
    const PrinterCommand command = composePrinterCommand(before, reportPath, after, kReportCommandWidth);
    // Stored before the start is tried, so the item holds the length of the text after the file
    // name even when the command is refused.
    keepCommandLength(form, command.afterLength);
    if (startPrinterCommand(formStartCommand(form), command)) return true;
    form.showMessage(platform::text::cp(kInvalidCommands), kMessageTitle, platform::forms::kStyleExclamation);
    return false;
}

// Reads an array of option controls, whose elements count from 1. With none set the answer is 1;
// with several set the highest wins, so elements 2 and 3 both on give 3.
int selectedOption(platform::forms::Form& form, std::string_view arrayName, int elements) {
    int chosen = 1;
    for (int n = 1; n <= elements; ++n)
        if (form.control(arrayName, n).value()) chosen = n;
    return chosen;
}

// True means that the key was used and the form told to close, so a key handler should do nothing
// more with the form after it.
bool closeOnEsc(platform::forms::Form& form, int key) {
    if (key != platform::forms::kKeyEsc) return false;
    form.close();
    return true;
}

void loadPictures(platform::forms::Form& form,
                  std::initializer_list<std::pair<std::string_view, std::string_view>> buttonPictures) {
    auto& registry = registryOf(form);
    auto campo = registry.bind(records::items::kCampo);
    const auto tamanoCampo = registry.bind(records::items::kTamanoCampo);
    // The same CAMPO item serves for every picture, so each one is handed to its button before the
    // next turn uses the item again.
    for (const auto& [button, picture] : buttonPictures)
        form.control(button).setPictureFile(pictureInCampo(campo, tamanoCampo, picture));
}

}  // namespace forms::common
