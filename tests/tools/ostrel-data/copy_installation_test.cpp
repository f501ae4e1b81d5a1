// ostrel-data copy between two working folders: the installation files and
// the national registry at the drive root arrive byte for byte, for the
// stations only whatever the umask; an installation file that cannot be
// copied stops the copy with its name and leaves the target as it was.
#include <gtest/gtest.h>

#include "tests/tools/ostrel-data/copy_support.h"

namespace {

using namespace copytest;
using ostrel::testing::TempWorkdir;

// A new pair of folders for each test: the constructor fills the source with the tool's own demo
// and leaves the target empty. dir must stay declared before from and to, because members are
// initialised in declaration order and both paths are built from it.
struct Folders {
    TempWorkdir dir;
    fs::path from = dir.path() / "primera";
    fs::path to = dir.path() / "segunda";

    Folders() {
        // A constructor cannot use ASSERT_*, which returns from the function, so a failed demo is
        // reported here and the test body still runs.
        const ToolRun made = tool({"--workdir", from.string(), "--data", "", "demo", "--date", "20261214"});
        EXPECT_EQ(made.exit, 0) << made.out;
        // The target has to exist even before a copy: installationFiles() and the other folder
        // walks throw on a missing folder.
        fs::create_directories(to);
    }
    ToolRun copy(std::vector<std::string> extra = {}) const {
        std::vector<std::string> args{"--workdir", from.string(), "--data", "", "copy", from.string(), to.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return tool(args);
    }
    // Returns the output alone and drops the exit code, so a caller must check the text itself
    // before it takes two equal dumps for a success.
    std::string dump(const fs::path& folder, const char* name, const char* key) const {
        return tool({"--workdir", folder.string(), "--data", "", "dump", name, "--key", key}).out;
    }
};

bool holdsDataFiles(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".DAT" || entry.path().filename() == "OSTREL.DB") return true;
    return false;
}

// Looks at the folder's direct entries only, by the start of their names.
bool holdsStaging(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".ostrel-instalacion-")) return true;
    return false;
}

TEST(CopyBetweenFolders, EveryInstallationFileAndTheRegistryArriveByteForByteForTheStationsOnly) {
    // Has to come before Folders: the tool's processes inherit the umask, and with 0 nothing is
    // masked, so the modes found are the ones the tool itself sets. A file left at 0666 would be
    // listed as "path 0666".
    Umask openToAll(0);
    Folders f;
    EXPECT_EQ(openToOthers(f.from), "") << "the demo wrote these open to other users";

    const ToolRun copied = f.copy();
    ASSERT_EQ(copied.exit, 0) << copied.out;
    EXPECT_NE(copied.out.find("CLIENTESCNE: "), std::string::npos) << copied.out;

    const auto files = installationFiles(f.from);
    for (const char* name : {"DATA/ENCABEZAD10.TXT", "DATA/ENCABEZADCOM01.TXT", "DATA/BUMPBARENC.TXT",
                             "IMAGENES/SIRVIENDO.BMP", "ABRECAJA.TXT"})
        EXPECT_EQ(files.count(name), 1u) << name;
    // Compares names and bytes both ways, so a missing, an extra or an altered file fails; the
    // names checked above rule out two empty maps being equal.
    EXPECT_EQ(installationFiles(f.to), files);
    EXPECT_NE(copied.out.find(std::to_string(files.size()) + " archivos de instalación copiados"), std::string::npos)
        << copied.out;
    for (const char* key : {"0", "1"}) {
        const std::string registry = f.dump(f.from, "CLIENTESCNE", key);
        // Without this, two dumps failing with the same message would compare equal below.
        EXPECT_NE(registry.find("V12"), std::string::npos) << registry;
        EXPECT_EQ(f.dump(f.to, "CLIENTESCNE", key), registry) << "key " << key;
    }
    EXPECT_EQ(openToOthers(f.to), "") << "the copy wrote these open to other users";
    EXPECT_FALSE(holdsStaging(f.to));
}

TEST(CopyBetweenFolders, InstallationOnlyCarriesTheFilesAloneAndAChangedOneNeedsReplace) {
    Folders f;
    const ToolRun copied = f.copy({"--installation-only"});
    ASSERT_EQ(copied.exit, 0) << copied.out;
    EXPECT_EQ(installationFiles(f.to), installationFiles(f.from));
    EXPECT_FALSE(holdsDataFiles(f.to)) << "data files went with --installation-only";

    // Adds nine bytes at the end of the source's file; the temporary stream closes with the
    // statement, so they are on disk before the tool runs.
    std::ofstream(f.from / "DATA" / "PIEPAGINA10.TXT", std::ios::binary | std::ios::app) << "GRACIAS\r\n";
    const ToolRun refused = f.copy({"--installation-only"});
    EXPECT_EQ(refused.exit, 1);
    EXPECT_NE(refused.out.find("DATA/PIEPAGINA10.TXT"), std::string::npos) << refused.out;
    EXPECT_NE(installationFiles(f.to), installationFiles(f.from));
    const ToolRun replaced = f.copy({"--installation-only", "--replace"});
    EXPECT_EQ(replaced.exit, 0) << replaced.out;
    // Only the changed file is counted; those already equal in the target are not.
    EXPECT_NE(replaced.out.find("1 archivos de instalación copiados"), std::string::npos) << replaced.out;
    EXPECT_EQ(installationFiles(f.to), installationFiles(f.from));
}

struct Unusable {
    const char* name;
    const char* file;  // the installation file the copy must name
    void (*spoil)(const Folders&);
};

// GoogleTest prints the parameter with this in its messages.
std::ostream& operator<<(std::ostream& os, const Unusable& c) { return os << c.name; }

class AnInstallationFileThatCannotBeCopied : public ::testing::TestWithParam<Unusable> {};

TEST_P(AnInstallationFileThatCannotBeCopied, StopsTheCopyWithItsNameAndChangesNothing) {
    Folders f;
    GetParam().spoil(f);
    // Taken after spoil, which may itself write to the target: in the last case the map already
    // holds SIRVIENDO.BMP with "otra", and those bytes must survive the refusal.
    const auto before = installationFiles(f.to);
    const ToolRun copy = f.copy();
    EXPECT_EQ(copy.exit, 1) << copy.out;
    EXPECT_NE(copy.out.find(std::string("archivo de instalación ") + GetParam().file), std::string::npos) << copy.out;
    EXPECT_EQ(installationFiles(f.to), before);
    EXPECT_FALSE(holdsDataFiles(f.to)) << "data files were copied before the refusal";
    EXPECT_FALSE(holdsStaging(f.to));
}

const Unusable kUnusable[] = {
    {"a_folder_in_its_place", "DATA/ENCABEZAD01.TXT",
     [](const Folders& f) { fs::create_directories(f.to / "DATA" / "ENCABEZAD01.TXT" / "X"); }},
    // Reading /proc/self/mem from its start fails (the page is not mapped),
    // whoever reads it: an unreadable file even for the superuser.
    {"unreadable", "DATA/ROTO.TXT",
     [](const Folders& f) { fs::create_symlink("/proc/self/mem", f.from / "DATA" / "ROTO.TXT"); }},
    {"a_different_one_already_there", "IMAGENES/SIRVIENDO.BMP",
     [](const Folders& f) {
         // An ofstream creates no folders, so without this the file would silently not be written.
         fs::create_directories(f.to / "IMAGENES");
         std::ofstream(f.to / "IMAGENES" / "SIRVIENDO.BMP", std::ios::binary) << "otra";
     }},
};

// The name becomes the test's suffix, as in ".../unreadable", so each must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(CopyBetweenFolders, AnInstallationFileThatCannotBeCopied, ::testing::ValuesIn(kUnusable),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
