// Station paths: Windows paths mapped under the working folder, the local
// root and the drive root, found whatever their letter case, never outside.
#include "platform/paths/paths.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/temp_workdir.h"

namespace {

namespace fs = std::filesystem;
using platform::data::PathRoot;
using platform::data::StationPaths;

struct PathCase {
    const char* name;
    const char* windowsPath;
    PathRoot root;
    const char* expected;  // relative to the root
};

void touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

class StationPathsTest : public ::testing::TestWithParam<PathCase> {
protected:
    StationPathsTest() {
        touch(work.path() / "Data" / "mesas.dat");
        touch(work.path() / "STATIONS" / work.station() / "rorireruziv" / "dedivuda.cfg");
        touch(work.path() / "año.txt");
        touch(drive / "clientes.dat");
    }
    ostrel::testing::TempWorkdir work;
    fs::path drive = work.path() / "drive";
    StationPaths paths = StationPaths::make(work.path(), work.station(), {}, drive);

    fs::path rootOf(PathRoot r) const {
        return r == PathRoot::Workdir ? paths.workdir : r == PathRoot::Local ? paths.localRoot : paths.driveRoot;
    }
};

TEST_P(StationPathsTest, MapsUnderItsRoot) {
    const auto& c = GetParam();
    const auto mapped = paths.map(c.windowsPath);
    ASSERT_TRUE(mapped) << mapped.error;
    EXPECT_EQ(mapped.root, c.root);
    EXPECT_EQ(mapped.path, rootOf(c.root) / c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StationPathsTest,
    ::testing::Values(
        PathCase{"ExistingOtherCase", "DATA\\MESAS.DAT", PathRoot::Workdir, "Data/mesas.dat"},
        PathCase{"NewKeepsCaseGiven", "DOCUMENTOS\\01-00000012.TXT", PathRoot::Workdir, "DOCUMENTOS/01-00000012.TXT"},
        PathCase{"NewFileInExistingFolder", "data\\PEDIDOS-T.DAT", PathRoot::Workdir, "Data/PEDIDOS-T.DAT"},
        PathCase{"TrailingBlanksDropped", "REPORTES\\OPERACIONES.TXT     ", PathRoot::Workdir,
                 "REPORTES/OPERACIONES.TXT"},
        PathCase{"DoubledAndDotParts", ".\\DATA\\\\MESAS.DAT", PathRoot::Workdir, "Data/mesas.dat"},
        PathCase{"TrailingDotsAndBlanksOfParts", "DATA .\\MESAS.DAT.", PathRoot::Workdir, "Data/mesas.dat"},
        PathCase{"FolderWithTrailingSeparator", "DOCUMENTOS\\", PathRoot::Workdir, "DOCUMENTOS"},
        PathCase{"Windows1252NameOtherCase", "A\xD1O.TXT", PathRoot::Workdir, "año.txt"},
        PathCase{"LocalRootExisting", "C:\\RORIRERUZIV\\DEDIVUDA.CFG", PathRoot::Local, "rorireruziv/dedivuda.cfg"},
        PathCase{"LocalRootNewFile", "c:/RORIRERUZIV/VISOR.TXT", PathRoot::Local, "rorireruziv/VISOR.TXT"},
        PathCase{"LocalRootNoBackslash", "C:IntTFHKA\\Status.txt", PathRoot::Local, "IntTFHKA/Status.txt"},
        PathCase{"DriveRoot", "\\CLIENTES.DAT", PathRoot::Drive, "clientes.dat"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(StationPathsRefusal, PathsLeavingTheirRootOrInvalidAreRefused) {
    ostrel::testing::TempWorkdir work;
    const auto paths = StationPaths::make(work.path(), work.station());
    for (const char* bad : {"..\\MESAS.DAT", "DATA\\..\\..\\x", "DATA\\...\\x", "DATA\\. .\\x", "C:\\..\\OTRA\\x.CFG",
                            "\\..\\etc\\passwd", "D:\\x.TXT", "\\\\SERVER\\SHARE\\x", "DATA\\a*b", "DATA\\a:b.DAT",
                            "DATA\\a\x01"
                            "b",
                            "", "    "}) {
        const auto mapped = paths.map(bad);
        EXPECT_FALSE(mapped) << bad;
        EXPECT_TRUE(mapped.path.empty()) << bad;
        EXPECT_FALSE(mapped.error.empty()) << bad;
    }
}

// A link inside the working folder that leads out of it is refused, to a
// file and to a folder alike; a link that stays inside is followed.
TEST(StationPathsRefusal, LinksLeadingOutOfTheRootAreRefused) {
    ostrel::testing::TempWorkdir work;
    ostrel::testing::TempWorkdir outside;
    touch(outside.path() / "secreto.txt");
    touch(work.path() / "DATA" / "mesas.dat");
    fs::create_symlink(outside.path(), work.path() / "AFUERA");
    fs::create_symlink(outside.path() / "secreto.txt", work.path() / "DATA" / "COPIA.TXT");
    fs::create_symlink(work.path() / "DATA", work.path() / "DATOS");
    const auto paths = StationPaths::make(work.path(), work.station());
    for (const char* bad : {"AFUERA\\secreto.txt", "AFUERA\\NUEVO.TXT", "DATA\\COPIA.TXT", "DATOS\\COPIA.TXT"}) {
        const auto mapped = paths.map(bad);
        EXPECT_FALSE(mapped) << bad;
        EXPECT_TRUE(mapped.path.empty()) << bad;
    }
    EXPECT_TRUE(paths.map("DATOS\\MESAS.DAT"));
}

TEST(StationPathsMake, DefaultsAndStationName) {
    ostrel::testing::TempWorkdir work;
    const auto p = StationPaths::make(work.path(), "CAJA-1_b");
    EXPECT_EQ(p.localRoot, work.path() / "STATIONS" / "CAJA-1_b");
    EXPECT_EQ(p.driveRoot, p.workdir);
    EXPECT_THROW(StationPaths::make(work.path(), "CAJA 1"), std::invalid_argument);
    EXPECT_THROW(StationPaths::make(work.path(), "../x"), std::invalid_argument);
    EXPECT_THROW(StationPaths::make(work.path(), std::string(33, 'A')), std::invalid_argument);
    EXPECT_TRUE(platform::data::isValidStationName(platform::data::stationNameFromHost()));
}

TEST(StationPathsMake, TwoStationsShareDataAndKeepTheirOwnDrive) {
    ostrel::testing::TempWorkdir work;
    const auto a = StationPaths::make(work.path(), "A");
    const auto b = StationPaths::make(work.path(), "B", work.path() / "elsewhere");
    EXPECT_EQ(a.map("DATA\\MESAS.DAT").path, b.map("DATA\\MESAS.DAT").path);
    EXPECT_NE(a.map("C:\\RORIRERUZIV\\VISOR.TXT").path, b.map("C:\\RORIRERUZIV\\VISOR.TXT").path);
    EXPECT_EQ(b.map("C:\\X.TXT").path, work.path() / "elsewhere" / "X.TXT");
}

}  // namespace
