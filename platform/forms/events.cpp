// The one table of event ids and names.
#include "platform/forms/events.h"

#include <array>

namespace platform::forms {
namespace {

// One row ties an event to its number and its name; the four lookups below scan these rows, so
// both directions agree.
struct EventRow {
    Ev event;
    std::int32_t id;
    std::string_view name;
};

// The size must equal the number of rows: a missing row would be zero-filled and read as Click
// with id 0. The focus ids exceed the signed 32-bit range and are cast, so 0x80013000 is held as
// -2147405824.
constexpr std::array<EventRow, 16> kEvents{{
    {Ev::Click, -600, "Click"},
    {Ev::DblClick, -601, "DblClick"},
    {Ev::KeyDown, -602, "KeyDown"},
    {Ev::KeyPress, -603, "KeyPress"},
    {Ev::KeyUp, -604, "KeyUp"},
    {Ev::MouseDown, -605, "MouseDown"},
    {Ev::Opened, 0x07000100, "Opened"},
    {Ev::Closing, 0x07000104, "Closing"},
    {Ev::Closed, 0x07000101, "Closed"},
    {Ev::Tick, 0x06000003, "Tick"},
    {Ev::ColumnClick, 0x08000030, "ColumnClick"},
    {Ev::ItemChosen, 0x08000032, "ItemChosen"},
    {Ev::EntryCompleted, 0x08001003, "EntryCompleted"},
    {Ev::EntryChosen, 0x09000013, "EntryChosen"},
    {Ev::GotFocus, static_cast<std::int32_t>(0x80013000u), "GotFocus"},
    {Ev::LostFocus, static_cast<std::int32_t>(0x80013001u), "LostFocus"},
}};

}  // namespace

// 0 stands for an event without a row; no row uses it as an id.
std::int32_t eventId(Ev event) {
    for (const auto& row : kEvents)
        if (row.event == event) return row.id;
    return 0;
}

std::optional<Ev> eventFromId(std::int32_t id) {
    for (const auto& row : kEvents)
        if (row.id == id) return row.event;
    return std::nullopt;
}

std::string_view eventName(Ev event) {
    for (const auto& row : kEvents)
        if (row.event == event) return row.name;
    return "?";
}

// The match is exact, letter case included: "Click" is found, "click" is not.
std::optional<Ev> eventFromName(std::string_view name) {
    for (const auto& row : kEvents)
        if (row.name == name) return row.event;
    return std::nullopt;
}

}  // namespace platform::forms
