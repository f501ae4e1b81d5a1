// The in-process station itself: a dialog opens as the start form, shared
// items preset before the run are what its program sees, and the transcript
// and exit status come back.
#include <gtest/gtest.h>

#include "records/items/authorization.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::testing::StationFixture;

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

TEST(StationFixture, LoadsFindsAndRewritesRecords) {
    StationFixture station({.demo = false});
    station.load("MESONEROS", {" 001ANA"});
    station.put("MESONEROS", " 002LUIS");
    station.put("MESONEROS", "A001ANA");
    ASSERT_TRUE(station.find("MESONEROS", "001"));
    EXPECT_EQ(station.find("MESONEROS", "001")->substr(0, 7), "A001ANA");
    EXPECT_TRUE(station.find("MESONEROS", "002"));
    EXPECT_FALSE(station.find("MESONEROS", "003"));
}

}  // namespace
