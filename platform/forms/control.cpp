// Members of live controls, per kind, with the failed-call report.
#include "platform/forms/control.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"
#include "platform/values/edited.h"
#include "platform/values/mask.h"

namespace platform::forms {
namespace {

using platform::text::trimRight;

std::string trimLeft(std::string s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

bool isNumericMask(const std::string& format) { return !format.empty() && format != "dd/MM/yyyy"; }

// A number without a mask: digits, a decimal comma only where decimals remain ("12", "12,5").
std::string plainNumber(Decimal value) {
    std::string s = platform::values::toString(value);
    const auto point = s.find('.');
    if (point != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        else s[point] = ',';
    }
    return s;
}

std::string numberText(Decimal value, const std::string& format) {
    if (isNumericMask(format)) return trimLeft(platform::values::editScreen(value, format));
    return plainNumber(value);
}

// A mask as its column keeps it: a number mask parsed once.
std::optional<platform::values::EditPattern> parsedNumberMask(const std::string& mask) {
    if (!isNumericMask(mask)) return std::nullopt;
    return platform::values::parsePattern(mask, platform::values::MaskNotation::Screen);
}

int compareText(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(platform::text::upperAscii(a[i]));
        const auto cb = static_cast<unsigned char>(platform::text::upperAscii(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The colours a control shows when its definition names none: buttons the
// system's button colours, boxes and lists the system's window colours, as
// on any station; labels, frames, options, check boxes and images the form's.
std::uint32_t defaultForeColor(Kind kind, const FormDef& form) {
    switch (kind) {
        case Kind::CommandButton: return parseColour("buttonText")->bgr;
        case Kind::TextBox:
        case Kind::ListView:
        case Kind::ComboBox:
        case Kind::ListBox:
        case Kind::Calendar: return parseColour("windowText")->bgr;
        default: return form.foreColor.bgr;
    }
}

std::uint32_t defaultBackColor(Kind kind, const FormDef& form) {
    switch (kind) {
        case Kind::CommandButton: return parseColour("buttonFace")->bgr;
        case Kind::TextBox:
        case Kind::ListView:
        case Kind::ComboBox:
        case Kind::ListBox:
        case Kind::Calendar: return parseColour("window")->bgr;
        default: return form.backColor.bgr;
    }
}

// The file name of a picture named in a definition: the folders of the
// machine it was designed on mean nothing here.
std::string_view pictureFileName(std::string_view name) {
    const auto slash = name.find_last_of("\\/");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

int daysInMonth(int month, int year) {
    namespace ch = std::chrono;
    const ch::year_month_day_last last{ch::year{year}, ch::month_day_last{ch::month{static_cast<unsigned>(month)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

// Where a picture named only in a definition is looked for: the working
// folder's picture folder, then the working folder itself. None there: the
// control starts without a picture (nothing is reported, no program asked).
std::string designPicturePath(const Context& context, std::string_view pictureName) {
    const std::string name(pictureFileName(pictureName));
    if (name.empty()) return {};
    for (const std::string& candidate : {"IMAGENES\\" + name, name}) {
        const auto local = context.resolve(candidate);
        std::error_code ec;
        if (!local.empty() && std::filesystem::is_regular_file(local, ec)) return local.string();
    }
    return {};
}

}  // namespace

Control::Control(Form& form, const ControlDef& def)
    : form_(&form),
      def_(&def),
      caption_(def.caption),
      text_(def.text),
      enabled_(def.enabled),
      visible_(def.visible),
      foreColor_(def.foreColor ? def.foreColor->bgr : defaultForeColor(def.kind, form.def())),
      backColor_(def.backColor ? def.backColor->bgr : defaultBackColor(def.kind, form.def())),
      fontSize_(def.font.size),
      readOnly_(def.displayOnly),
      picture_(def.picture.empty() ? std::string() : designPicturePath(form.runtime().context(), def.picture)),
      entries_(def.entries),
      value_(def.value),
      timerRunning_(def.running),
      timerInterval_(def.interval) {
    for (const auto& col : def.columns) columnFormats_.push_back({col.format, parsedNumberMask(col.format)});
}

std::string Control::label() const { return index() ? name() + "(" + std::to_string(index()) + ")" : name(); }

bool Control::hasCaption() const {
    switch (kind()) {
        case Kind::CommandButton:
        case Kind::StaticText:
        case Kind::Frame:
        case Kind::OptionButton:
        case Kind::CheckBox:
        case Kind::GroupWindow: return true;
        default: return false;
    }
}

bool Control::hasText() const { return kind() == Kind::TextBox || kind() == Kind::ComboBox; }

bool Control::requireKind(std::string_view member, std::initializer_list<Kind> kinds) const {
    return requireMember(member, std::find(kinds.begin(), kinds.end(), kind()) != kinds.end());
}

bool Control::requireMember(std::string_view member, bool kindHasIt) const {
    if (form_->detached_.get() == this) return false;  // already reported when it was looked up
    if (kindHasIt) return true;
    form_->runtime().reportFailure(label() + ": " + std::string(member) + " no es un miembro de " +
                                   std::string(kindName(kind())));
    return false;
}

bool Control::requireRow(std::string_view member, int row) const {
    if (row >= 1 && row <= rowCount()) return true;
    form_->runtime().reportFailure(label() + ": " + std::string(member) + " fila inexistente " + std::to_string(row));
    return false;
}

void Control::changed() {
    if (form_->detached_.get() != this) form_->runtime().notifyControlChanged(*this);
}

void Control::rowsChanged(bool layout) {
    ++rowsVersion_;
    if (layout) rowsLayoutVersion_ = rowsVersion_;
    if (form_->detached_.get() != this) form_->runtime().deferRowsChanged(*this);
}

void Control::setCaption(std::string_view text) {
    if (!requireMember("Caption", hasCaption())) return;
    caption_ = trimRight(text);
    changed();
}

std::string Control::caption() const {
    if (!requireMember("Caption", hasCaption())) return {};
    return caption_;
}

void Control::setText(std::string_view text) {
    if (!requireMember("Text", hasText())) return;
    text_ = trimRight(text);
    changed();
}

std::string Control::text() const {
    if (!requireMember("Text", hasText())) return {};
    return text_;
}

void Control::setNumber(Decimal value) {
    // Static texts show numbers too (masked labels); they have no mask of their own.
    if (!requireKind("SetNumeric", {Kind::TextBox, Kind::StaticText})) return;
    if (kind() == Kind::StaticText) caption_ = plainNumber(value);
    else text_ = numberText(value, def_->format);
    changed();
}

Decimal Control::number() const {
    if (!requireKind("GetNumeric", {Kind::TextBox, Kind::StaticText})) return {};
    return platform::values::readEdited(kind() == Kind::StaticText ? caption_ : text_);
}

void Control::setEnabled(bool on) {
    if (form_->detached_.get() == this) return;
    enabled_ = on;
    if (!on && hasFocus()) form_->focused_ = nullptr;
    changed();
}

void Control::setVisible(bool on) {
    if (form_->detached_.get() == this) return;
    visible_ = on;
    if (!on && hasFocus()) form_->focused_ = nullptr;
    changed();
}

bool Control::usable() const {
    if (!enabled_ || !visible_) return false;
    if (def_->container.empty()) return true;
    const Control* holder = form_->find(def_->container);
    return holder == nullptr || holder->usable();
}

bool Control::shown() const {
    if (!visible_) return false;
    if (def_->container.empty()) return true;
    const Control* holder = form_->find(def_->container);
    return holder == nullptr || holder->shown();
}

void Control::setForeColor(std::uint32_t bgr) {
    if (form_->detached_.get() == this) return;
    foreColor_ = bgr & 0xFFFFFF;
    changed();
}

std::uint32_t Control::foreColor() const { return foreColor_; }

void Control::setBackColor(std::uint32_t bgr) {
    if (form_->detached_.get() == this) return;
    backColor_ = bgr & 0xFFFFFF;
    changed();
}

std::uint32_t Control::backColor() const { return backColor_; }

void Control::setFontSize(double points) {
    if (!requireKind("Font", {Kind::CommandButton, Kind::StaticText, Kind::TextBox})) return;
    if (points <= 0) {
        form_->runtime().reportFailure(label() + ": tamaño de letra inválido");
        return;
    }
    fontSize_ = points;
    changed();
}

void Control::refresh() { changed(); }

void Control::setReadOnly(bool on) {
    if (!requireKind("ReadOnly", {Kind::TextBox})) return;
    readOnly_ = on;
    changed();
}

void Control::setPictureFile(std::string_view windowsPath) {
    const bool image = kind() == Kind::Image;
    if (!requireKind(image ? "PictureFile" : "PictureFile", {Kind::CommandButton, Kind::Image})) return;
    const std::string path(trimRight(windowsPath));
    picture_.clear();
    if (path.empty()) {  // a blank name takes the picture away
        changed();
        return;
    }
    const auto local = form_->runtime().context().resolve(path);
    std::error_code ec;
    if (local.empty() || !std::filesystem::is_regular_file(local, ec))
        form_->runtime().reportFailure(label() + ": no existe el archivo de imagen \"" +
                                       platform::text::cp1252ToUtf8(path) + "\"");
    else picture_ = local.string();
    changed();
}

bool Control::canTakeFocus() const {
    switch (kind()) {
        case Kind::CommandButton:
        case Kind::TextBox:
        case Kind::ListView:
        case Kind::ComboBox:
        case Kind::ListBox:
        case Kind::OptionButton:
        case Kind::CheckBox:
        case Kind::Calendar: return usable();
        default: return false;
    }
}

bool Control::hasFocus() const { return form_->focused_ == this; }

void Control::setFocus() {
    if (form_->detached_.get() == this) return;
    if (!form_->isOpen()) return;  // a closing form: harmless
    if (!canTakeFocus()) {
        form_->runtime().reportFailure(label() + ": no puede recibir el foco");
        return;
    }
    form_->runtime().moveFocus(*form_, this);
}

int Control::addItem() {
    if (!requireKind("AddItem", {Kind::ListView})) return 0;
    // Room for as much text as the row before held: rows of a listing are alike.
    rows_.emplace_back(static_cast<int>(std::max<std::size_t>(def_->columns.size(), 1)),
                       rows_.empty() ? 0 : rows_.back().bytes());
    rowsChanged(false);
    return rowCount();
}

int Control::rowCount() const { return static_cast<int>(rows_.size()); }

void Control::setCell(int row, int column, std::string_view text) {
    if (!requireKind("SetItemText", {Kind::ListView}) || !requireRow("SetItemText", row)) return;
    if (column < 1 || (!def_->columns.empty() && column > static_cast<int>(def_->columns.size()))) {
        form_->runtime().reportFailure(label() + ": columna inexistente " + std::to_string(column));
        return;
    }
    rows_[row - 1].setCell(column, trimRight(text));
    rowsChanged(false);
}

std::string Control::cell(int row, int column) const {
    if (!requireKind("GetItemText", {Kind::ListView}) || !requireRow("GetItemText", row)) return {};
    return std::string(rows_[row - 1].cell(column));
}

std::string_view Control::shownCell(int row, int column) const {
    if (row < 1 || row > rowCount()) return {};
    return rows_[row - 1].cell(column);
}

void Control::setCellNumber(int row, int column, Decimal value) {
    if (!requireKind("SetItemNumeric", {Kind::ListView})) return;
    // The column's number mask as parsed when it was set.
    const bool masked = column >= 1 && column <= static_cast<int>(columnFormats_.size()) &&
                        columnFormats_[column - 1].pattern.has_value();
    setCell(row, column,
            masked ? trimLeft(platform::values::edit(value, *columnFormats_[column - 1].pattern)) : plainNumber(value));
}

Decimal Control::cellNumber(int row, int column) const {
    if (!requireKind("GetItemNumeric", {Kind::ListView})) return {};
    return platform::values::readEdited(cell(row, column));
}

void Control::clearItems() {
    if (!requireKind("ClearItems", {Kind::ListView})) return;
    rows_.clear();
    selectedRow_ = 0;
    rowsChanged(true);
}

void Control::setSortColumn(int column) {
    if (!requireKind("SortColumn", {Kind::ListView})) return;
    if (column < 1) {
        form_->runtime().reportFailure(label() + ": columna de orden inválida");
        return;
    }
    sortColumn_ = column;
    std::vector<std::size_t> order(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (isNumericMask(columnFormat(column))) {
        // Each cell read as a number once, not at every comparison.
        std::vector<Decimal> keys(rows_.size());
        for (std::size_t r = 0; r < rows_.size(); ++r) keys[r] = platform::values::readEdited(rows_[r].cell(column));
        // Rows already in order (a listing read in the column's order) stay
        // where they are, as the stable sort would leave them.
        if (std::is_sorted(keys.begin(), keys.end())) return rowsChanged(true);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    } else {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return compareText(rows_[a].cell(column), rows_[b].cell(column)) < 0;
        });
    }
    std::vector<ListRow> sorted;
    sorted.reserve(rows_.size());
    int selected = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(rows_[order[i]]));
        if (static_cast<int>(order[i]) + 1 == selectedRow_) selected = static_cast<int>(i) + 1;
    }
    rows_ = std::move(sorted);
    selectedRow_ = selected;
    rowsChanged(true);
}

void Control::setColumnFormat(int column, std::string_view mask) {
    if (!requireKind("ColumnFormat", {Kind::ListView})) return;
    const std::string m(trimRight(mask));
    if (column < 1 || (!m.empty() && !platform::values::isValidMask(m))) {
        form_->runtime().reportFailure(label() + ": máscara de columna inválida \"" + m + "\"");
        return;
    }
    if (static_cast<int>(columnFormats_.size()) < column) columnFormats_.resize(column);
    columnFormats_[column - 1] = {m, parsedNumberMask(m)};
}

std::string Control::columnFormat(int column) const {
    if (column < 1 || column > static_cast<int>(columnFormats_.size())) return {};
    return columnFormats_[column - 1].mask;
}

int Control::addEntry(std::string_view text) {
    if (!requireKind("AddEntry", {Kind::ComboBox, Kind::ListBox})) return 0;
    entries_.emplace_back(trimRight(text));
    changed();
    return entryCount();
}

void Control::removeEntry(int entry) {
    if (!requireKind("RemoveEntry", {Kind::ComboBox, Kind::ListBox})) return;
    if (entry < 1 || entry > entryCount()) {
        form_->runtime().reportFailure(label() + ": entrada inexistente " + std::to_string(entry));
        return;
    }
    entries_.erase(entries_.begin() + (entry - 1));
    if (selectedEntry_ == entry) selectedEntry_ = 0;
    else if (selectedEntry_ > entry) --selectedEntry_;
    changed();
}

int Control::entryCount() const { return static_cast<int>(entries_.size()); }

std::string Control::entryText(int entry) const {
    if (!requireKind("EntryText", {Kind::ComboBox, Kind::ListBox})) return {};
    if (entry < 1 || entry > entryCount()) {
        form_->runtime().reportFailure(label() + ": entrada inexistente " + std::to_string(entry));
        return {};
    }
    return entries_[entry - 1];
}

void Control::selectEntry(int entry) {
    if (!requireKind("SelectEntry", {Kind::ComboBox, Kind::ListBox})) return;
    if (entry < 0 || entry > entryCount()) {
        form_->runtime().reportFailure(label() + ": entrada inexistente " + std::to_string(entry));
        return;
    }
    selectedEntry_ = entry;
    if (kind() == Kind::ComboBox) text_ = entry ? entries_[entry - 1] : std::string();
    changed();
}

std::string Control::selectedEntry() const {
    if (!requireKind("SelectedEntry", {Kind::ComboBox, Kind::ListBox})) return {};
    return selectedEntry_ ? entries_[selectedEntry_ - 1] : std::string();
}

void Control::setValue(bool on) {
    if (!requireKind("Value", {Kind::OptionButton, Kind::CheckBox})) return;
    if (on && kind() == Kind::OptionButton && index() != 0) {
        for (const auto& other : form_->controls())
            if (other.get() != this && other->kind() == Kind::OptionButton && other->name() == name())
                other->value_ = false, other->changed();
    }
    value_ = on;
    changed();
}

void Control::setTimerEnabled(bool on) {
    if (!requireKind("TimerEnabled", {Kind::Timer})) return;
    timerRunning_ = on;
    changed();  // a front end runs its clock from these
}

void Control::setTimerInterval(int milliseconds) {
    if (!requireKind("TimerInterval", {Kind::Timer})) return;
    if (milliseconds < 0) {
        form_->runtime().reportFailure(label() + ": intervalo inválido");
        return;
    }
    timerInterval_ = milliseconds;
    changed();
}

// The calendar always holds a real date: a day the month lacks is refused,
// and a month or year that lacks the day held moves it to the month's last.
void Control::setDay(int day) {
    if (!requireKind("Day", {Kind::Calendar})) return;
    if (day < 1 || day > daysInMonth(month_, year_)) return form_->runtime().reportFailure(label() + ": día inválido");
    day_ = day;
    changed();
}

void Control::setMonth(int month) {
    if (!requireKind("Month", {Kind::Calendar})) return;
    if (month < 1 || month > 12) return form_->runtime().reportFailure(label() + ": mes inválido");
    month_ = month;
    day_ = std::min(day_, daysInMonth(month_, year_));
    changed();
}

void Control::setYear(int year) {
    if (!requireKind("Year", {Kind::Calendar})) return;
    if (year < 1601 || year > 9999) return form_->runtime().reportFailure(label() + ": año inválido");
    year_ = year;
    day_ = std::min(day_, daysInMonth(month_, year_));
    changed();
}

std::string Control::shownCaption() const {
    std::string out;
    for (std::size_t i = 0; i < caption_.size(); ++i) {
        if (caption_[i] == '&' && i + 1 < caption_.size()) {
            ++i;
        }
        out += caption_[i];
    }
    return out;
}

std::string Control::shownText() const {
    if (def_->passwordChar && kind() == Kind::TextBox) return std::string(text_.size(), def_->passwordChar);
    return text_;
}

std::string Control::shownEntry(int entry) const {
    const std::string text = entryText(entry);
    const std::string_view shown = trimRight(text);
    return std::string(shown.substr(0, shown.find("  ")));
}

char Control::mnemonic() const {
    for (std::size_t i = 0; i + 1 < caption_.size(); ++i) {
        if (caption_[i] != '&') continue;
        if (caption_[i + 1] == '&') {
            ++i;
            continue;
        }
        return platform::text::upperAscii(caption_[i + 1]);
    }
    return 0;
}

void Control::userSelectRow(int row) {
    if (kind() == Kind::ListView) selectedRow_ = row;
    else selectedEntry_ = row;
    changed();
}

void Control::userSetText(std::string text) {
    text_ = std::move(text);
    changed();
}

}  // namespace platform::forms
