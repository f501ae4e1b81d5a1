// The installation's own files of a working folder, which "ostrel-data copy"
// carries beside the data files: the text templates and layouts of
// DATA\ (every file there that is not a data file: ENCABEZAD01.TXT, the kitchen's
// and the bump bar's formats …), the pictures of IMAGENES\, and the batch
// and text files at the top of the folder (ABRECAJA.BAT, ABRECAJA.TXT …).
//
// A copy is staged whole before anything of the target changes: every file
// is read and written into a folder of its own inside the target
// (".ostrel-instalacion-<pid>"), then each takes its place by a rename. A
// file that cannot be read, a folder standing where a file goes, or (without
// `replace`) a different file already there stops the copy with the file's
// name, and the target is left as it was.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools::data {

// The installation files of `folder`, as paths relative to it, sorted;
// `error` set (and an empty list) when a folder of it cannot be read.
std::vector<std::filesystem::path> installationFiles(const std::filesystem::path& folder, std::string& error);

class StagedInstallation {
public:
    StagedInstallation() = default;
    StagedInstallation(const StagedInstallation&) = delete;
    StagedInstallation& operator=(const StagedInstallation&) = delete;
    // Removes what is still staged (a copy that stopped before place()).
    ~StagedInstallation();

    // Reads every installation file of `from` into the staging folder of
    // `to`. False, with error() naming the file, when one cannot be copied.
    bool stage(const std::filesystem::path& from, const std::filesystem::path& to, bool replace);
    // Moves the staged files into place. False, with error(), when one
    // cannot take its place (the files before it are in place).
    bool place();

    const std::string& error() const { return error_; }
    // Files staged (those already the same in the target are left out).
    int files() const { return static_cast<int>(files_.size()); }
    // Files of the source already the same in the target.
    int unchanged() const { return unchanged_; }

private:
    void discard();

    std::filesystem::path target_;
    std::filesystem::path staging_;
    std::vector<std::filesystem::path> files_;
    int unchanged_ = 0;
    std::string error_;
};

}  // namespace tools::data
