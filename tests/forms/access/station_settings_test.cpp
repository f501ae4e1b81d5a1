// The station's settings file as docs/station-settings.md describes it: the
// page lists exactly the keys the forms read, with their defaults; each key
// changes what its reader fills; no other source reads the file; and a
// station without the file says once, as it starts, which defaults hold.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>

#include "forms/access/station_config.h"
#include "forms/common/station_settings.h"
#include "forms/reports/waiter_settings.h"
#include "platform/log/log.h"
#include "records/items/startup.h"
#include "tests/support/temp_workdir.h"

namespace {

namespace fs = std::filesystem;
using forms::common::kStationSettingKeys;

// Base of both the docs page path and the folder scan below. OSTREL_SOURCE_DIR has to be defined
// by the build, so the tests read the source tree wherever they are run from.
const fs::path kSource = OSTREL_SOURCE_DIR;

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string and no
// error, so a missing page shows up later as a table of 0 keys.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The page's table: key → default, as written between backticks.
std::map<std::string, std::string> pageKeys() {
    std::map<std::string, std::string> keys;
    const std::string page = bytesOf(kSource / "docs/station-settings.md");
    // The third cell is captured with its backticks, which the test of the defaults looks for. A
    // row needs a line break before it and a key in backticks, so the dashes under the heading do
    // not match.
    const std::regex row(R"(\n\| `([^`]+)` \| [^|]+ \| ([^|]+) \|)");
    // A match ends at the bar closing the third cell and leaves the line break for the next row to
    // begin with. The iterator points into page and row, so both stay named locals while it runs.
    for (auto it = std::sregex_iterator(page.begin(), page.end(), row); it != std::sregex_iterator(); ++it)
        keys[(*it)[1]] = (*it)[2];
    return keys;
}

TEST(StationSettingsPage, ListsEveryKeyTheFormsReadWithItsDefault) {
    const auto page = pageKeys();
    // Equal sizes, together with the lookup of each key below, also catch a key that stands on the
    // page but is no longer read.
    ASSERT_EQ(page.size(), kStationSettingKeys.size());
    for (const auto& k : kStationSettingKeys) {
        const std::string key(k.key);
        // Stops the test before page.at, which throws for a key that is absent.
        ASSERT_EQ(page.count(key), 1u) << key << " is read but not on the page";
        const std::string shown = page.at(key);
        // A default that begins with a parenthesis must be shown without backticks. Another must
        // stand between them exactly: 00 is met by `00` but not by `000`.
        if (k.defaultValue.starts_with("(")) EXPECT_EQ(shown.find('`'), std::string::npos) << key;
        else EXPECT_NE(shown.find("`" + std::string(k.defaultValue) + "`"), std::string::npos) << key << ": " << shown;
    }
}

// A line of each key changes what the login or the waiters' report fills.
TEST(StationSettingsPage, EveryKeyOnThePageIsReadByAForm) {
    // Each sample must differ from its key's default, or the line would change nothing and the
    // test would fail: the register is 03 here because its default is 00.
    const std::map<std::string, std::string> samples{
        {"UTILIZA VISOR DE PRECIOS:", "S"}, {"CAJA POR DEFECTO:", "03"},
        {"BLOQUEADO IMPRIMIR:", "S"},       {"USUARIO:", "ANA"},
        {"COMPARTIR FISCAL:", "S"},         {"PORCENTAJE MESONEROS:", "12,50"},
        {"MESONERO DESDE:", "010"},         {"MESONERO HASTA:", "020"}};
    for (const auto& [key, defaultShown] : pageKeys()) {
        // A key added to the page needs a sample here too; this names it before samples.at can
        // throw.
        ASSERT_EQ(samples.count(key), 1u) << key;
        const std::string line = key + " " + samples.at(key);
        std::string options(records::items::ConfiguracionLocal::length, ' ');
        // The defaults go into a blank record first and are copied, so the later comparison shows
        // the effect of the line alone.
        forms::access::setStationOptionDefaults(options);
        const std::string defaults = options;
        // The line goes through both readers, and a change in either one is enough.
        forms::access::applyConfigurationLine(options, line);
        forms::reports::WaiterSettings waiters;
        forms::reports::applyWaiterSettingLine(waiters, line);
        const bool waitersChanged = waiters.firstWaiter != 0 || waiters.lastWaiter != 0 ||
                                    !platform::values::isZero(waiters.percentage);
        EXPECT_TRUE(options != defaults || waitersChanged) << line << " changes nothing";
    }
}

TEST(StationSettingsPage, NoOtherSourceNamesTheFile) {
    std::string found;
    // The tests folder is left out of the scan, since this file holds the searched text itself.
    for (const char* folder : {"forms", "app", "platform", "records"})
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string relative = entry.path().lexically_relative(kSource).generic_string();
            // The one header allowed to name the file. generic_string gives forward slashes on
            // Windows as well, so the comparison holds there.
            if (relative == "forms/common/station_settings.h") continue;
            // The name as a string literal of the code ("C:\\RORIRERUZIV\\DEDIVUDA.CFG").
            if (bytesOf(entry.path()).find("\\\\DEDIVUDA") != std::string::npos) found += relative + "\n";
        }
    EXPECT_EQ(found, "") << "these read the settings file without the shared keys";
}

TEST(StationSettingsFile, AMissingFileIsToldWithTheDefaultsThatHold) {
    ostrel::testing::TempWorkdir work;
    const auto paths = platform::data::StationPaths::make(work.path(), "CAJA2");
    platform::log::Capture log;
    EXPECT_FALSE(forms::common::noteStationSettingsFile(paths));
    EXPECT_TRUE(log.contains("no existe C:\\RORIRERUZIV\\DEDIVUDA.CFG")) << log.text();
    EXPECT_TRUE(log.contains((work.path() / "STATIONS" / "CAJA2").string())) << log.text();
    EXPECT_TRUE(log.contains("CAJA POR DEFECTO: 00")) << log.text();
    EXPECT_TRUE(log.contains("MESONERO HASTA: 000")) << log.text();

    // The station's C: drive is a folder of its own under STATIONS, so C:\RORIRERUZIV becomes
    // STATIONS/CAJA2/RORIRERUZIV.
    fs::create_directories(work.path() / "STATIONS" / "CAJA2" / "RORIRERUZIV");
    // The stream is a temporary: it closes at the end of this statement, so the line is on disk
    // before the settings are looked for.
    std::ofstream(work.path() / "STATIONS" / "CAJA2" / "RORIRERUZIV" / "DEDIVUDA.CFG") << "CAJA POR DEFECTO: 01\r\n";
    // A second capture, because the first already holds the text about the missing file.
    platform::log::Capture quiet;
    EXPECT_TRUE(forms::common::noteStationSettingsFile(paths));
    EXPECT_EQ(quiet.text(), "");
}

}  // namespace
