// Names of control kinds, shortcut keys, and look-ups in a definition.
#include "platform/forms/definition.h"

#include <array>

#include "platform/forms/catalog.h"

namespace platform::forms {
namespace {

// Ties each control kind to its spelling in the definition files through one table read in both
// directions, parses shortcut texts, and searches a form's controls and arrays in order. A failed
// look-up gives "?", nullopt or nullptr and reports nothing, so the caller decides whether it is
// an error.
constexpr std::array<std::pair<Kind, std::string_view>, 13> kKinds{{
    {Kind::CommandButton, "commandButton"},
    {Kind::StaticText, "staticText"},
    {Kind::TextBox, "textBox"},
    {Kind::Image, "image"},
    {Kind::ListView, "listView"},
    {Kind::ComboBox, "comboBox"},
    {Kind::ListBox, "listBox"},
    {Kind::Frame, "frame"},
    {Kind::OptionButton, "optionButton"},
    {Kind::CheckBox, "checkBox"},
    {Kind::Timer, "timer"},
    {Kind::Calendar, "calendar"},
    {Kind::GroupWindow, "groupWindow"},
}};

}  // namespace

std::string_view kindName(Kind kind) {
    for (const auto& [k, name] : kKinds)
        if (k == kind) return name;
    return "?";
}

std::optional<Kind> kindFromName(std::string_view name) {
    for (const auto& [k, n] : kKinds)
        if (n == name) return k;
    return std::nullopt;
}

std::optional<Shortcut> parseShortcut(std::string_view text) {
    Shortcut s;
    if (text.starts_with("Ctrl+")) {
        s.ctrl = true;
        text.remove_prefix(5);
        // Shift is looked for only after Ctrl, so "Shift+F5" keeps its prefix and is refused
        // below.
        if (text.starts_with("Shift+")) {
            s.shift = true;
            text.remove_prefix(6);
        }
    }
    if (text.size() < 2 || text.size() > 3 || text[0] != 'F') return std::nullopt;
    int n = 0;
    for (char c : text.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    // The leading zero is tested apart because "F05" would otherwise pass as 5; "F10" accumulates
    // 1, then 10.
    if (n < 1 || n > 12 || text[1] == '0') return std::nullopt;
    s.function = n;
    return s;
}

const ControlDef* FormDef::find(std::string_view controlName, int index) const {
    // Array elements count from 1, so the default index 0 finds single controls only.
    for (const auto& c : controls)
        if (c.index == index && sameName(c.name, controlName)) return &c;
    return nullptr;
}

const ArrayDef* FormDef::findArray(std::string_view arrayName) const {
    for (const auto& a : arrays)
        if (sameName(a.name, arrayName)) return &a;
    return nullptr;
}

}  // namespace platform::forms
