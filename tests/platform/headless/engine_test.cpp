// The engine's sequencing against a small station that nests its waits the
// way the forms runtime does: exit statuses, the line in each diagnostic,
// message-box gating, the end-of-script rule, leading clock lines and the
// lines that run after the start form closed.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>

#include "platform/headless/engine.h"
#include "tests/support/temp_workdir.h"

namespace platform::script {
namespace {

// frmInicio opens first; btnAbrir opens frmHija modally (a nested wait),
// btnCerrar closes the topmost form, btnMensaje shows "Hola" and waits for
// its answer. A failed line aborts every wait at once.
class NestingStation : public Station {
public:
    explicit NestingStation(StationClock& clock) : clock_(clock) {}

    // The callback is kept in a member because the nested loops in open() and act() call it too.
    // The date is read before the first form goes up, so it shows which clock lines had already
    // taken effect.
    LineFailure run(const std::function<void()>& input) override {
        input_ = input;
        clock_.readDate(dateAtOpen);
        open("frmInicio");
        return std::nullopt;
    }
    // Sets a flag and unwinds nothing itself: the waiting loops test it before asking for more
    // input, so the nested frames return one after another. Nothing clears it, so later waits on
    // the same station end at once.
    void abort() override { aborted_ = true; }
    std::string topForm() const override { return forms_.empty() ? "" : forms_.back(); }
    std::optional<ShownMessage> message() const override { return box_; }

    // Runs inside a call of input_ and may call input_ again before it returns: a click that opens
    // a form or a box gives back its result only after the lines that close it have run.
    LineFailure act(const Line& line) override {
        if (line.verb == Verb::Answer || (line.verb == Verb::Key && box_)) {
            // A key is recorded as 1 whichever key it is. Keeping Tab away from the box is left to
            // the engine, as TabDoesNotAnswerTheBox shows.
            answers.push_back(line.verb == Verb::Answer ? static_cast<int>(line.answer) : 1);
            box_.reset();
            return std::nullopt;
        }
        if (line.verb != Verb::Click) return Failure{"a click", verbName(line.verb)};
        const std::string& name = line.control.name;
        if (name == "btnAbrir") {
            open("frmHija");
        } else if (name == "btnCerrar") {
            // Popping is what ends the matching loop in open(). The stack must not be empty here.
            forms_.pop_back();
        } else if (name == "btnMensaje") {
            box_ = ShownMessage{48, "QV", "Hola"};
            while (box_ && !aborted_) input_();
        } else {
            return Failure{"control " + name, "no such control"};
        }
        return std::nullopt;
    }

    LineFailure check(const Line& line) override {
        // Compares expect-form and passes the other verbs, so the message and file diagnostics
        // expected below do not come from this station.
        if (line.verb == Verb::ExpectForm && line.name != topForm())
            return Failure{"form " + line.name, "form " + topForm()};
        return std::nullopt;
    }

    LineFailure snapshot(const std::filesystem::path&) override { return std::nullopt; }

    std::string dateAtOpen;
    std::vector<int> answers;

private:
    void open(const std::string& name) {
        forms_.push_back(name);
        // The depth is taken after the push, so the loop lasts until this form itself is gone.
        // With frmInicio at depth 1 and frmHija at depth 2, one btnCerrar leaves size 1: the inner
        // loop ends since 1 < 2, and the outer one goes on.
        const size_t depth = forms_.size();
        while (!aborted_ && forms_.size() >= depth) input_();
    }

    StationClock& clock_;
    std::function<void()> input_;
    std::vector<std::string> forms_;
    std::optional<ShownMessage> box_;
    bool aborted_ = false;
};

struct RunResult {
    int status;
    std::string diagnostics;
};

// Member order matters: the station holds a reference to the clock, so the clock must be built
// first and destroyed last. Both keep their state between calls of run() within one test.
struct EngineFixture : ::testing::Test {
    RunResult run(std::string_view script) {
        std::ostringstream err;
        int status = runScriptText(script, EngineContext{station, clock, dir.path(), err});
        return {status, err.str()};
    }
    ostrel::testing::TempWorkdir dir;
    StationClock clock;
    NestingStation station{clock};
};

// The status is 0 for a clean run, 1 for a line that failed and 2 for a script that did not parse.
// The diagnostics are compared whole, final newline included.
struct Case {
    const char* name;
    const char* script;
    int status;
    const char* diagnostics;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// EngineFixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class EngineRuns : public EngineFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(EngineRuns, EndsWithItsStatusAndDiagnostic) {
    RunResult r = run(GetParam().script);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.diagnostics, GetParam().diagnostics);
}

INSTANTIATE_TEST_SUITE_P(
    ScriptEngine, EngineRuns,
    ::testing::Values(
        Case{"StartFormClosedOnLastLine", "click btnCerrar\n", 0, ""},
        Case{"NestedFormsAndComments",
             "click btnAbrir\n# the child is on top\nexpect-form frmHija\nclick btnCerrar\n"
             "expect-form frmInicio\nclick btnCerrar\n",
             0, ""},
        Case{"EmptyScriptLeavesStartFormWaiting", "# nothing\n", 1,
             "line 1: expected the run to have ended, found form frmInicio still waiting\n"},
        Case{"ScriptEndsInsideNestedForm", "click btnAbrir\n\n", 1,
             "line 2: expected the run to have ended, found form frmHija still waiting\n"},
        Case{"FailureInsideNestedWaitAbortsAll", "click btnAbrir\nexpect-form frmInicio\nclick btnCerrar\n", 1,
             "line 2: expected form frmInicio, found form frmHija\n"},
        Case{"MessageAnswered", "click btnMensaje\nexpect-message Hola  \nanswer ok\nclick btnCerrar\n", 0, ""},
        Case{"EnterAnswersTheBox", "click btnMensaje\nkey Enter\nclick btnCerrar\n", 0, ""},
        Case{"WrongMessageText", "click btnMensaje\nexpect-message Adiós\n", 1,
             "line 2: expected message \"Adiós\", found message \"Hola\"\n"},
        Case{"NoOtherVerbWhileBoxShows", "click btnMensaje\nclick btnCerrar\n", 1,
             "line 2: expected no message box before click, found message \"Hola\"\n"},
        Case{"TabDoesNotAnswerTheBox", "click btnMensaje\nkey Tab\n", 1,
             "line 2: expected no message box before key, found message \"Hola\"\n"},
        Case{"NoWaitWhileBoxShows", "click btnMensaje\nsleep 1\n", 1,
             "line 2: expected no message box before sleep, found message \"Hola\"\n"},
        Case{"BoxStillWaitingAtTheEnd", "click btnMensaje\n", 1,
             "line 1: expected the run to have ended, found message \"Hola\" still waiting\n"},
        Case{"ExpectMessageWithoutBox", "expect-message Hola\n", 1,
             "line 1: expected message \"Hola\", found no message box\n"},
        Case{"AnswerWithoutBox", "answer yes\n", 1, "line 1: expected a message box to answer, found form frmInicio\n"},
        Case{"FormVerbAfterTheRunEnded", "click btnCerrar\nexpect-form frmInicio\n", 1,
             "line 2: expected a form to check, found no form open\n"},
        Case{"InputAfterTheRunEnded", "click btnCerrar\n\nclick btnCerrar\n", 1,
             "line 3: expected a form to take the input, found no form open\n"},
        Case{"MissingFileAfterTheRun", "click btnCerrar\nexpect-file DOCUMENTOS/1.FAC\n", 1,
             "line 2: expected file \"DOCUMENTOS/1.FAC\", found no such file\n"},
        Case{"WaitFileTimesOut", "click btnCerrar\nwait-file nada.txt 30\n", 1,
             "line 2: expected file \"nada.txt\" within 30 ms, found no such file\n"},
        Case{"ParseErrorRunsNothing", "click btnCerrar\nclick\n", 2,
             "line 2: expected a control name, found nothing\n"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(EngineFixture, FilesUnderTheWorkingFolderAreFound) {
    // The stream is a temporary, so the file is flushed and closed before the first script looks
    // for it.
    std::ofstream(dir.file("DOCUMENTOS/1.FAC")) << "x";
    EXPECT_EQ(run("click btnCerrar\nexpect-file DOCUMENTOS/1.FAC\nwait-file DOCUMENTOS/1.FAC 10\n").status, 0);
    // The same station can run again because the first script closed its start form and left the
    // form stack empty. This time the path is absolute.
    EXPECT_EQ(run("click btnCerrar\nexpect-file " + dir.path().string() + "/DOCUMENTOS/1.FAC\n").status, 0);
}

TEST_F(EngineFixture, LeadingClockLinesTakeEffectBeforeTheStartFormOpens) {
    // Both clock lines before the first click count as leading, despite the comment and the blank
    // line, and the later one wins: the form opens on 240116. The third follows a click, so it
    // applies in its turn and leaves 240117.
    RunResult r = run("# opening day\nclock 20240115 10000000\n\nclock 20240116 10000000\nclick btnMensaje\nanswer no\n"
                      "clock 20240117 10000000\nclick btnCerrar\n");
    EXPECT_EQ(r.status, 0) << r.diagnostics;
    EXPECT_EQ(station.dateAtOpen, "240116");
    EXPECT_EQ(station.answers, std::vector<int>{7});
    std::string date;
    ASSERT_TRUE(clock.readDate(date));
    EXPECT_EQ(date, "240117");
}

TEST(StationClock, RunsTheSystemClockUntilSetThenFreezesOrFails) {
    StationClock clock;
    std::string date = "??????", time = "????????";
    EXPECT_TRUE(clock.readDate(date));
    EXPECT_EQ(date.size(), 6u);
    // The fields run from the fail flag through year, month, day, hour, minute and second to
    // hundredths. Each is padded to two digits in the reading, so 7 hundredths gives the final
    // "07".
    clock.apply(ClockSetting{false, 2024, 2, 29, 23, 59, 58, 7});
    ASSERT_TRUE(clock.readTime(time));
    EXPECT_EQ(time, "23595807");
    clock.apply(ClockSetting{true});
    EXPECT_FALSE(clock.readDate(date));
    EXPECT_FALSE(clock.readTime(time));
    EXPECT_EQ(time, "23595807");  // a failed read leaves the caller's value
    // A new setting also ends the failing state, so reads succeed again.
    clock.apply(ClockSetting{false, 2025, 1, 2, 0, 0, 0, 0});
    ASSERT_TRUE(clock.readDate(date));
    EXPECT_EQ(date, "250102");
}

}  // namespace
}  // namespace platform::script
