// The definition model of forms: what a formdefs/*.json file describes.
//
// A FormDef is fixed for the whole run; live forms are built from it when they
// open. Texts (captions, tooltips, headers) are Windows-1252 bytes, already
// converted from the UTF-8 of the definition files. Geometry is in pixels at
// 96 dpi (definitions stored in twips are converted at load, 15 twips a pixel).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/colour.h"

namespace platform::forms {

enum class Kind {
    CommandButton,
    StaticText,
    TextBox,
    Image,
    ListView,
    ComboBox,
    ListBox,
    Frame,
    OptionButton,
    CheckBox,
    Timer,
    Calendar,
    GroupWindow,
};

// "commandButton", "staticText", ... as the definition files write them.
std::string_view kindName(Kind kind);
std::optional<Kind> kindFromName(std::string_view name);

enum class Align { Left, Center, Right };
enum class BackStyle { Opaque, Transparent };
enum class Border { None, Single, Sunken };

struct FontDef {
    std::string face = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
};

// A shortcut key: F1..F12, alone, with Ctrl or with Ctrl+Shift.
struct Shortcut {
    int function = 0;  // 1..12; 0 = none
    bool ctrl = false;
    bool shift = false;
    bool operator==(const Shortcut&) const = default;
};
// "F10", "Ctrl+F7", "Ctrl+Shift+F11"; nullopt for anything else.
std::optional<Shortcut> parseShortcut(std::string_view text);

struct ColumnDef {
    std::string header;
    int width = 0;
    Align align = Align::Left;
    std::string format;  // a numeric screen mask, or empty
};

// One control, or one element of a control array (then `index` is its place
// in the array's member list, from 1, and `id` the element's own id).
struct ControlDef {
    std::string name;
    Kind kind = Kind::CommandButton;
    std::uint32_t id = 0;
    int index = 0;  // 0 for a single control
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;
    bool tabStop = false;
    std::string tooltip;
    FontDef font;
    std::optional<Colour> foreColor;  // none: the kind's default (Control)
    std::optional<Colour> backColor;  // none: the kind's default (Control)
    BackStyle backStyle = BackStyle::Opaque;
    Border border = Border::None;
    std::string container;  // name of the frame or group window holding it

    // Kind-specific (unused fields stay empty).
    std::string caption;  // buttons, static texts, frames, options, check boxes; lines joined by CR LF
    std::string text;     // text boxes: initial text
    std::string picture;  // buttons and images: file name only
    std::optional<Shortcut> shortcut;
    int maxLength = 0;  // text boxes: 0 = unlimited
    char passwordChar = 0;
    Align align = Align::Left;
    bool verticalCenter = false;
    std::string format;  // text boxes: numeric screen mask or "dd/MM/yyyy"
    bool displayOnly = false;
    std::vector<ColumnDef> columns;    // list views
    std::vector<std::string> entries;  // combo and list boxes
    bool value = false;                // option buttons, check boxes
    int interval = 0;                  // timers, milliseconds
    bool running = false;              // timers
    std::string settings;              // calendars: their own settings, as JSON text
};

// A control array: one name and one id, elements in member-list order.
struct ArrayDef {
    std::string name;
    Kind kind = Kind::CommandButton;
    std::uint32_t id = 0;
    std::vector<ControlDef> elements;  // elements[i].index == i + 1
};

// A place in the tab order or a default/cancel button: a control, or an array element.
struct ControlRef {
    std::string name;
    int index = 0;
    bool operator==(const ControlRef&) const = default;
};

struct FormDef {
    std::string name;     // "frmAcceso"
    std::string program;  // "FRMACCESO"
    std::string caption;
    int width = 0, height = 0;  // client area
    bool captionBar = true;
    bool closeBox = true;
    Colour backColor;
    Colour foreColor;
    FontDef font;
    std::vector<ControlRef> tabOrder;
    std::optional<ControlRef> defaultButton;
    std::optional<ControlRef> cancelButton;
    // Enter and Esc go first to the focused control when its program handles
    // KeyPress there (a button too), before the default and cancel buttons.
    bool keysToFocused = false;
    // Every control in definition order; array elements appear in member-list
    // order at the array's place.
    std::vector<ControlDef> controls;
    std::vector<ArrayDef> arrays;

    // nullptr when the form has no such control or element.
    const ControlDef* find(std::string_view name, int index = 0) const;
    const ArrayDef* findArray(std::string_view name) const;
};

// The module: the forms in module order and the start form.
struct ModuleDef {
    std::string name = "Ostrel";
    std::string startForm;
    std::vector<std::string> forms;
};

}  // namespace platform::forms
