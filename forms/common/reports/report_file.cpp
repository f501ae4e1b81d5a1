/*
 * Builds report records by column and writes them to a file that finish() puts in place or
 * abandon() takes away. Write failures are only remembered along the way, and finish() turns them
 * into an abandoned report. The open flag steers the whole life: once it is off, writes are
 * ignored and the destructor does nothing. A report made from a Context also shares its paper's
 * name with other stations while the object lives.
 */
#include "forms/common/reports/report_file.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/data/data_context.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"

namespace forms::common {

using platform::data::LineWidth;
using platform::data::Spacing;

std::string reportPath(std::string_view name) { return "REPORTES\\" + std::string(name) + ".TXT"; }

ReportLine& ReportLine::put(std::size_t column, std::string_view bytes) {
    if (column < 1 || column > kReportWidth) return *this;
    const std::size_t at = column - 1;
    // As many characters are taken out as are put in, so the record stays 42 long: "ABCDE" at
    // column 40 leaves "ABC" in 40 to 42.
    text_.replace(at, std::min(bytes.size(), kReportWidth - at), bytes.substr(0, kReportWidth - at));
    return *this;
}

ReportLine& ReportLine::put(std::size_t first, std::size_t last, std::string_view bytes) {
    if (first < 1 || last < first) return *this;
    // The padding also wipes what stood in the field: "AB" over columns 3 to 5 writes "AB" and a
    // blank.
    std::string field(bytes.substr(0, last - first + 1));
    field.resize(last - first + 1, ' ');
    return put(first, field);
}

std::string paperOwner(std::string_view windowsPath) {
    std::string owner(platform::text::trimRight(windowsPath));
    // toupper() is undefined for a negative char, which accented Windows-1252 bytes can be, hence
    // the cast.
    for (char& c : owner) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return owner;
}

std::string paperHeldMessage(std::string_view windowsPath) {
    return "El reporte " + platform::text::cp1252ToUtf8(platform::text::trimRight(windowsPath)) +
           " lo está imprimiendo un cierre en otra estación!";
}

namespace {

// The report's name shared, or the action ended with the closing's refusal.
std::unique_ptr<platform::data::OwnerShare> sharedPaper(platform::forms::Context& context, std::string_view name) {
    const std::string path = reportPath(name);
    auto share = platform::data::OwnerShare::take(context.service<platform::data::DataContext>(), paperOwner(path));
    if (!share) throw platform::operation::Stopped(paperHeldMessage(path), {});
    return share;
}

}  // namespace

// Takes no share of the name, so a closing that holds the paper does not stop this one.
ReportFile::ReportFile(const platform::data::StationPaths& paths, std::string_view name)
    : ReportFile(paths, name, nullptr) {}

ReportFile::ReportFile(const platform::data::StationPaths& paths, std::string_view name,
                       std::unique_ptr<platform::data::OwnerShare> share)
    : share_(std::move(share)), paths_(paths), file_(paths), path_(reportPath(name)) {
    open_ = file_.openCreateWhole(path_) == platform::data::Status::Ok;
}

// The share is taken while the arguments are evaluated, before the file is created. A refusal
// throws there, so no earlier report is touched.
ReportFile::ReportFile(platform::forms::Context& context, std::string_view name)
    : ReportFile(context.service<platform::data::StationPaths>(), name, sharedPaper(context, name)) {}

ReportFile::~ReportFile() {
    if (open_) abandon("reporte sin terminar");
}

void ReportFile::write(std::string_view record, Spacing advance) {
    if (!open_) return;
    if (file_.writeReport(record, LineWidth::W42, first_ ? Spacing::One : advance) != platform::data::Status::Ok)
        writeFailed_ = true;
    first_ = false;
}

bool readFine(OpenFile& file) {
    using platform::data::Status;
    // For a file that is not open only the open's own status counts, since no read took place.
    if (!file->isOpen()) return file.opened().status == Status::NotPresent;
    const Status status = file->last().status;
    return status == Status::Ok || status == Status::OkDuplicateKey || status == Status::AtEnd ||
           status == Status::NotFound;
}

std::string unreadFile(OpenFile& file) {
    const platform::data::FileOutcome& last = file->isOpen() ? file->last() : file.opened();
    return std::string(file->entry().name) + " (" + std::string(last.code()) + ")";
}

bool ReportFile::readable(OpenFile& file) {
    if (readFine(file)) return true;
    // A report already abandoned is not abandoned again, but the answer is still false.
    if (open_) abandon(unreadFile(file));
    return false;
}

bool ReportFile::finish() {
    if (!open_) return false;
    if (writeFailed_) {
        abandon("falló una escritura");
        return false;
    }
    // From here on the destructor leaves the file alone, and a second finish() answers false.
    open_ = false;
    return file_.close() == platform::data::Status::Ok;
}

// Does not look at the open flag, so it must not be called after a successful finish(): it would
// remove the report just put in place.
void ReportFile::abandon(std::string_view why) {
    file_.abandon();
    open_ = false;
    const auto mapped = paths_.map(path_);
    std::error_code error;
    if (mapped) std::filesystem::remove(mapped.path, error);
    platform::log::error("Reporte " + path_ + " no generado: " + std::string(why));
}

}  // namespace forms::common
