#include "forms/common/file_problem.h"

#include <algorithm>
#include <utility>

#include "platform/data/failure.h"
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

platform::data::FailureKind kindOf(FileAccess access) {
    return access == FileAccess::Read ? platform::data::FailureKind::Read : platform::data::FailureKind::Write;
}

// The one value's text (platform/operation/failure.h). A file the
// operation requires found missing ("35") is that value too: in an
// operation it dooms and ends it here, as a failed read does at the read.
std::string told(const platform::data::Failure& failure) {
    if (failure.kind == platform::data::FailureKind::Read &&
        failure.status == platform::data::statusNumber(platform::data::Status::NotPresent))
        platform::data::failOperation(failure);
    return failure.text();
}

std::string shaped(FileAccess access, std::string_view name, const platform::data::FileOutcome& outcome) {
    return told(platform::data::failureOf(kindOf(access), name, outcome.status));
}

}  // namespace

std::string fileProblem(const platform::data::IndexedFile& file) {
    platform::data::Failure failure = file.failure(platform::data::FailureKind::Read);
    failure.file = stationName(file);
    return failure.problem();
}

std::string readProblemMessage(const platform::data::IndexedFile& file) {
    return told(file.failure(platform::data::FailureKind::Read));
}

std::string readProblemMessage(std::string_view fileName) {
    if (const platform::operation::Doom* doom = platform::operation::doomed()) return doom->failure.text();
    return readProblemMessage(fileName, platform::data::outcomeOf(platform::data::Status::NotPresent));
}

std::string readProblemMessage(std::string_view fileName, const platform::data::FileOutcome& outcome) {
    return shaped(FileAccess::Read, fileName, outcome);
}

std::string failureMessage(const platform::data::IndexedFile& file, FileAccess access) {
    if (file.last().status == platform::data::Status::StationStopped) return platform::data::stoppedStationMessage();
    return told(file.failure(kindOf(access)));
}

std::string writeProblemMessage(const platform::data::IndexedFile& file) {
    return failureMessage(file, FileAccess::Write);
}

std::string writeRefusalMessage(const platform::data::IndexedFile& file, std::string_view refused) {
    if (platform::data::isFailure(file.last().status)) return writeProblemMessage(file);
    return std::string(refused);
}

std::string failureMessage(std::string_view fileName, const platform::data::FileOutcome& outcome, FileAccess access) {
    if (outcome.status == platform::data::Status::StationStopped) return platform::data::stoppedStationMessage();
    return shaped(access, fileName, outcome);
}

bool isFileFailure(const platform::data::FileOutcome& outcome) {
    return outcome.exception && outcome.status != platform::data::Status::Locked;
}

}  // namespace forms::common
