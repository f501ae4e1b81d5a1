#include "forms/common/file_problem.h"

#include <algorithm>

#include "platform/data/indexed_file.h"
#include "platform/log/log.h"

namespace forms::common {

namespace {

std::string stationName(const platform::data::IndexedFile& file) {
    if (!file.location().empty()) return file.entry().name;
    const std::filesystem::path& path = file.path();
    if (path.empty()) return file.entry().name;
    std::string name = path.string();
    const std::filesystem::path& root = file.workdir();
    if (!root.empty()) {
        const std::filesystem::path inside = path.lexically_normal().lexically_relative(root.lexically_normal());
        if (!inside.empty() && *inside.begin() != "..") name = inside.string();
    }
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

}  // namespace

std::string fileProblem(const platform::data::IndexedFile& file) {
    const auto& last = file.last();
    const std::string what = file.problem().empty() ? std::string(platform::data::statusText(last.status))
                                                    : file.problem();
    return stationName(file) + ": " + what + " (" + std::string(last.code()) + ")";
}

std::string readProblemMessage(const platform::data::IndexedFile& file) {
    return "Problemas al leer " + fileProblem(file) + "!";
}

std::string readProblemMessage(std::string_view fileName, const platform::data::FileOutcome& outcome) {
    return "Problemas al leer " + std::string(fileName) + ": " + std::string(platform::data::statusText(outcome.status)) +
           " (" + std::string(outcome.code()) + ")!";
}

bool isFileFailure(const platform::data::FileOutcome& outcome) {
    return outcome.exception && outcome.status != platform::data::Status::Locked;
}

std::string openProblemMessage(std::string_view fileName, const platform::data::FileOutcome& outcome) {
    platform::log::error("No se pudo leer " + std::string(fileName) + ": " + std::string(outcome.code()) + " " +
                         std::string(platform::data::statusText(outcome.status)));
    return "Problemas al abrir " + std::string(fileName) + "!";
}

}  // namespace forms::common
