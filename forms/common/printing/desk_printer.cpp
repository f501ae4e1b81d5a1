/*
 * Turns a printer code into the model text of its record, the no-model text when the code is not
 * on file, or nothing when the read failed. Both look-ups end in one helper, which shows the
 * caller's notice and logs a failed read; they differ only in whether the caller's file or one
 * opened for the read is used.
 */
#include "forms/common/printing/desk_printer.h"

#include "forms/common/record_access.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "records/impresoras.h"

namespace forms::common {

using records::Impresoras;

namespace {

std::optional<std::string> answer(const Found<Impresoras>& found, std::string_view code,
                                  const DeskPrinterNotices& notices, const DeskPrinterNotice& notice) {
    if (found) return std::string(found->text(Impresoras::model));
    const bool notOnFile = found.notFound();
    const std::string_view shown = notOnFile ? notices.notOnFile : notices.failed;
    // The callback is empty by default, and calling an empty std::function throws, so it is tested
    // along with the text.
    if (!shown.empty() && notice) notice(shown);
    if (notOnFile) return noPrinterModel();
    if (!notices.logPrefix.empty())
        platform::log::error(std::string(notices.logPrefix) + ": " + std::string(Impresoras::file) +
                             " no se leyó la impresora " + std::string(code) + " (estado " +
                             std::string(found.outcome.code()) + ")");
    return std::nullopt;
}

}  // namespace

std::string noPrinterModel() { return platform::text::fit(Impresoras::noModel, Impresoras::model.length); }

std::optional<std::string> deskPrinterModel(platform::data::IndexedFile& printers, std::string_view code,
                                            const DeskPrinterNotices& notices, const DeskPrinterNotice& notice) {
    const bool wasOpen = printers.isOpen();
    Found<Impresoras> found;
    // A failed open keeps its outcome and goes through answer() as a failed look-up does; a file
    // already open starts from a default outcome, which must count as ok for the look-up to run.
    found.outcome = wasOpen ? platform::data::FileOutcome{} : printers.open(platform::data::OpenMode::ReadOnly);
    if (found.outcome.ok()) {
        found = findByKey<Impresoras>(printers, code);
        // A file the form already had open is left open.
        if (!wasOpen) (void)printers.close();
    }
    return answer(found, code, notices, notice);
}

std::optional<std::string> deskPrinterModel(const platform::data::DataContext& data, std::string_view code,
                                            const DeskPrinterNotices& notices, const DeskPrinterNotice& notice) {
    return answer(findByKey<Impresoras>(data, code), code, notices, notice);
}

}  // namespace forms::common
