// A headless station script, parsed: one Line per verb line of the file.
//
// Texts (TEXT arguments, names, paths) are held as Windows-1252 bytes, the
// way the forms see them; the parser did the conversion from UTF-8 and
// resolved the escapes (\n = CR LF, \\ = backslash) and the quoting rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/keys.h"

namespace platform::script {

enum class Verb {
    Click,
    DblClick,
    Choose,
    Sort,
    Pick,
    Type,
    Clear,
    Key,
    CloseWindow,
    Tick,
    Clock,
    Sleep,
    WaitFile,
    ExpectMessage,
    Answer,
    ExpectForm,
    ExpectCaption,
    ExpectText,
    ExpectEnabled,
    ExpectVisible,
    ExpectColor,
    ExpectRows,
    ExpectCell,
    ExpectFile,
    Snapshot,
};

// The verb as written in a script ("expect-text").
const char* verbName(Verb verb);

// True for the verbs that act as the user's input on the topmost form or
// message box; the others observe, wait or set the clock.
bool isInput(Verb verb);

// A control of the topmost form: `txtClave`, or `cmdTecla(10)` (index 1-based).
struct ControlRef {
    std::string name;
    int index = 0;                // 0: not an element of a control array
    std::string display() const;  // as written: "cmdTecla(10)"
};

// `clock YYYYMMDD HHMMSScc` (frozen there) or `clock fail` (next reads fail).
struct ClockSetting {
    bool fail = false;
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, hundredths = 0;
};

enum class Answer { Ok = 1, Yes = 6, No = 7 };

struct Line {
    int number = 0;  // line in the file, 1-based
    Verb verb = Verb::Click;
    ControlRef control;     // verbs that name a control
    std::string name;       // expect-form: the form; wait-file/expect-file/snapshot: the path
    std::string text;       // TEXT arguments (Windows-1252)
    int row = 0;            // dblclick/choose/expect-cell: displayed row, 1-based
    int column = 0;         // sort/expect-cell: column, 1-based
    long count = 0;         // expect-rows: N; sleep/wait-file: milliseconds
    bool yes = false;       // expect-enabled/expect-visible
    std::uint32_t rgb = 0;  // expect-color: 0xRRGGBB
    Answer answer = Answer::Ok;
    forms::Key key;  // key: as the forms' drivers name keys
    ClockSetting clock;
};

struct Script {
    std::vector<Line> lines;
    int lastLine = 0;  // number of the file's last line (for "the script ends" failures)
};

}  // namespace platform::script
