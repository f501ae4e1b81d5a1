#include "forms/common/printing/print_output.h"

#include <algorithm>

#include "platform/data/line_file.h"
#include "platform/text/cp1252.h"

namespace forms::common {

std::optional<std::string> documentFileName(std::string_view reference, std::string_view extension) {
    if (reference.size() != 10 ||
        !std::all_of(reference.begin(), reference.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return "DOCUMENTOS\\" + std::string(reference.substr(0, 2)) + "-" + std::string(reference.substr(2)) +
           std::string(extension);
}

bool writeWholeFile(const platform::data::StationPaths& paths, std::string_view windowsName,
                    const std::vector<std::string>& lines) {
    using platform::data::Status;
    platform::data::LineFile file(paths);
    if (file.openCreateWhole(windowsName) != Status::Ok) return false;
    for (const std::string& line : lines) {
        if (file.writeLine(line) != Status::Ok) {
            file.abandon();
            return false;
        }
    }
    return file.close() == Status::Ok;
}

std::string writeFailureMessage(std::string_view windowsName) {
    return "Problemas al grabar " + platform::text::cp1252ToUtf8(windowsName) + "!";
}

}  // namespace forms::common
