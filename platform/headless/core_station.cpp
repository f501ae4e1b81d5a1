// The forms runtime as a scripted station (see core_station.h).
#include "platform/headless/core_station.h"

#include <algorithm>
#include <string>

#include "platform/forms/catalog.h"
#include "platform/forms/colour.h"
#include "platform/forms/keys.h"
#include "platform/headless/transcript.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"

namespace platform::script {
namespace {

std::string utf8(std::string_view bytes) { return text::cp1252ToUtf8(bytes); }

std::string rgbHex(std::uint32_t bgr) { return forms::toHex(bgr); }

// Script colours arrive as 0xRRGGBB: 0x102030 is split into red 0x10, green 0x20 and blue 0x30
// before forms::bgr packs them, so both sides of a colour comparison use one layout.
std::uint32_t toBgr(std::uint32_t rgb) { return forms::bgr((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// What the verb did, for diagnostics: "click btnAceptar", "key F10".
std::string describe(const Line& line) {
    std::string what = verbName(line.verb);
    if (line.verb == Verb::Key) return what + " " + utf8(forms::keyName(line.key));
    if (line.verb == Verb::Answer)
        return what + (line.answer == Answer::Ok ? " ok" : line.answer == Answer::Yes ? " yes" : " no");
    if (!line.control.name.empty()) what += " " + line.control.display();
    return what;
}

// An outcome that tests true means the driver took the input. Otherwise its error becomes the
// "found" half of the diagnostic and the described verb the "expected" half.
LineFailure refused(const Line& line, const forms::InputResult& outcome) {
    if (outcome) return std::nullopt;
    return Failure{describe(line) + " to be taken", outcome.error};
}

// A password box never shows what it holds: its failure names the character
// positions (1-based) that differ, a missing or extra character included.
std::string differingPositions(std::string_view expected, std::string_view shown) {
    std::string positions;
    int count = 0;
    // Runs to the longer length so that missing and extra characters count as differences:
    // expected "abc" against shown "abXd" gives positions 3, 4. The caller has already found the
    // two unequal, so at least one position is listed.
    for (std::size_t i = 0; i < std::max(expected.size(), shown.size()); ++i) {
        if (i < expected.size() && i < shown.size() && expected[i] == shown[i]) continue;
        positions += (count++ == 0 ? "" : ", ") + std::to_string(i + 1);
    }
    return count == 1 ? " (the character at position " + positions + " differs)"
                      : " (the characters at positions " + positions + " differ)";
}

LineFailure compareText(const std::string& what, std::string_view expected, std::string_view shown, bool password) {
    // Both sides are trimmed on the right only, so trailing padding never fails a line and the
    // positions reported for a password still count from the first character typed.
    expected = text::trimRight(expected);
    shown = text::trimRight(shown);
    if (expected == shown) return std::nullopt;
    std::string found = quoteShown(shown, password);
    if (password) found += differingPositions(expected, shown);
    return Failure{what + " " + quoteShown(expected, password), found};
}

}  // namespace

// The station and its driver work on the caller's runtime, held by reference, so the runtime must
// outlive the station.
CoreStation::CoreStation(forms::Runtime& runtime, std::string startForm)
    : runtime_(runtime), driver_(runtime), startForm_(std::move(startForm)) {}

// Control comes back through waitForInput: the runtime calls it at each wait and it calls `input`.
// Clearing stopped_ first lets a station run again after an abort. A run that was aborted still
// returns nullopt here; the script's own failure is kept by the engine.
LineFailure CoreStation::run(const std::function<void()>& input) {
    input_ = input;
    stopped_ = false;
    if (runtime_.run(*this, startForm_) == forms::Runtime::RunEnd::NoStartForm)
        return Failure{
            "the start form " + (startForm_.empty() ? runtime_.catalog().module().startForm : startForm_) + " to open",
            "no such form"};
    return std::nullopt;
}

bool CoreStation::waitForInput(forms::Runtime&) {
    // Once stopped, further waits are refused without asking for input. The flag is read again
    // after input_() because that call may itself abort the run.
    if (stopped_) return false;
    input_();
    return !stopped_;
}

// An empty name stands for "no form open", and the engine tests for exactly that before it sends
// input, checks or pictures.
std::string CoreStation::topForm() const {
    forms::Form* top = driver_.topmost();
    return top ? top->name() : std::string();
}

std::optional<ShownMessage> CoreStation::message() const {
    const forms::Message* m = driver_.message();
    if (!m) return std::nullopt;
    return ShownMessage{m->style, m->title, m->text};
}

LineFailure CoreStation::act(const Line& line) {
    const ControlRef& c = line.control;
    switch (line.verb) {
        case Verb::DblClick:
        case Verb::Choose:
        case Verb::Sort:
        case Verb::Pick:
            // These reach single controls only: an element index names nothing they can act on.
            if (c.index != 0)
                return Failure{std::string(verbName(line.verb)) + " on " + c.name + " alone", c.display()};
            break;
        default: break;
    }
    switch (line.verb) {
        case Verb::Click: return refused(line, driver_.click(c.name, c.index));
        case Verb::DblClick: return refused(line, driver_.dblclick(c.name, line.row));
        case Verb::Choose: return refused(line, driver_.choose(c.name, line.row));
        case Verb::Sort: return refused(line, driver_.sort(c.name, line.column));
        case Verb::Pick: return refused(line, driver_.pick(c.name, line.text));
        case Verb::Type: return refused(line, driver_.type(c.name, line.text, c.index));
        case Verb::Clear: return refused(line, driver_.clear(c.name, c.index));
        case Verb::Key: return refused(line, driver_.key(line.key));
        case Verb::CloseWindow: return refused(line, driver_.closeWindow());
        case Verb::Tick: return refused(line, driver_.tick(c.name, c.index));
        // The driver receives the button as an int, so the numeric values of Answer matter here,
        // not just its names.
        case Verb::Answer: return refused(line, driver_.answer(static_cast<int>(line.answer)));
        default: return Failure{"an input verb", verbName(line.verb)};
    }
}

LineFailure CoreStation::check(const Line& line) {
    forms::Form* top = driver_.topmost();
    if (!top) return Failure{"a form to check", "no form open"};
    if (line.verb == Verb::ExpectForm) {
        // Either name is accepted, the form's own or its program's; only the form's name is
        // reported on a mismatch.
        if (forms::sameName(line.name, top->name()) || forms::sameName(line.name, top->programName()))
            return std::nullopt;
        return Failure{"form " + utf8(line.name), "form " + top->name()};
    }
    return checkControl(line, *top);
}

LineFailure CoreStation::checkControl(const Line& line, forms::Form& form) {
    const ControlRef& ref = line.control;
    // Controls are looked up first, so one that shares the form's name hides the form. The form is
    // tried only for a reference without an index, and verbs other than caption and colour then
    // fall through to "no such control".
    forms::Control* c = driver_.find(ref.name, ref.index);
    // The form itself answers for its title and back colour.
    if (!c && ref.index == 0 && forms::sameName(ref.name, form.name())) {
        if (line.verb == Verb::ExpectCaption) return compareText("caption", line.text, form.title(), false);
        if (line.verb == Verb::ExpectColor) {
            // The script's colour is converted before comparing, and both colours in the failure
            // are printed from the converted layout, so they can be compared by eye.
            if (form.backColor() == toBgr(line.rgb)) return std::nullopt;
            return Failure{"back colour " + rgbHex(toBgr(line.rgb)), rgbHex(form.backColor())};
        }
    }
    if (!c) return Failure{"control " + ref.display() + " on form " + form.name(), "no such control"};

    const bool password = c->def().passwordChar != 0;
    switch (line.verb) {
        case Verb::ExpectCaption:
            // A control that cannot have a caption fails with its kind, which tells a wrong
            // control name in the script apart from a wrong caption.
            if (!c->hasCaption())
                return Failure{ref.display() + " to have a caption", std::string(forms::kindName(c->kind()))};
            return compareText("caption", line.text, c->shownCaption(), false);
        case Verb::ExpectText:
            if (!c->hasText())
                return Failure{ref.display() + " to have a text", std::string(forms::kindName(c->kind()))};
            // A password box compares the characters typed, never printing them.
            return compareText("text", line.text, password ? c->text() : c->shownText(), password);
        case Verb::ExpectEnabled:
            if (c->enabled() == line.yes) return std::nullopt;
            return Failure{ref.display() + (line.yes ? " enabled" : " disabled"),
                           c->enabled() ? "enabled" : "disabled"};
        case Verb::ExpectVisible:
            if (c->shown() == line.yes) return std::nullopt;
            return Failure{ref.display() + (line.yes ? " visible" : " hidden"), c->shown() ? "visible" : "hidden"};
        case Verb::ExpectColor:
            if (c->backColor() == toBgr(line.rgb)) return std::nullopt;
            return Failure{"back colour " + rgbHex(toBgr(line.rgb)), rgbHex(c->backColor())};
        case Verb::ExpectRows: {
            // List views and list boxes count their lines through different calls. Any other kind
            // fails outright, so that expecting 0 rows cannot pass on a control that has no rows
            // at all.
            int rows = 0;
            if (c->kind() == forms::Kind::ListView) rows = c->rowCount();
            else if (c->kind() == forms::Kind::ListBox) rows = c->entryCount();
            else
                return Failure{ref.display() + " to be a list view or list box",
                               std::string(forms::kindName(c->kind()))};
            if (rows == line.count) return std::nullopt;
            return Failure{std::to_string(line.count) + " rows", std::to_string(rows) + " rows"};
        }
        case Verb::ExpectCell: {
            if (c->kind() != forms::Kind::ListView)
                return Failure{ref.display() + " to be a list view", std::string(forms::kindName(c->kind()))};
            // Rows and columns are 1-based and the parser refuses 0, so only the upper bound needs
            // checking: with 3 rows, row 3 is read and row 4 fails. Both checks must come before
            // cell() is called.
            if (line.row > c->rowCount())
                return Failure{"row " + std::to_string(line.row), std::to_string(c->rowCount()) + " rows"};
            if (line.column > static_cast<int>(c->def().columns.size()))
                return Failure{"column " + std::to_string(line.column),
                               std::to_string(c->def().columns.size()) + " columns"};
            return compareText("cell", line.text, c->cell(line.row, line.column), false);
        }
        default: return Failure{"an expectation", verbName(line.verb)};
    }
}

LineFailure CoreStation::snapshot(const std::filesystem::path& file) {
    forms::Form* top = driver_.topmost();
    if (!top) return Failure{"a form to picture", "no form open"};
    // The hook is optional and an empty std::function throws when called, so its absence is turned
    // into an ordinary line failure. This is tested after the form, so a missing form is reported
    // first.
    if (!snapshot_)
        return Failure{"a picture of form " + top->name(), "no picture drawer (snapshots need the Qt front end)"};
    return snapshot_(*top, file);
}

}  // namespace platform::script
