// The station log when the disk refuses it: a log file that cannot be opened
// is told in Spanish and the station goes on without it; lines a full disk
// cannot take still reach every listener (the transcript, the messages).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <fstream>

#include "platform/log/log.h"
#include "tests/support/temp_workdir.h"

namespace {

namespace fs = std::filesystem;

TEST(StationLog, ALogThatCannotBeOpenedIsToldInSpanishAndLinesStillReachTheListeners) {
    ostrel::testing::TempWorkdir dir;
    const fs::path inPlace = dir.path() / "CAJA1.log";
    fs::create_directories(inPlace);
    std::string why;
    EXPECT_FALSE(platform::log::openStationLog(inPlace.string(), &why));
    EXPECT_NE(why.find("no se pudo abrir el registro de la estación \"" + inPlace.string() + "\": hay una carpeta"),
              std::string::npos)
        << why;

    const fs::path underAFile = dir.path() / "ARCHIVO" / "CAJA1.log";
    std::ofstream(dir.path() / "ARCHIVO") << "x";
    EXPECT_FALSE(platform::log::openStationLog(underAFile.string(), &why));
    EXPECT_NE(why.find("carpeta"), std::string::npos) << why;
    EXPECT_EQ(why.find("Failed"), std::string::npos) << why;

    platform::log::Capture heard;
    EXPECT_NO_THROW(platform::log::error("Problemas al actualizar Login!"));
    EXPECT_TRUE(heard.contains("Problemas al actualizar Login!"));
}

// A file-size limit of nothing refuses every write to the log file, as a
// full disk does (the signal it would raise ignored).
TEST(StationLog, LinesTheDiskRefusesStillReachTheListeners) {
    ostrel::testing::TempWorkdir dir;
    const fs::path log = dir.path() / "CAJA1.log";
    ASSERT_TRUE(platform::log::openStationLog(log.string()));
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit none = old;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
    platform::log::Capture heard;
    for (int i = 0; i < 3; ++i)
        EXPECT_NO_THROW(platform::log::warning("Disco lleno, intente de nuevo! " + std::to_string(i)));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_TRUE(heard.contains("Disco lleno, intente de nuevo! 2")) << heard.text();
    platform::log::closeStationLog();
    EXPECT_EQ(fs::file_size(log), 0u);
}

}  // namespace
