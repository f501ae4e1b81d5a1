/*
 * Clears away a report's earlier file before a run and prints the file that the run left.
 * removeReportFile() has to come before the report is written and printReportFile() after it; the
 * file on disk is what links the two calls. Both find it through localPath() and tell the cashier
 * through notMade(), which only logs when a failure was told already.
 */
#include "forms/common/reports/printed_report.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "forms/common/commit_outcome.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/print_command.h"
#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "platform/forms/form.h"
#include "platform/forms/message.h"
#include "platform/forms/runtime.h"
#include "platform/log/log.h"
#include "platform/paths/paths.h"
#include "platform/text/cp1252.h"
#include "records/impresoras.h"

namespace forms::common {

using platform::forms::kStyleExclamation;
using records::Impresoras;

namespace {

constexpr int kCommandWidth = 240;

std::filesystem::path localPath(platform::forms::Form& form, std::string_view windowsPath) {
    return form.runtime().context().service<platform::data::StationPaths>().map(windowsPath).path;
}

void notMade(platform::forms::Form& form, std::string_view reportFile) {
    // Not made because a read of it failed, told already: that is all the
    // cashier hears of it.
    if (failureTold()) {
        platform::log::error("reporte no generado tras una falla ya dicha: " + std::string(reportFile));
        return;
    }
    form.showMessage(platform::text::cp("No se generó el reporte " + std::string(reportFile) + "!"), kMessageTitle,
                     kStyleExclamation);
}

}  // namespace

bool removeReportFile(platform::forms::Form& form, std::string_view reportFile) {
    const auto path = localPath(form, reportFile);
    std::error_code error;
    // A file that is not there is no error for remove(), so a first run goes on. The error_code
    // form keeps a failed removal from throwing, and a path that maps to nothing counts as a
    // failure.
    if (!path.empty()) std::filesystem::remove(path, error);
    if (path.empty() || error) {
        platform::log::error("reporte anterior sin borrar: " + std::string(reportFile));
        notMade(form, reportFile);
        return false;
    }
    return true;
}

bool printReportFile(platform::forms::Form& form, std::string_view reportFile, std::string_view printerCode,
                     std::size_t gapAfterFile) {
    std::error_code error;
    // An empty path, a folder or a failed query all answer false here. The file is tested before
    // the printer is looked up, so a report not made is told as such whatever the printer code.
    if (!std::filesystem::is_regular_file(localPath(form, reportFile), error)) {
        notMade(form, reportFile);
        return false;
    }
    // A printer not on file has no command texts.
    const auto printer = findByKey<Impresoras>(form.runtime().context().service<platform::data::DataContext>(),
                                               printerCode);
    const std::string before = printer ? std::string(printer->bytesOf(Impresoras::commandBefore)) : std::string();
    const std::string after = printer ? std::string(printer->bytesOf(Impresoras::commandAfter)) : std::string();
    // The command carries the Windows path as the caller gave it, not the mapped path used for the
    // test above.
    const auto command = composePrinterCommand(before, reportFile, after, kCommandWidth, gapAfterFile);
    if (startPrinterCommand(formStartCommand(form), command)) return true;
    form.showMessage(platform::text::cp(kInvalidCommands), kMessageTitle, kStyleExclamation);
    return false;
}

}  // namespace forms::common
