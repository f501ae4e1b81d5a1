// The script engine: sequencing of lines against the station's input waits.
#include "platform/headless/engine.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/headless/parser.h"
#include "platform/headless/transcript.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"

namespace platform::script {
namespace {

// While a box shows, only the lines that read or answer it run (Enter and
// Esc answer it as a user's keys would); any other line fails.
bool allowedWhileBoxShows(const Line& l) {
    switch (l.verb) {
        case Verb::ExpectMessage:
        case Verb::Answer: return true;
        case Verb::Key:
            return !l.key.ctrl && !l.key.shift && !l.key.alt &&
                   (l.key.code == forms::Key::Code::Enter || l.key.code == forms::Key::Code::Esc);
        default: return false;
    }
}

class Engine {
public:
    Engine(const Script& script, EngineContext& context) : script_(script), ctx_(context) {}

    int run() {
        const auto& lines = script_.lines;
        // The working date is read when the start form opens.
        while (cursor_ < lines.size() && lines[cursor_].verb == Verb::Clock) ctx_.clock.apply(lines[cursor_++].clock);
        if (LineFailure f = ctx_.station.run([this] { onInput(); })) {
            report(lines.empty() ? 1 : lines.front().number, *f);
            return kFailed;
        }
        if (failed_) return kFailed;
        while (cursor_ < lines.size()) {
            const Line& line = lines[cursor_++];
            if (LineFailure f = execute(line)) {
                report(line.number, *f);
                return kFailed;
            }
        }
        return kPassed;
    }

private:
    void onInput() {
        if (failed_) {
            // Settled after the stop's box was answered (OSTREL_ANSWER_AT_STOP):
            // a box showing now is the action going on without new input.
            if (answeredStop_ && ctx_.transcript)
                if (auto box = ctx_.station.message())
                    ctx_.transcript->logLine("tras la parada: caja en espera " + quoteText(box->text));
            ctx_.station.abort();
            return;
        }
        const auto& lines = script_.lines;
        while (cursor_ < lines.size()) {
            const Line& line = lines[cursor_++];
            if (LineFailure f = execute(line)) {
                failRun(line.number, *f);
                return;
            }
            if (isInput(line.verb)) return;
        }
        failRun(script_.lastLine, Failure{"the run to have ended", waiting() + " still waiting"});
    }

    void failRun(int line, const Failure& f) {
        report(line, f);
        failed_ = true;
        if (answerStop()) return;  // the station goes on to its next wait, then ends
        ctx_.station.abort();
    }

    // Test seam OSTREL_ANSWER_AT_STOP=1 (engine.h): the box showing at the
    // stop answered "ok", told in the transcript. True when it was taken.
    bool answerStop() {
        const char* armed = std::getenv("OSTREL_ANSWER_AT_STOP");  // read at the stop: a run stops once
        if (!armed || std::string_view(armed) != "1" || answeredStop_ || !ctx_.transcript || !ctx_.station.message())
            return false;
        ctx_.transcript->logLine("tras la parada: respuesta ok");
        Line answer;
        answer.verb = Verb::Answer;
        answer.answer = Answer::Ok;
        answeredStop_ = !ctx_.station.act(answer);
        return answeredStop_;
    }

    void report(int line, const Failure& f) {
        // One write: a program the station started may write into the same
        // standard error, and must not land inside the line.
        ctx_.diagnostics << ("line " + std::to_string(line) + ": expected " + f.expected + ", found " + f.found + '\n');
        ctx_.diagnostics.flush();
        markBooksReport("stopped");
    }

    // Test seam (platform/data/books_report.h): the books report marks each
    // line as it starts and where the script stopped, so that a commit is
    // known by the line that made it, and the station's own closing after
    // the stop (the logout record) is told apart from what the lines did.
    static void markBooksReport(const std::string& mark) {
        static const char* path = std::getenv("OSTREL_BOOKS_REPORT");
        if (!path) return;
        if (std::FILE* out = std::fopen(path, "a")) {
            std::fprintf(out, "%s\n", mark.c_str());
            std::fclose(out);
        }
    }

    std::string waiting() const {
        if (auto box = ctx_.station.message()) return "message " + quoteText(box->text);
        std::string form = ctx_.station.topForm();
        return form.empty() ? "no form open" : "form " + text::cp1252ToUtf8(form);
    }

    std::filesystem::path resolve(const std::string& path) const {
        std::filesystem::path p(text::cp1252ToUtf8(path));
        return p.is_absolute() ? p : ctx_.workdir / p;
    }

    LineFailure execute(const Line& line) {
        markBooksReport("line " + std::to_string(line.number));
        std::optional<ShownMessage> box = ctx_.station.message();
        if (box && !allowedWhileBoxShows(line))
            return Failure{"no message box before " + std::string(verbName(line.verb)),
                           "message " + quoteText(box->text)};
        switch (line.verb) {
            case Verb::Clock: ctx_.clock.apply(line.clock); return std::nullopt;
            case Verb::Sleep: std::this_thread::sleep_for(std::chrono::milliseconds(line.count)); return std::nullopt;
            case Verb::WaitFile: return waitFile(line);
            case Verb::ExpectFile: return expectFile(line);
            case Verb::ExpectMessage:
                if (!box) return Failure{"message " + quoteText(line.text), "no message box"};
                if (text::trimRight(box->text) != text::trimRight(line.text))
                    return Failure{"message " + quoteText(line.text), "message " + quoteText(box->text)};
                return std::nullopt;
            case Verb::Answer:
                if (!box) return Failure{"a message box to answer", waiting()};
                return ctx_.station.act(line);
            case Verb::Snapshot:
                if (ctx_.station.topForm().empty()) return Failure{"a form to picture", "no form open"};
                return ctx_.station.snapshot(resolve(line.name));
            default: break;
        }
        if (!box && ctx_.station.topForm().empty())
            return Failure{isInput(line.verb) ? "a form to take the input" : "a form to check", "no form open"};
        return isInput(line.verb) ? ctx_.station.act(line) : ctx_.station.check(line);
    }

    LineFailure expectFile(const Line& line) const {
        std::error_code ec;
        if (std::filesystem::exists(resolve(line.name), ec)) return std::nullopt;
        return Failure{"file " + quoteText(line.name), "no such file"};
    }

    LineFailure waitFile(const Line& line) const {
        const auto path = resolve(line.name);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(line.count);
        std::error_code ec;
        while (!std::filesystem::exists(path, ec)) {
            if (std::chrono::steady_clock::now() >= deadline)
                return Failure{"file " + quoteText(line.name) + " within " + std::to_string(line.count) + " ms",
                               "no such file"};
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

    const Script& script_;
    EngineContext& ctx_;
    size_t cursor_ = 0;
    bool failed_ = false;
    bool answeredStop_ = false;
};

}  // namespace

int runScript(const Script& script, EngineContext context) { return Engine(script, context).run(); }

std::optional<Script> parseScriptText(std::string_view utf8, std::ostream& diagnostics) {
    try {
        return parseScript(utf8);
    } catch (const ParseError& e) {
        diagnostics << e.what() << '\n';
        return std::nullopt;
    }
}

int runScriptText(std::string_view utf8, EngineContext context) {
    const auto script = parseScriptText(utf8, context.diagnostics);
    return script ? runScript(*script, context) : kUnreadable;
}

}  // namespace platform::script
