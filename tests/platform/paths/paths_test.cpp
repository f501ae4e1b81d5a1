// Station paths: Windows paths mapped under the working folder, the local
// root and the drive root, found whatever their letter case, never outside.
#include "platform/paths/paths.h"

#include <fstream>
#include <ostream>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/temp_workdir.h"

namespace {

namespace fs = std::filesystem;
using platform::data::PathRoot;
using platform::data::StationPaths;

// One row of the mapping table. The path is given as a program would write it, in Windows-1252
// bytes and any letter case; the expected one uses forward slashes and the case found on disk, or
// the case given for parts that do not exist yet.
struct PathCase {
    const char* name;
    const char* windowsPath;
    PathRoot root;
    const char* expected;  // relative to the root
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PathCase; a failure then shows the case name instead of the struct's raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// The folders come first because an ofstream does not create them; without them the open would
// fail silently and the file would be missing. A file already there is cut back to "x".
void touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

// Each case gets its own folder tree. The members are initialised before the constructor body
// runs, so the paths object is made while the files are still missing, and map() has to look at
// the disk when it is called.
class StationPathsTest : public ::testing::TestWithParam<PathCase> {
protected:
    StationPathsTest() {
        touch(work.path() / "Data" / "mesas.dat");
        touch(work.path() / "STATIONS" / work.station() / "rorireruziv" / "dedivuda.cfg");
        touch(work.path() / "año.txt");
        touch(drive / "clientes.dat");
        // A case-sensitive disk holding one name in two cases: the smallest
        // is taken, for a short name (its case forms looked up) and for a
        // long one (the folder read).
        touch(work.path() / "Doble" / "aB.txt");
        // Capitals sort before small letters in byte order, so Ab.txt is the smaller of the two
        // and the one DOBLE\AB.TXT must give.
        touch(work.path() / "Doble" / "Ab.txt");
        touch(work.path() / "Doble" / "tickets-del-dia.txt");
        touch(work.path() / "Doble" / "Tickets-Del-Dia.txt");
        touch(work.path() / "comandas" / "01-03-00000001.txt");
    }
    // Must stay the first member: drive and paths are initialised from it, in order of
    // declaration.
    ostrel::testing::TempWorkdir work;
    fs::path drive = work.path() / "drive";
    // The empty third argument leaves the local root at its default, STATIONS and the station name
    // under the working folder, which is where the constructor puts dedivuda.cfg.
    StationPaths paths = StationPaths::make(work.path(), work.station(), {}, drive);

    fs::path rootOf(PathRoot r) const {
        return r == PathRoot::Workdir ? paths.workdir : r == PathRoot::Local ? paths.localRoot : paths.driveRoot;
    }
};

// The assertion on the result stops the test at a refusal and prints its reason, before root and
// path are compared.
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
        PathCase{"DriveRoot", "\\CLIENTES.DAT", PathRoot::Drive, "clientes.dat"},
        PathCase{"TicketOtherCase", "COMANDAS\\01-03-00000001.TXT", PathRoot::Workdir, "comandas/01-03-00000001.txt"},
        PathCase{"ShortNameInTwoCases", "DOBLE\\AB.TXT", PathRoot::Workdir, "Doble/Ab.txt"},
        PathCase{"LongNameInTwoCases", "DOBLE\\TICKETS-DEL-DIA.TXT", PathRoot::Workdir, "Doble/Tickets-Del-Dia.txt"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// A path refused, and what the case shows.
struct RefusedPath {
    // Holds blanks, which GoogleTest does not accept in a test name, so the suites pass CaseNamer
    // instead of using this text directly.
    const char* what;
    const char* path;
};

void PrintTo(const RefusedPath& c, std::ostream* os) { *os << c.what; }

class RefusedPaths : public ::testing::TestWithParam<RefusedPath> {};

// A refusal has three signs that must agree: the result tests false, the path is empty and the
// error has text. The test puts no files in the folder, so a refusal cannot depend on the named
// file being there.
TEST_P(RefusedPaths, LeavingTheirRootOrInvalid) {
    const char* bad = GetParam().path;
    ostrel::testing::TempWorkdir work;
    const auto paths = StationPaths::make(work.path(), work.station());
    const auto mapped = paths.map(bad);
    EXPECT_FALSE(mapped) << bad;
    EXPECT_TRUE(mapped.path.empty()) << bad;
    EXPECT_FALSE(mapped.error.empty()) << bad;
}

// In DATA\..\..\x the first pair of dots only returns to the root and the second one leaves it.
// Trailing dots and blanks are dropped from a part elsewhere, as "DATA ." shows, but a part made
// of nothing else, such as "..." or ". .", is refused. The control byte's literal is split because
// b is a hex digit.
INSTANTIATE_TEST_SUITE_P(
    StationPathsRefusal, RefusedPaths,
    ::testing::Values(RefusedPath{"climbing out", "..\\MESAS.DAT"},
                      RefusedPath{"climbing out of a folder", "DATA\\..\\..\\x"},
                      RefusedPath{"three dots", "DATA\\...\\x"}, RefusedPath{"dots around a blank", "DATA\\. .\\x"},
                      RefusedPath{"climbing out of the drive", "C:\\..\\OTRA\\x.CFG"},
                      RefusedPath{"climbing out of the root", "\\..\\etc\\passwd"},
                      RefusedPath{"another drive", "D:\\x.TXT"}, RefusedPath{"a network share", "\\\\SERVER\\SHARE\\x"},
                      RefusedPath{"a wildcard", "DATA\\a*b"}, RefusedPath{"a colon inside", "DATA\\a:b.DAT"},
                      RefusedPath{"a control byte", "DATA\\a\x01"
                                                    "b"},
                      RefusedPath{"nothing", ""}, RefusedPath{"only blanks", "    "}),
    ostrel::testing::CaseNamer());

// A link inside the working folder that leads out of it is refused, to a
// file and to a folder alike; a link that stays inside is followed.
class Links : public ::testing::Test {
protected:
    // The files come before the links because touch also makes the DATA folder that COPIA.TXT is
    // placed in. DATOS points back into the working folder; the other two links point to the
    // separate outside folder.
    void SetUp() override {
        touch(outside.path() / "secreto.txt");
        touch(work.path() / "DATA" / "mesas.dat");
        fs::create_symlink(outside.path(), work.path() / "AFUERA");
        fs::create_symlink(outside.path() / "secreto.txt", work.path() / "DATA" / "COPIA.TXT");
        fs::create_symlink(work.path() / "DATA", work.path() / "DATOS");
    }
    StationPaths paths() const { return StationPaths::make(work.path(), work.station()); }

    ostrel::testing::TempWorkdir work;
    ostrel::testing::TempWorkdir outside;
};

// Links is a plain fixture so that TEST_F can use it as well; the parameter is added here through
// WithParamInterface.
class LinksLeadingOut : public Links, public ::testing::WithParamInterface<RefusedPath> {};

TEST_P(LinksLeadingOut, OfTheRootAreRefused) {
    const char* bad = GetParam().path;
    const auto mapped = paths().map(bad);
    EXPECT_FALSE(mapped) << bad;
    EXPECT_TRUE(mapped.path.empty()) << bad;
}

INSTANTIATE_TEST_SUITE_P(StationPathsRefusal, LinksLeadingOut,
                         ::testing::Values(RefusedPath{"a file through a folder link", "AFUERA\\secreto.txt"},
                                           RefusedPath{"a new file through a folder link", "AFUERA\\NUEVO.TXT"},
                                           RefusedPath{"a file link", "DATA\\COPIA.TXT"},
                                           RefusedPath{"a file link through a link inside", "DATOS\\COPIA.TXT"}),
                         ostrel::testing::CaseNamer());

// Letter case is still looked up behind the link: MESAS.DAT is mesas.dat in DATA.
TEST_F(Links, ALinkThatStaysInsideIsFollowed) { EXPECT_TRUE(paths().map("DATOS\\MESAS.DAT")); }

// A station name becomes a folder name under STATIONS, so a blank, a path separator or 33
// characters make the call throw. The name taken from the host must pass the same check on
// whatever machine runs the test.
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

// A local root given as third argument is used as it stands, with no STATIONS or station name
// added: C:\X.TXT lands directly in elsewhere. Paths without a drive ignore the station.
TEST(StationPathsMake, TwoStationsShareDataAndKeepTheirOwnDrive) {
    ostrel::testing::TempWorkdir work;
    const auto a = StationPaths::make(work.path(), "A");
    const auto b = StationPaths::make(work.path(), "B", work.path() / "elsewhere");
    EXPECT_EQ(a.map("DATA\\MESAS.DAT").path, b.map("DATA\\MESAS.DAT").path);
    EXPECT_NE(a.map("C:\\RORIRERUZIV\\VISOR.TXT").path, b.map("C:\\RORIRERUZIV\\VISOR.TXT").path);
    EXPECT_EQ(b.map("C:\\X.TXT").path, work.path() / "elsewhere" / "X.TXT");
}

}  // namespace
