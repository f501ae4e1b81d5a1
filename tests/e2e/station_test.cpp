// The station's command line (defaults of the station name and its C:
// drive), the scripts it refuses to run, and the lines that fail on the test
// forms with the diagnostic a script writer reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/station_main.h"
#include "app/station_options.h"
#include "platform/log/log.h"
#include "platform/paths/paths.h"
#include "platform/text/cp1252.h"
#include "tests/e2e/test_forms.h"
#include "tests/support/case_name.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_workdir.h"

namespace {

using ostrel::testing::TempWorkdir;

struct CommandLine {
    explicit CommandLine(std::vector<std::string> words) : words_(std::move(words)) {
        argv_.push_back(program_.data());
        for (auto& w : words_) argv_.push_back(w.data());
    }
    int argc() { return static_cast<int>(argv_.size()); }
    char** argv() { return argv_.data(); }

private:
    std::string program_ = "ostrel";
    std::vector<std::string> words_;
    std::vector<char*> argv_;
};

TEST(StationCommandLine, StationNameAndLocalRootDefaults) {
    TempWorkdir work;
    const std::string dir = work.path().string();

    CommandLine bare({"--workdir", dir, "--script", "a.script"});
    int exitCode = -1;
    auto options = app::parseCommandLine(bare.argc(), bare.argv(), exitCode);
    ASSERT_TRUE(options);
    EXPECT_EQ(exitCode, 0);
    const std::string host = platform::data::stationNameFromHost();
    EXPECT_TRUE(platform::data::isValidStationName(host)) << host;
    EXPECT_EQ(options->paths.station, host);
    EXPECT_EQ(options->paths.localRoot, work.path() / "STATIONS" / host);
    EXPECT_EQ(options->logFile(), work.path() / "STATIONS" / host / (host + ".log"));
    EXPECT_TRUE(options->script->is_absolute());

    CommandLine given({"--workdir", dir, "--station", "CAJA-1_b", "--local-root", dir + "/unidad"});
    options = app::parseCommandLine(given.argc(), given.argv(), exitCode);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->paths.station, "CAJA-1_b");
    EXPECT_EQ(options->paths.localRoot, work.path() / "unidad");
    // "C:\A\B" lies under the local root, found whatever the letter case.
    std::filesystem::create_directories(work.path() / "unidad" / "Ostrel");
    EXPECT_EQ(options->paths.map("C:\\OSTREL\\Prueba.txt").path, work.path() / "unidad" / "Ostrel" / "Prueba.txt");
}

// A station name that cannot name a folder, and what the case shows.
struct BadStationName {
    const char* what;
    const char* name;
};

void PrintTo(const BadStationName& c, std::ostream* os) { *os << c.what; }

class BadStationNames : public ::testing::TestWithParam<BadStationName> {};

TEST_P(BadStationNames, AreRefusedWithStatus2) {
    TempWorkdir work;
    const char* bad = GetParam().name;
    int exitCode = -1;
    CommandLine refused({"--workdir", work.path().string(), "--station", bad});
    EXPECT_FALSE(app::parseCommandLine(refused.argc(), refused.argv(), exitCode)) << bad;
    EXPECT_EQ(exitCode, 2) << bad;
}

INSTANTIATE_TEST_SUITE_P(StationCommandLine, BadStationNames,
                         ::testing::Values(BadStationName{"a blank inside", "CAJA 1"}, BadStationName{"a path", "../x"},
                                           BadStationName{"a dot", "caja.1"}),
                         ostrel::testing::CaseNamer());

// Exit status 2 before any form opens: a script that cannot be read or parsed.
struct BadScript {
    const char* name;
    const char* file;  // nullptr: the working folder itself
    const char* text;  // nullptr: the file is not written
};

void PrintTo(const BadScript& c, std::ostream* os) { *os << c.name; }

class UnreadableScripts : public ::testing::TestWithParam<BadScript> {};

TEST_P(UnreadableScripts, UnreadableOrUnparsableScriptsExitWithTwo) {
    static const e2e::TestModule module;
    const BadScript& c = GetParam();
    TempWorkdir work;
    if (c.file && c.text) std::ofstream(work.file(c.file), std::ios::binary) << c.text;
    const std::string script = c.file ? (work.path() / c.file).string() : work.path().string();
    CommandLine line({"--workdir", work.path().string(), "--station", work.station(), "--script", script});
    EXPECT_EQ(app::runStation(line.argc(), line.argv(), app::StationModule{module.catalog, module.programs, {}}), 2)
        << script;
    platform::log::closeStationLog();  // the station opened its log in the folder about to go
}

INSTANTIATE_TEST_SUITE_P(
    StationScripts, UnreadableScripts,
    ::testing::Values(BadScript{"missing", "none.script", nullptr}, BadScript{"a folder", nullptr, nullptr},
                      BadScript{"unknown verb", "syntax.script", "clik btnAceptar\n"},
                      BadScript{"outside Windows-1252", "cp1252.script", "expect-message \xE6\x97\xA5\n"},
                      BadScript{"not UTF-8", "utf8.script", "expect-message \xE1\n"}),
    ostrel::testing::CaseNamer());

struct FailCase {
    const char* name;
    const char* script;
    const char* diagnostic;  // the start of what standard error shows
};

// A script line that cannot be carried out, each on a station of its own.
const FailCase kStationLineFailuresCases[] = {
    FailCase{"ClickHidden", "click btnOculto\n", "line 1: expected click btnOculto to be taken, found "},
    FailCase{"AnswerTheBoxLacks", "click btnAceptar\nanswer yes\n", "line 2: expected answer yes to be taken, found "},
    FailCase{"CloseWindowWithoutCloseBox", "click btnSinCierre\nexpect-form frmSinCierre\nclose-window\n",
             "line 3: expected close-window to be taken, found "},
    FailCase{"ClockWhileABoxShows", "click btnAceptar\nclock 20240101 10000000\n",
             "line 2: expected no message box before clock, found message \"Clave inválida\"\n"},
    FailCase{"FileCheckWhileABoxShows", "click btnAceptar\nexpect-file STATIONS\n",
             "line 2: expected no message box before expect-file, found message \"Clave inválida\"\n"},
    FailCase{"SnapshotWhileABoxShows", "click btnAceptar\nsnapshot a.png\n",
             "line 2: expected no message box before snapshot, found message \"Clave inválida\"\n"},
    FailCase{"TextOfALabel", "expect-text lblEstado \"\"\n",
             "line 1: expected lblEstado to have a text, found staticText\n"},
    FailCase{"CaptionOfATextBox", "expect-caption txtCant \"\"\n",
             "line 1: expected txtCant to have a caption, found textBox\n"},
    FailCase{"RowsOfATextBox", "expect-rows txtCant 0\n",
             "line 1: expected txtCant to be a list view or list box, found textBox\n"},
    FailCase{"ElementOfAList", "choose lvwLista(1) 1\n",
             "line 1: expected choose on lvwLista alone, found lvwLista(1)\n"},
    FailCase{"ColourInRgbOrder", "expect-color lblEstado #0080FF\n",
             "line 1: expected back colour #0080FF, found #FF8000\n"},
    FailCase{"CellBeyondTheRows", "expect-cell lvwLista 3 1 Mesa\n", "line 1: expected row 3, found 2 rows\n"},
    FailCase{"ControlOfAnotherForm", "click btnAbrir\nexpect-enabled btnAceptar yes\n",
             "line 2: expected control btnAceptar on form frmHija, found no such control\n"},
    FailCase{"EntryNotInTheCombo", "pick cboMoneda Yenes €\n", "line 1: expected pick cboMoneda to be taken, found "},
    FailCase{"PasswordNeverPrinted", "type txtClave 1234\nexpect-text txtClave 12\n",
             "line 2: expected text \"**\", found \"****\" (the characters at positions 3, 4 differ)\n"},
    FailCase{"PasswordOfTheSameLengthSaysWhereItDiffers", "type txtClave 1234\nexpect-text txtClave 1294\n",
             "line 2: expected text \"****\", found \"****\" (the character at position 3 differs)\n"},
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class StationLineFailures : public ::testing::TestWithParam<FailCase> {};

TEST_P(StationLineFailures, FailWithExitOneAndTheLineAndWhatWasFound) {
    const FailCase& c = GetParam();
    static const e2e::TestModule module;
    ostrel::testing::StationFixture station(ostrel::testing::StationFixture::Options{.demo = false});
    const auto run = station.run(c.script, app::StationModule{module.catalog, module.programs, {}});
    EXPECT_EQ(run.exitStatus, 1) << run.diagnostics;
    EXPECT_EQ(run.diagnostics.rfind(c.diagnostic, 0), 0u) << run.diagnostics;
    EXPECT_EQ(run.diagnostics.find('\n'), run.diagnostics.size() - 1) << run.diagnostics;
    EXPECT_EQ(run.transcript.find("1234"), std::string::npos) << run.transcript;    // the code typed
    EXPECT_TRUE(platform::text::utf8ToCp1252(run.diagnostics)) << run.diagnostics;  // UTF-8 throughout
}

INSTANTIATE_TEST_SUITE_P(StationLines, StationLineFailures, ::testing::ValuesIn(kStationLineFailuresCases),
                         ostrel::testing::CaseNamer());

// The fault sweeps' seam OSTREL_ANSWER_AT_STOP: a run stopped at a box
// answers it, settles and ends as the stop would have, the transcript
// telling what followed; a box it cannot answer "ok" is left as it was.
TEST(AnswerAtStop, TheBoxTheRunStoppedAtIsAnsweredAndWhatFollowedTold) {
    static const e2e::TestModule module;
    const app::StationModule testForms{module.catalog, module.programs, {}};
    const auto runOnce = [&](const char* script, bool armed) {
        ostrel::testing::StationFixture station(ostrel::testing::StationFixture::Options{.demo = false});
        if (armed) ::setenv("OSTREL_ANSWER_AT_STOP", "1", 1);
        auto run = station.run(script, testForms);
        ::unsetenv("OSTREL_ANSWER_AT_STOP");
        return run;
    };
    // The wrong code's box ends its action: answered, the form waits again.
    const char* stopped = "click btnAceptar\nclock 20240101 10000000\n";
    const auto plain = runOnce(stopped, false);
    const auto answered = runOnce(stopped, true);
    EXPECT_EQ(answered.exitStatus, 1);
    EXPECT_EQ(answered.diagnostics, plain.diagnostics);
    ASSERT_EQ(answered.transcript.rfind(plain.transcript, 0), 0u) << answered.transcript;
    EXPECT_EQ(answered.transcript.substr(plain.transcript.size()),
              "log tras la parada: respuesta ok\n"
              "message style=48 title=\"QV\" text=\"Clave inválida\" answer=1\n")
        << answered.transcript;
    // A question takes no "ok": left showing, the run ends as before.
    const auto question = runOnce("click btnSalir\nclock 20240101 10000000\n", true);
    EXPECT_EQ(question.exitStatus, 1);
    EXPECT_EQ(ostrel::testing::boxesShown(question).size(), 0u) << question.transcript;
}

}  // namespace
