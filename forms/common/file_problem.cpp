#include "forms/common/file_problem.h"

#include <algorithm>
#include <filesystem>

#include "platform/data/failure.h"
#include "platform/data/indexed_file.h"

namespace forms::common {

namespace {

// A file with a location, or without a path, goes by its entry name. Otherwise both paths are
// normalised as text only, without touching the disk, so a file that is missing can still be
// named.
std::string stationName(const platform::data::IndexedFile& file) {
    if (!file.location().empty()) return file.entry().name;
    const std::filesystem::path& path = file.path();
    if (path.empty()) return file.entry().name;
    std::string name = path.string();
    const std::filesystem::path& root = file.workdir();
    if (!root.empty()) {
        const std::filesystem::path inside = path.lexically_normal().lexically_relative(root.lexically_normal());
        // An empty result (no relative path exists) or one starting with ".." means outside the
        // working folder, and the full path stays.
        if (!inside.empty() && *inside.begin() != "..") name = inside.string();
    }
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

}  // namespace

std::string fileProblem(const platform::data::IndexedFile& file) {
    platform::data::Failure failure = file.failure(platform::data::FailureKind::Read);
    failure.file = stationName(file);
    return failure.problem();
}

}  // namespace forms::common
