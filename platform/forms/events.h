// Events the forms raise, by meaning, with the one table of their ids.
//
// Programs wire their procedures by meaning (Ev::Click, Ev::GotFocus); the ids
// are kept only so that traces and definitions can name an event by number.
// GotFocus is 0x80013000 and LostFocus 0x80013001 everywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::forms {

enum class Ev {
    Click,
    DblClick,
    KeyDown,
    KeyPress,
    KeyUp,
    MouseDown,
    Opened,
    Closing,
    Closed,
    Tick,
    ColumnClick,
    ItemChosen,
    EntryCompleted,
    EntryChosen,
    GotFocus,
    LostFocus,
};

// The event id as the forms raise it (Click -600, Opened 0x07000100, ...).
std::int32_t eventId(Ev event);
std::optional<Ev> eventFromId(std::int32_t id);
// "Click", "KeyPress", "GotFocus": the suffix of a procedure name.
std::string_view eventName(Ev event);
std::optional<Ev> eventFromName(std::string_view name);

// The object id of the form itself; controls carry 0x070000NN.
inline constexpr std::uint32_t kFormObjectId = 0x07000001;

// Parameters of one event. They are copied into the procedure and back after
// it: a procedure that changes `key` in a KeyPress changes the character the
// box receives (0 = no character); one that sets `cancel` in Closing is
// ignored, since a close is never refused.
struct EventArgs {
    int index = 0;   // element of a control array, from 1; 0 for single controls
    int key = 0;     // KeyPress: character code; KeyDown/KeyUp: key code
    int shift = 0;   // KeyDown/KeyUp/MouseDown: 1 Shift, 2 Ctrl, 4 Alt
    int button = 0;  // MouseDown
    int x = 0, y = 0;
    int column = 0;       // ColumnClick: the column, from 1
    int row = 0;          // ItemChosen: the chosen row, from 1, as displayed
    bool cancel = false;  // Closing
};

}  // namespace platform::forms
