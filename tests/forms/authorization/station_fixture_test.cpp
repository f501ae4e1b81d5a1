// The in-process station itself: a dialog opens as the start form, shared
// items preset before the run are what its program sees, and the transcript
// and exit status come back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/forms/catalog.h"
#include "records/items/authorization.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::testing::StationFixture;

// Checks the fixture the other form tests rest on, by running frmAutorizacion directly as the
// start form with short scripts. Items and records belong to the station object, so they can be
// set before a run and read after it. A run hands back its exit status, transcript and
// diagnostics, and files it writes land under the station's work directory.
TEST(StationFixture, RunsADialogAsTheStartFormAndKeepsItsItems) {
    StationFixture station;
    station.item(records::items::kAutorizacion).set("NO");
    const auto run = station.run("expect-form frmAutorizacion\nclose-window\n", "frmAutorizacion");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(run.transcript, "open FRMAUTORIZACION\nclose FRMAUTORIZACION\n");
    EXPECT_EQ(station.item(records::items::kAutorizacion).text(), "NO");
}

TEST(StationFixture, AFailingLineGivesExitOneWithItsDiagnostic) {
    StationFixture station({.demo = false});
    const auto run = station.run("expect-form frmVr\n", "frmAutorizacion");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.diagnostics.find("line 1"), std::string::npos) << run.diagnostics;
}

TEST(StationFixture, SnapshotSavesAPictureOfTheTopmostFormAtItsDefinedSize) {
    StationFixture station({.demo = false});
    const auto run = station.run("snapshot fotos/dialogo.png\nclose-window\n", "frmAutorizacion");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;

    std::ifstream png(station.workdir().path() / "fotos" / "dialogo.png", std::ios::binary);
    const std::string head(std::istreambuf_iterator<char>(png), {});
    // Width and height end at byte 24: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // two 4-byte numbers at 16 and 20.
    ASSERT_GE(head.size(), 24u);
    EXPECT_EQ(head.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // IHDR: width and height, 4 bytes each, big-endian.
    auto at = [&](std::size_t i) {
        int v = 0;
        // The cast keeps bytes from 0x80 up from counting as negative where char is signed. Bytes
        // 00 00 01 2C give 1 * 256 + 44 = 300.
        for (std::size_t k = 0; k < 4; ++k) v = v * 256 + static_cast<unsigned char>(head[i + k]);
        return v;
    };
    const auto* form = StationFixture::systemCatalog().find("frmAutorizacion");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(at(16), form->width);
    EXPECT_EQ(at(20), form->height);
}

TEST(StationFixture, LoadsFindsAndRewritesRecords) {
    StationFixture station({.demo = false});
    station.load("MESONEROS", {" 001ANA"});
    station.put("MESONEROS", " 002LUIS");
    // The first byte is the status and not part of the key, so this replaces the 001 record
    // instead of adding a second one.
    station.put("MESONEROS", "A001ANA");
    ASSERT_TRUE(station.find("MESONEROS", "001"));
    EXPECT_EQ(station.find("MESONEROS", "001")->substr(0, 7), "A001ANA");
    EXPECT_TRUE(station.find("MESONEROS", "002"));
    EXPECT_FALSE(station.find("MESONEROS", "003"));
}

}  // namespace
