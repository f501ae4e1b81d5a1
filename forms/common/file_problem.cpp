#include "forms/common/file_problem.h"

#include <algorithm>
#include <utility>

#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/operation/operation.h"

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

// The cause of the file's last operation and its status: "archivo dañado (93)".
std::string lastCauseOf(const platform::data::IndexedFile& file) {
    const auto& last = file.last();
    const std::string what = file.problem().empty() ? std::string(platform::data::statusText(last.status))
                                                    : file.problem();
    return what + " (" + std::string(last.code()) + ")";
}

// The one shape: "Problemas al leer NAME: cause (NN)!".
std::string shaped(FileAccess access, std::string_view name, std::string_view cause) {
    return std::string(access == FileAccess::Read ? "Problemas al leer " : "Problemas al grabar ") +
           std::string(name) + ": " + std::string(cause) + "!";
}

// The cause an outcome alone gives: "archivo no existe (35)".
std::string causeOf(const platform::data::FileOutcome& outcome) {
    return std::string(platform::data::statusText(outcome.status)) + " (" + std::string(outcome.code()) + ")";
}

}  // namespace

std::string fileProblem(const platform::data::IndexedFile& file) {
    return stationName(file) + ": " + lastCauseOf(file);
}

std::string readProblemMessage(const platform::data::IndexedFile& file) {
    return shaped(FileAccess::Read, file.entry().name, lastCauseOf(file));
}

std::string readProblemMessage(std::string_view fileName) {
    if (const platform::operation::Doom* doom = platform::operation::doomed()) return platform::operation::toldAs(*doom);
    return readProblemMessage(fileName, platform::data::outcomeOf(platform::data::Status::NotPresent));
}

std::string readProblemMessage(std::string_view fileName, const platform::data::FileOutcome& outcome) {
    return shaped(FileAccess::Read, fileName, causeOf(outcome));
}

std::string failureMessage(const platform::data::IndexedFile& file, FileAccess access) {
    if (file.last().status == platform::data::Status::StationStopped) return platform::data::stoppedStationMessage();
    return shaped(access, file.entry().name, lastCauseOf(file));
}

std::string writeProblemMessage(const platform::data::IndexedFile& file) {
    return failureOr(failureMessage(file, FileAccess::Write));
}

std::string writeRefusalMessage(const platform::data::IndexedFile& file, std::string_view refused) {
    if (platform::data::isFailure(file.last().status)) return writeProblemMessage(file);
    return failureOr(refused);
}

std::string failureOr(std::string_view own) {
    if (const platform::operation::Doom* doom = platform::operation::doomed())
        return platform::operation::toldAs(*doom);
    return std::string(own);
}

platform::operation::Words failureWordsWhenDoomed(std::string text) {
    if (platform::operation::doomed()) return platform::operation::failureWords(std::move(text));
    return text;
}

platform::operation::Words failureWordsOr(std::string_view own) {
    if (platform::operation::doomed()) return platform::operation::failureWords(failureOr(own));
    return own;
}

std::string failureMessage(std::string_view fileName, const platform::data::FileOutcome& outcome, FileAccess access) {
    if (outcome.status == platform::data::Status::StationStopped) return platform::data::stoppedStationMessage();
    return shaped(access, fileName, causeOf(outcome));
}

bool isFileFailure(const platform::data::FileOutcome& outcome) {
    return outcome.exception && outcome.status != platform::data::Status::Locked;
}

}  // namespace forms::common
