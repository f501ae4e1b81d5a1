// The script reader: lines, comments, verbs and the check of every argument.
#include "platform/headless/parser.h"

#include <cctype>
#include <functional>
#include <map>

#include "platform/forms/keys.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"

namespace platform::script {
namespace {

using text::isBlankOrTab;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The cast matters because the text is Windows-1252 by now: bytes above 127 may be negative as
// char, which std::isalnum must not be given.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Returns a view into the same characters, valid only as long as the caller's buffer.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlankOrTab(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlankOrTab(s.back())) s.remove_suffix(1);
    return s;
}

std::string quoted(std::string_view bytes) { return "\"" + text::cp1252ToUtf8(bytes) + "\""; }

// Walks the arguments of one line. Every failure names what was expected
// and what the line holds there.
class Args {
public:
    // Keeps a view of the line, not a copy, and word() returns views into it too. Readers must
    // copy whatever is to outlive the line into the Line they fill.
    Args(int line, std::string_view rest) : line_(line), rest_(rest) {}

    // Never returns, which is why yesNo() can end on a call to it. An empty `found` is printed as
    // the bare word nothing, without quotes.
    [[noreturn]] void fail(const std::string& expected, std::string_view found) const {
        throw ParseError(
            line_, "expected " + expected + ", found " + (found.empty() ? std::string("nothing") : quoted(found)));
    }

    // The next blank-separated word; "quoted" words may hold blanks.
    std::string_view word(const std::string& expected) {
        rest_ = trim(rest_);
        if (rest_.empty()) fail(expected, {});
        size_t end = 0;
        if (rest_.front() == '"') {
            // Takes everything up to the next quote, with no escapes: "a b" 200 yields a b and
            // leaves 200 for the next call.
            end = rest_.find('"', 1);
            if (end == std::string_view::npos) fail(expected + " with its closing quote", rest_);
            std::string_view w = rest_.substr(1, end - 1);
            rest_.remove_prefix(end + 1);
            if (!rest_.empty() && !isBlankOrTab(rest_.front())) fail("a blank after the quoted word", rest_);
            // An empty quoted word is refused, but passed on as two quote characters, since an
            // empty view would be reported as nothing.
            if (w.empty()) fail(expected, "\"\"");
            return w;
        }
        while (end < rest_.size() && !isBlankOrTab(rest_[end])) ++end;
        std::string_view w = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return w;
    }

    bool atEnd() const { return trim(rest_).empty(); }

    void end() const {
        if (!atEnd()) fail("the end of the line", trim(rest_));
    }

    std::string text() {
        // Consumes the rest of the line, so it must be the last argument read. The result may be
        // empty; a verb that needs some text has to test atEnd() first.
        std::string t = textArgument(rest_);
        rest_ = {};
        return t;
    }

    long number(const std::string& expected, long min, long max) {
        std::string_view w = word(expected);
        long n = 0;
        for (char c : w) {
            // The limit is tested before each multiplication, so n never exceeds max * 10 + 9 and
            // cannot overflow. With max 1000, "10000" gets through the loop and is refused by the
            // range check below, while "100000" is refused at its sixth digit. Signs are not
            // digits, so negative numbers fail too.
            if (!isDigit(c) || n > max) fail(expected, w);
            n = n * 10 + (c - '0');
        }
        if (n < min || n > max) fail(expected, w);
        return n;
    }

    ControlRef control() {
        std::string_view w = word("a control name");
        ControlRef ref;
        size_t open = w.find('(');
        std::string_view name = w.substr(0, open);
        if (!validName(name)) fail("a control name", w);
        ref.name = std::string(name);
        if (open != std::string_view::npos) {
            std::string_view idx = w.substr(open + 1);
            // What follows the opening parenthesis must be at least one character and the closing
            // one: lst(3) leaves "3)", while lst() leaves only ")" and fails.
            if (idx.size() < 2 || idx.back() != ')') fail("a control name with an index in parentheses", w);
            idx.remove_suffix(1);
            long n = 0;
            for (char c : idx) {
                // Testing n before each further digit keeps it at 1000009 or less, so the later
                // cast to int cannot lose anything.
                if (!isDigit(c) || n > 100000) fail("an element index of 1 or more", w);
                n = n * 10 + (c - '0');
            }
            if (n < 1) fail("an element index of 1 or more", w);
            ref.index = static_cast<int>(n);
        }
        return ref;
    }

    std::string formName() {
        std::string_view w = word("a form name");
        if (!validName(w)) fail("a form name", w);
        return std::string(w);
    }

    bool yesNo() {
        std::string_view w = word("yes or no");
        if (w == "yes") return true;
        if (w == "no") return false;
        fail("yes or no", w);
    }

private:
    static bool validName(std::string_view name) {
        // The emptiness test must come first because front() needs a character. It also catches a
        // word that starts with its parenthesis, such as (3).
        if (name.empty() || isDigit(name.front())) return false;
        for (char c : name)
            if (!isNameChar(c)) return false;
        return true;
    }

    int line_;
    std::string_view rest_;
};

bool validDate(int y, int m, int d) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes the table of days. Day 29 of February passes only in
    // leap years: 2000 is one, being divisible by 400, and 1900 is not.
    if (y < 1 || m < 1 || m > 12 || d < 1) return false;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= days[m - 1] + ((m == 2 && leap) ? 1 : 0);
}

// Checks nothing itself: callers must first have passed the word through allDigits with a length
// that covers at + n. For "20240315", position 4 and length 2 give 3.
int digitsAt(std::string_view w, size_t at, size_t n) {
    int v = 0;
    for (size_t i = at; i < at + n; ++i) v = v * 10 + (w[i] - '0');
    return v;
}

bool allDigits(std::string_view w, size_t n) {
    if (w.size() != n) return false;
    for (char c : w)
        if (!isDigit(c)) return false;
    return true;
}

void parseClock(Args& a, Line& l) {
    std::string_view date = a.word("a date YYYYMMDD or fail");
    if (date == "fail") {
        // Nothing more is read after fail, so a time following it is refused by parseScript's
        // end-of-line check.
        l.clock.fail = true;
        return;
    }
    if (!allDigits(date, 8)) a.fail("a date YYYYMMDD or fail", date);
    l.clock.year = digitsAt(date, 0, 4);
    l.clock.month = digitsAt(date, 4, 2);
    l.clock.day = digitsAt(date, 6, 2);
    if (!validDate(l.clock.year, l.clock.month, l.clock.day)) a.fail("a valid date YYYYMMDD", date);
    std::string_view time = a.word("a time HHMMSScc");
    if (!allDigits(time, 8)) a.fail("a time HHMMSScc", time);
    l.clock.hour = digitsAt(time, 0, 2);
    l.clock.minute = digitsAt(time, 2, 2);
    l.clock.second = digitsAt(time, 4, 2);
    l.clock.hundredths = digitsAt(time, 6, 2);
    // The hundredths need no check, as two digits cannot exceed 99.
    if (l.clock.hour > 23 || l.clock.minute > 59 || l.clock.second > 59) a.fail("a valid time HHMMSScc", time);
}

std::uint32_t parseColor(Args& a) {
    std::string_view w = a.word("a colour #RRGGBB");
    if (w.size() != 7 || w[0] != '#') a.fail("a colour #RRGGBB", w);
    std::uint32_t v = 0;
    for (char c : w.substr(1)) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) a.fail("a colour #RRGGBB", w);
        // The digit test above leaves only 0-9 and letters a-f in either case, so lower-casing and
        // subtracting 'a' gives 10 to 15. #FF8000 becomes 0xFF8000, red in the highest of the
        // three bytes.
        v = v * 16 + static_cast<std::uint32_t>(isDigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    return v;
}

// These limits also keep the casts to int and the arithmetic in Args::number in range, so raise
// them with care.
constexpr long kMaxRow = 1000000;
constexpr long kMaxMs = 3600000;

using ArgReader = std::function<void(Args&, Line&)>;

// Built once, on the first call. The keys are views of string literals, which live as long as the
// program. Each reader takes its arguments in the order the script writes them; a new verb whose
// last argument is free text must also be added to takesText.
const std::map<std::string_view, std::pair<Verb, ArgReader>>& verbs() {
    static const std::map<std::string_view, std::pair<Verb, ArgReader>> table = {
        {"click", {Verb::Click, [](Args& a, Line& l) { l.control = a.control(); }}},
        {"dblclick",
         {Verb::DblClick,
          [](Args& a, Line& l) {
              l.control = a.control();
              l.row = static_cast<int>(a.number("a row number of 1 or more", 1, kMaxRow));
          }}},
        {"choose",
         {Verb::Choose,
          [](Args& a, Line& l) {
              l.control = a.control();
              l.row = static_cast<int>(a.number("a row number of 1 or more", 1, kMaxRow));
          }}},
        {"sort",
         {Verb::Sort,
          [](Args& a, Line& l) {
              l.control = a.control();
              l.column = static_cast<int>(a.number("a column number of 1 or more", 1, 1000));
          }}},
        {"pick",
         {Verb::Pick,
          [](Args& a, Line& l) {
              l.control = a.control();
              l.text = a.text();
          }}},
        {"type",
         {Verb::Type,
          [](Args& a, Line& l) {
              l.control = a.control();
              // Only a missing argument is refused: a pair of quotes with nothing between them is
              // not the end of the line, so it passes as an empty text.
              if (a.atEnd()) a.fail("a text to type", {});
              l.text = a.text();
          }}},
        {"clear", {Verb::Clear, [](Args& a, Line& l) { l.control = a.control(); }}},
        {"key",
         {Verb::Key,
          [](Args& a, Line& l) {
              // Read as text rather than as a word so that a lone double quote can be a key;
              // word() would refuse it as unclosed.
              std::string name = a.text();
              auto key = forms::parseKey(name);
              if (!key)
                  a.fail("a key (Enter, Esc, Tab, Shift+Tab, Backspace, Up, Down, F1..F12, "
                         "Ctrl+Fn, Ctrl+Shift+Fn, Alt+letter or one character)",
                         name);
              l.key = *key;
          }}},
        {"close-window", {Verb::CloseWindow, [](Args&, Line&) {}}},
        {"tick", {Verb::Tick, [](Args& a, Line& l) { l.control = a.control(); }}},
        {"clock", {Verb::Clock, parseClock}},
        {"sleep", {Verb::Sleep, [](Args& a, Line& l) { l.count = a.number("milliseconds", 0, kMaxMs); }}},
        {"wait-file",
         {Verb::WaitFile,
          [](Args& a, Line& l) {
              l.name = std::string(a.word("a file path"));
              // The timeout is optional and defaults to five seconds.
              l.count = a.atEnd() ? 5000 : a.number("milliseconds", 0, kMaxMs);
          }}},
        {"expect-message", {Verb::ExpectMessage, [](Args& a, Line& l) { l.text = a.text(); }}},
        {"answer",
         {Verb::Answer,
          [](Args& a, Line& l) {
              std::string_view w = a.word("ok, yes or no");
              if (w == "ok") l.answer = Answer::Ok;
              else if (w == "yes") l.answer = Answer::Yes;
              else if (w == "no") l.answer = Answer::No;
              else a.fail("ok, yes or no", w);
          }}},
        {"expect-form", {Verb::ExpectForm, [](Args& a, Line& l) { l.name = a.formName(); }}},
        {"expect-caption",
         {Verb::ExpectCaption,
          [](Args& a, Line& l) {
              l.control = a.control();
              l.text = a.text();
          }}},
        {"expect-text",
         {Verb::ExpectText,
          [](Args& a, Line& l) {
              l.control = a.control();
              l.text = a.text();
          }}},
        {"expect-enabled",
         {Verb::ExpectEnabled,
          [](Args& a, Line& l) {
              l.control = a.control();
              l.yes = a.yesNo();
          }}},
        {"expect-visible",
         {Verb::ExpectVisible,
          [](Args& a, Line& l) {
              l.control = a.control();
              l.yes = a.yesNo();
          }}},
        {"expect-color",
         {Verb::ExpectColor,
          [](Args& a, Line& l) {
              l.control = a.control();
              l.rgb = parseColor(a);
          }}},
        {"expect-rows",
         {Verb::ExpectRows,
          [](Args& a, Line& l) {
              l.control = a.control();
              l.count = a.number("a number of rows", 0, kMaxRow);
          }}},
        {"expect-cell",
         {Verb::ExpectCell,
          [](Args& a, Line& l) {
              l.control = a.control();
              l.row = static_cast<int>(a.number("a row number of 1 or more", 1, kMaxRow));
              l.column = static_cast<int>(a.number("a column number of 1 or more", 1, 1000));
              l.text = a.text();
          }}},
        {"expect-file", {Verb::ExpectFile, [](Args& a, Line& l) { l.name = std::string(a.word("a file path")); }}},
        {"snapshot",
         {Verb::Snapshot,
          [](Args& a, Line& l) {
              std::string_view w = a.word("a picture file FILE.png");
              // The length is tested first because size() - 4 would wrap around on a shorter word
              // and make substr throw. Five characters mean at least one before the extension,
              // which must be in lower case.
              if (w.size() < 5 || w.substr(w.size() - 4) != ".png") a.fail("a picture file FILE.png", w);
              l.name = std::string(w);
          }}},
    };
    return table;
}

// Verbs whose last argument is TEXT read the rest of the line themselves.
bool takesText(Verb v) {
    return v == Verb::Pick || v == Verb::Type || v == Verb::Key || v == Verb::ExpectMessage ||
           v == Verb::ExpectCaption || v == Verb::ExpectText || v == Verb::ExpectCell;
}

}  // namespace

ParseError::ParseError(int line, const std::string& what)
    : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}

std::string textArgument(std::string_view rest) {
    std::string_view t = trim(rest);
    // The outer quotes go only as a pair, which keeps blanks at either end of the text; the length
    // test stops a lone quote from counting as both. Quotes inside stay as they are.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    std::string out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\\' && i + 1 < t.size() && (t[i + 1] == 'n' || t[i + 1] == '\\')) {
            out += t[i + 1] == 'n' ? "\r\n" : "\\";
            ++i;
        } else {
            out += t[i];
        }
    }
    return out;
}

Script parseScript(std::string_view utf8) {
    Script script;
    // A UTF-8 byte order mark would otherwise stand in front of the first line's verb.
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
    int number = 0;
    // The second condition makes an empty script count as one line, so lastLine is at least 1. A
    // newline at the very end starts no further line.
    while (!utf8.empty() || number == 0) {
        size_t nl = utf8.find('\n');
        std::string_view raw = utf8.substr(0, nl);
        // Without the npos case, nl + 1 would wrap to 0 and the last line would be read forever.
        utf8 = nl == std::string_view::npos ? std::string_view{} : utf8.substr(nl + 1);
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        // Conversion comes before the comment test, so a character outside Windows-1252 fails the
        // script even inside a comment. The views taken below point into this buffer, which lasts
        // until the end of the iteration.
        auto converted = text::utf8ToCp1252(raw);
        if (!converted) throw ParseError(number, "expected text in Windows-1252, found a character outside it");
        std::string_view line = trim(*converted);
        // A # opens a comment only as the first character after blanks; later in a line it belongs
        // to an argument, as in a colour.
        if (line.empty() || line.front() == '#') continue;

        size_t end = 0;
        while (end < line.size() && !isBlankOrTab(line[end])) ++end;
        std::string_view verbWord = line.substr(0, end);
        auto found = verbs().find(verbWord);
        if (found == verbs().end()) throw ParseError(number, "expected a verb, found " + quoted(verbWord));

        Line parsed;
        parsed.number = number;
        parsed.verb = found->second.first;
        Args args(number, line.substr(end));
        found->second.second(args, parsed);
        // Catches surplus arguments after the fixed ones, such as a second word after the control
        // of a click.
        if (!takesText(parsed.verb)) args.end();
        script.lines.push_back(std::move(parsed));
    }
    // Counts blank and comment lines as well, so a failure reported at the end of the script names
    // its real last line.
    script.lastLine = number;
    return script;
}

}  // namespace platform::script
