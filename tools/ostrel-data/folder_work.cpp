// The working folder's use as a command of ostrel-data takes it: in common
// with the stations to read, alone to write (folder_use.h), then whether the
// folder is closed (closed_folder.h).
#include <memory>
#include <vector>

#include "platform/data/closed_folder.h"
#include "platform/data/folder_use.h"
#include "tools/ostrel-data/tool.h"

namespace tools::data {

bool refusedInUse(const std::filesystem::path& workdir, FolderWork work) {
    // Held until the tool ends: no station starts on a folder the tool
    // writes, and no copy closes the folder under the tool's work.
    static std::vector<std::unique_ptr<platform::data::FolderHold>> holds;
    if (work == FolderWork::Held) return false;
    std::string refusal;
    using platform::data::AloneFor;
    auto hold = work == FolderWork::Reads ? platform::data::holdFolderInCommon(workdir, refusal)
                : platform::data::holdFolderAlone(workdir, refusal,
                                                  work == FolderWork::Moves ? AloneFor::Moving : AloneFor::Changing);
    if (!refusal.empty()) {
        complain(refusal);
        return true;
    }
    if (hold) holds.push_back(std::move(hold));
    return false;
}

bool refusedClosed(const platform::data::DataContext& context, FolderWork work) {
    const std::string location = context.location.value_or("");
    if (location.empty() && refusedInUse(context.workdir, work)) return true;
    const auto refusal = platform::data::checkFolderOpen(context.workdir, location);
    if (refusal) complain(*refusal);
    return refusal.has_value();
}

}  // namespace tools::data
