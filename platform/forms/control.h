// A live control of an open form: the properties programs read and write.
//
// Members are per control kind: a member the kind lacks (Caption on a text
// box, AddItem on a combo box) is a failed call, reported to the station log
// with form, procedure and reason, and the call does nothing (reads give an
// empty or zero value). Nothing here throws. Texts are Windows-1252 bytes;
// the blank padding programs hand over is dropped at the end of a text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/definition.h"
#include "platform/forms/list_row.h"
#include "platform/values/decimal.h"
#include "platform/values/mask.h"

namespace platform::forms {

class Form;
using platform::values::Decimal;

class Control {
public:
    Control(Form& form, const ControlDef& def);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const ControlDef& def() const { return *def_; }
    const std::string& name() const { return def_->name; }
    int index() const { return def_->index; }  // element of an array, 0 for single controls
    Kind kind() const { return def_->kind; }
    Form& form() const { return *form_; }
    // "btnAcceso(10)" or "txtClave", for messages.
    std::string label() const;

    // The kinds with a caption (buttons, static texts, frames, group windows,
    // option buttons, check boxes) and those with a text (text boxes, combo
    // boxes); the other kinds lack these members.
    bool hasCaption() const;
    bool hasText() const;

    void setCaption(std::string_view text);
    std::string caption() const;
    // Text; setNumber and number go through the display mask.
    void setText(std::string_view text);
    std::string text() const;
    void setNumber(Decimal value);
    Decimal number() const;  // 14 integer digits, 4 decimals

    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    void setVisible(bool on);
    bool visible() const { return visible_; }
    // Enabled and visible, and so is every container holding it.
    bool usable() const;
    bool shown() const;

    // Colours as 0x00BBGGRR. Without colours of its own in the definition a
    // button starts with the system's button colours, a text box, list or
    // calendar with the window colours, any other control with the form's.
    void setForeColor(std::uint32_t bgr);
    std::uint32_t foreColor() const;
    void setBackColor(std::uint32_t bgr);
    std::uint32_t backColor() const;
    void setFontSize(double points);
    double fontSize() const { return fontSize_; }
    void refresh();

    // Text boxes: refuses typed characters; the program can still set the text.
    void setReadOnly(bool on);
    bool readOnly() const { return readOnly_; }

    // Buttons and images: the full path; a missing file is a failed call and
    // leaves the control without a picture. A blank path takes the picture away.
    // A picture named in the definition is found by its file name in the
    // working folder's IMAGENES folder, then the working folder; the control
    // starts without one when it is in neither.
    void setPictureFile(std::string_view windowsPath);
    const std::string& pictureFile() const { return picture_; }

    // Gives the control the focus (LostFocus then GotFocus; nothing when it has it).
    void setFocus();
    bool hasFocus() const;
    bool canTakeFocus() const;

    // List views. Rows and columns count from 1, rows as displayed.
    int addItem();  // the new row; never refused here
    int rowCount() const;
    void setCell(int row, int column, std::string_view text);
    std::string cell(int row, int column) const;
    void setCellNumber(int row, int column, Decimal value);  // shown through the column's mask
    Decimal cellNumber(int row, int column) const;
    int selectedRow() const { return selectedRow_; }  // 0 when none
    void clearItems();
    void setSortColumn(int column);  // ascending by text, at once
    int sortColumn() const { return sortColumn_; }
    void setColumnFormat(int column, std::string_view mask);
    std::string columnFormat(int column) const;
    // For views drawing the rows: a cell as held, empty outside the rows, never reported.
    std::string_view shownCell(int row, int column) const;
    // Counts bumped by every change of the rows, and by those that cleared or
    // reordered them (what a view holds of the rows is then stale, not only short).
    std::uint64_t rowsVersion() const { return rowsVersion_; }
    std::uint64_t rowsLayoutVersion() const { return rowsLayoutVersion_; }

    // Combo boxes and list boxes. Entries count from 1.
    int addEntry(std::string_view text);
    void removeEntry(int entry);
    int entryCount() const;
    std::string entryText(int entry) const;
    void selectEntry(int entry);  // 0 clears the selection
    int selectedIndex() const { return selectedEntry_; }
    std::string selectedEntry() const;

    // Option buttons and check boxes.
    void setValue(bool on);
    bool value() const { return value_; }

    // Timers.
    void setTimerEnabled(bool on);
    bool timerEnabled() const { return timerRunning_; }
    void setTimerInterval(int milliseconds);
    int timerInterval() const { return timerInterval_; }

    // Calendars: always a real date. A day the month lacks is a failed call;
    // a month or year that lacks the day held moves it to the month's last.
    void setDay(int day);
    void setMonth(int month);
    void setYear(int year);
    int day() const { return day_; }
    int month() const { return month_; }
    int year() const { return year_; }

    // What the user sees: the caption without the "&" of its mnemonic, the
    // text with one password character per character typed.
    std::string shownCaption() const;
    std::string shownText() const;
    // An entry of a combo box as the box shows it: entries may carry hidden
    // data (a code at position 101) after a run of blanks, beyond what shows.
    std::string shownEntry(int entry) const;
    // The letter marked by "&" in the caption (upper case), 0 when none.
    char mnemonic() const;

    // The user's side, used by the drivers (no events raised here).
    void userSelectRow(int row);
    void userSetText(std::string text);

private:
    friend class Runtime;

    bool requireKind(std::string_view member, std::initializer_list<Kind> kinds) const;
    bool requireMember(std::string_view member, bool kindHasIt) const;
    bool requireRow(std::string_view member, int row) const;
    void changed();
    // A change of the rows: told once when the running procedure returns.
    void rowsChanged(bool layout);

    Form* form_;
    const ControlDef* def_;
    std::string caption_;
    std::string text_;
    bool enabled_;
    bool visible_;
    std::uint32_t foreColor_;
    std::uint32_t backColor_;
    double fontSize_;
    bool readOnly_;
    std::string picture_;
    std::vector<ListRow> rows_;
    std::uint64_t rowsVersion_ = 0;
    std::uint64_t rowsLayoutVersion_ = 0;
    bool rowsPending_ = false;  // a change of the rows not told yet
    // Each column's mask, and its pattern parsed once when it is a number mask.
    struct ColumnFormat {
        std::string mask;
        std::optional<platform::values::EditPattern> pattern;
    };
    std::vector<ColumnFormat> columnFormats_;
    int selectedRow_ = 0;
    int sortColumn_ = 0;
    std::vector<std::string> entries_;
    int selectedEntry_ = 0;
    bool value_;
    bool timerRunning_;
    int timerInterval_;
    int day_ = 1, month_ = 1, year_ = 2000;
};

}  // namespace platform::forms
