/*
 * Derives a document's output name from its parsed reference and writes a job's lines through one
 * LineFile, with every failure folded into a single false.
 */
#include "forms/common/printing/print_output.h"

#include "platform/data/line_file.h"
#include "platform/text/cp1252.h"
#include "records/document_ref.h"

namespace forms::common {

std::optional<std::string> documentFileName(std::string_view reference, std::string_view extension) {
    const auto ref = records::DocumentRef::parse(reference);
    if (!ref) return std::nullopt;
    return "DOCUMENTOS\\" + ref->shown() + std::string(extension);
}

bool writeWholeFile(const platform::data::StationPaths& paths, std::string_view windowsName,
                    const std::vector<std::string>& lines) {
    using platform::data::Status;
    platform::data::LineFile file(paths);
    if (file.openCreateWhole(windowsName) != Status::Ok) return false;
    for (const std::string& line : lines) {
        if (file.writeLine(line) != Status::Ok) {
            // Abandoning on the first failed line keeps a partial text from replacing the earlier
            // file.
            file.abandon();
            return false;
        }
    }
    // Closing has its own status, so lines that were all accepted still count as a failure when it
    // is not Ok.
    return file.close() == Status::Ok;
}

std::string writeFailureMessage(std::string_view windowsName) {
    return "Problemas al grabar " + platform::text::cp1252ToUtf8(windowsName) + "!";
}

}  // namespace forms::common
