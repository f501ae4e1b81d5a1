// JSON form definitions → FormDef, with every check of the loader.
#include "platform/forms/definition_loader.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/forms/catalog.h"
#include "platform/forms/events.h"
#include "platform/text/ascii.h"
#include "platform/text/cp1252.h"
#include "platform/values/mask.h"

namespace platform::forms {
namespace {

using nlohmann::json;

// Turns the JSON text of a form or of the module into its definition structure, and throws
// DefinitionError at the first fault. A form passes through three stages: the form's own
// properties, then each control or array, then checkFormDefinition over the finished result,
// because references may name controls that come later in the text. One Where travels through all
// stages and is updated as reading moves on, so that messages name the current control. Reader
// checks and converts single values, and must know the units before it reads a length.
const std::set<std::string> kFormKeys{
    "form",      "program",   "caption", "width",    "height",        "units",        "captionBar", "closeBox",
    "backColor", "foreColor", "font",    "tabOrder", "defaultButton", "cancelButton", "controls",   "keysToFocused"};
const std::set<std::string> kCommonKeys{"name",      "kind",      "id",        "array",   "elements", "left",    "top",
                                        "width",     "height",    "visible",   "enabled", "tabStop",  "tooltip", "font",
                                        "foreColor", "backColor", "backStyle", "border",  "container"};

// The keys a kind accepts beyond the common ones. A key listed here also needs its branch in
// applyProperties: without one it would pass the check for unknown keys and then be dropped
// without a message.
std::set<std::string> ownKeys(Kind kind) {
    switch (kind) {
        case Kind::CommandButton: return {"caption", "picture", "shortcut"};
        case Kind::StaticText: return {"caption", "align", "verticalCenter"};
        case Kind::TextBox: return {"text", "maxLength", "passwordChar", "align", "format", "displayOnly"};
        case Kind::Image: return {"picture"};
        case Kind::ListView: return {"columns"};
        case Kind::ComboBox:
        case Kind::ListBox: return {"entries"};
        case Kind::Frame:
        case Kind::GroupWindow: return {"caption"};
        case Kind::OptionButton:
        case Kind::CheckBox: return {"caption", "value"};
        case Kind::Timer: return {"interval", "running"};
        case Kind::Calendar: return {"settings"};
    }
    return {};
}

// Where a fault lies, for messages: "frmAcceso.json: formulario frmAcceso, control txtClave".
struct Where {
    std::string source;
    std::string form;
    std::string control;
    // Never returns, which is why callers can dereference an optional or pointer right after
    // testing it and calling this. A form name not read yet shows as "?".
    [[noreturn]] void fail(const std::string& what) const {
        std::string msg = source + ": formulario " + (form.empty() ? "?" : form);
        if (!control.empty()) msg += ", control " + control;
        throw DefinitionError(msg + ": " + what);
    }
};

struct Reader {
    // A reference, not a copy: when readControl changes the current control, the messages raised
    // by this Reader follow. The Where must outlive the Reader.
    const Where& where;
    bool twips = false;

    std::string text(const json& v, const char* key) const {
        if (!v.is_string()) where.fail(std::string("\"") + key + "\" debe ser un texto");
        // The JSON holds UTF-8 and the definition holds one byte per character. A character
        // without a Windows-1252 code stops the load instead of being replaced.
        auto converted = platform::text::utf8ToCp1252(v.get<std::string>());
        if (!converted) where.fail(std::string("\"") + key + "\" tiene caracteres fuera de Windows-1252");
        return *converted;
    }
    std::string caption(const json& v) const {
        if (v.is_string()) return text(v, "caption");
        if (!v.is_array()) where.fail("\"caption\" debe ser un texto o una lista de líneas");
        std::string out;
        // ["Uno", "Dos"] becomes "Uno", CR LF, "Dos", with no line break at the end; an empty list
        // gives an empty caption.
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += "\r\n";
            out += text(v[i], "caption");
        }
        return out;
    }
    bool boolean(const json& v, const char* key) const {
        if (!v.is_boolean()) where.fail(std::string("\"") + key + "\" debe ser true o false");
        return v.get<bool>();
    }
    int integer(const json& v, const char* key) const {
        // The test is on the JSON type, so 5.0 is refused even though its value is whole.
        if (!v.is_number_integer()) where.fail(std::string("\"") + key + "\" debe ser un número entero");
        return v.get<int>();
    }
    int length(const json& v, const char* key) const {
        const int n = integer(v, key);
        // 15 twips make a pixel and the result is rounded, not cut: 100 twips / 15 = 6.67 gives 7.
        // Dividing by 15.0 keeps the fraction that lround needs.
        return twips ? static_cast<int>(std::lround(n / 15.0)) : n;
    }
    double number(const json& v, const char* key) const {
        if (!v.is_number()) where.fail(std::string("\"") + key + "\" debe ser un número");
        return v.get<double>();
    }
    std::uint32_t id(const json& v) const {
        if (v.is_number_unsigned()) return v.get<std::uint32_t>();
        // JSON has no hexadecimal numbers, so ids in that form arrive as texts.
        if (v.is_string()) {
            const auto s = v.get<std::string>();
            try {
                std::size_t used = 0;
                // Base 0 takes the base from the prefix: "0x10" is 16, "010" is 8, "10" is 10.
                // Comparing the count of characters used with the size refuses trailing text such
                // as "12abc".
                const unsigned long n = std::stoul(s, &used, 0);
                if (used == s.size() && n <= 0xFFFFFFFFul) return static_cast<std::uint32_t>(n);
            } catch (const std::exception&) {
            }
        }
        where.fail("\"id\" inválido");
    }
    Colour colour(const json& v, const char* key) const {
        const auto c = parseColour(text(v, key));
        if (!c) where.fail(std::string("color inválido en \"") + key + "\": " + v.dump());
        return *c;
    }
    Align align(const json& v) const {
        const auto s = text(v, "align");
        if (s == "left") return Align::Left;
        if (s == "center") return Align::Center;
        if (s == "right") return Align::Right;
        where.fail("\"align\" inválido: " + s);
    }
    // The base comes in by value and only the keys present replace its fields: over a 10 point
    // base, {"bold": true} gives 10 points and bold. This is how a control inherits from the form,
    // and an element from its array.
    FontDef font(const json& v, FontDef base) const {
        if (!v.is_object()) where.fail("\"font\" debe ser un objeto");
        for (const auto& [k, val] : v.items()) {
            if (k == "face") base.face = text(val, "face");
            else if (k == "size") base.size = number(val, "size");
            else if (k == "bold") base.bold = boolean(val, "bold");
            else where.fail("propiedad desconocida en \"font\": " + k);
        }
        return base;
    }
    void mask(const std::string& m, bool dateAllowed) const {
        if (m.empty()) return;
        // The date pattern is not a numeric mask, so it is let through by name, and only where the
        // caller allows it: text boxes do, list columns do not.
        if (dateAllowed && m == "dd/MM/yyyy") return;
        if (!platform::values::isValidMask(m)) where.fail("máscara inválida: \"" + m + "\"");
    }
};

// Reads "txtClave" as that name with index 0 and "btnAcceso(10)" as btnAcceso with index 10.
// Whether the control exists is not tested here; checkFormDefinition does that once all controls
// are read.
std::optional<ControlRef> parseRef(std::string_view s) {
    ControlRef ref;
    const auto open = s.find('(');
    if (open == std::string_view::npos) {
        if (s.empty()) return std::nullopt;
        ref.name = std::string(s);
        return ref;
    }
    // Finding "(" has shown that the text is not empty, so back() is valid. An open position of 0
    // would mean an index without a name.
    if (s.back() != ')' || open == 0) return std::nullopt;
    ref.name = std::string(s.substr(0, open));
    int n = 0;
    // The length leaves out the name and both brackets: for "a(12)" the size is 5 and open is 1,
    // so 5 - 1 - 2 = 2 digits.
    const auto digits = s.substr(open + 1, s.size() - open - 2);
    if (digits.empty()) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    // Index 0 stands for a single control, so "a(0)" cannot name an element.
    if (n < 1) return std::nullopt;
    ref.index = n;
    return ref;
}

// Applies one JSON object's properties onto `c` (an array's shared part, then an element's).
void applyProperties(ControlDef& c, const json& obj, const Reader& r, const FontDef& formFont,
                     std::optional<bool>& tabStop) {
    // The allowed keys depend on c.kind, so the caller must have set the kind before calling.
    const auto own = ownKeys(c.kind);
    // The keys come in the library's sorted order, not in that of the text. No branch may
    // therefore rely on another property having been applied before it.
    for (const auto& [key, v] : obj.items()) {
        // readControl handles these keys itself; skipping them keeps an array's "elements" from
        // being taken for a property.
        if (key == "name" || key == "kind" || key == "array" || key == "elements" || key == "id") continue;
        // Array elements need this test here, since readControl checks only the keys of the outer
        // object.
        if (!kCommonKeys.count(key) && !own.count(key))
            r.where.fail("propiedad desconocida para " + std::string(kindName(c.kind)) + ": \"" + key + "\"");
        if (key == "left") c.left = r.length(v, "left");
        else if (key == "top") c.top = r.length(v, "top");
        else if (key == "width") c.width = r.length(v, "width");
        else if (key == "height") c.height = r.length(v, "height");
        else if (key == "visible") c.visible = r.boolean(v, "visible");
        else if (key == "enabled") c.enabled = r.boolean(v, "enabled");
        else if (key == "tabStop") tabStop = r.boolean(v, "tabStop");
        else if (key == "tooltip") c.tooltip = r.text(v, "tooltip");
        else if (key == "font") c.font = r.font(v, c.font);
        else if (key == "foreColor") c.foreColor = r.colour(v, "foreColor");
        else if (key == "backColor") c.backColor = r.colour(v, "backColor");
        else if (key == "backStyle") {
            const auto s = r.text(v, "backStyle");
            if (s == "opaque") c.backStyle = BackStyle::Opaque;
            else if (s == "transparent") c.backStyle = BackStyle::Transparent;
            else r.where.fail("\"backStyle\" inválido: " + s);
        } else if (key == "border") {
            const auto s = r.text(v, "border");
            if (s == "none") c.border = Border::None;
            else if (s == "single") c.border = Border::Single;
            else if (s == "sunken") c.border = Border::Sunken;
            else r.where.fail("\"border\" inválido: " + s);
        } else if (key == "container") c.container = r.text(v, "container");
        else if (key == "caption") c.caption = r.caption(v);
        else if (key == "text") c.text = r.text(v, "text");
        else if (key == "picture") c.picture = r.text(v, "picture");
        else if (key == "shortcut") {
            const auto s = parseShortcut(r.text(v, "shortcut"));
            if (!s) r.where.fail("\"shortcut\" inválido: " + v.dump());
            c.shortcut = *s;
        } else if (key == "maxLength") c.maxLength = r.integer(v, "maxLength");
        else if (key == "passwordChar") {
            const auto s = r.text(v, "passwordChar");
            // The text is already Windows-1252, so the size counts characters: "€" takes three
            // bytes in the file but one here and is accepted. An empty text is refused too.
            if (s.size() != 1) r.where.fail("\"passwordChar\" debe ser un solo carácter");
            c.passwordChar = s[0];
        } else if (key == "align") c.align = r.align(v);
        else if (key == "verticalCenter") c.verticalCenter = r.boolean(v, "verticalCenter");
        else if (key == "format") {
            c.format = r.text(v, "format");
            r.mask(c.format, true);
        } else if (key == "displayOnly") c.displayOnly = r.boolean(v, "displayOnly");
        else if (key == "columns") {
            if (!v.is_array()) r.where.fail("\"columns\" debe ser una lista");
            // An element starts with the array's columns; clearing makes its own list replace them
            // instead of adding to them.
            c.columns.clear();
            for (const auto& col : v) {
                if (!col.is_object()) r.where.fail("cada columna debe ser un objeto");
                ColumnDef cd;
                for (const auto& [ck, cv] : col.items()) {
                    if (ck == "header") cd.header = r.text(cv, "header");
                    else if (ck == "width") cd.width = r.length(cv, "width");
                    else if (ck == "align") cd.align = r.align(cv);
                    else if (ck == "format") {
                        cd.format = r.text(cv, "format");
                        r.mask(cd.format, false);
                    } else r.where.fail("propiedad desconocida en una columna: \"" + ck + "\"");
                }
                c.columns.push_back(std::move(cd));
            }
        } else if (key == "entries") {
            if (!v.is_array()) r.where.fail("\"entries\" debe ser una lista");
            // As with columns, an element's list replaces the one shared by the array.
            c.entries.clear();
            for (const auto& e : v) c.entries.push_back(r.text(e, "entries"));
        } else if (key == "value") c.value = r.boolean(v, "value");
        else if (key == "interval") c.interval = r.integer(v, "interval");
        else if (key == "running") c.running = r.boolean(v, "running");
        else if (key == "settings") {
            if (!v.is_object()) r.where.fail("\"settings\" debe ser un objeto");
            // Kept as JSON text and not interpreted: the names and values inside are not checked
            // here.
            c.settings = v.dump();
        }
    }
    (void)formFont;
}

// The index has to match too: "btnAcceso(2)" in the tab order gives a place to that element alone,
// not to the whole array.
bool listed(const std::vector<ControlRef>& order, const std::string& name, int index) {
    for (const auto& ref : order)
        if (sameName(ref.name, name) && ref.index == index) return true;
    return false;
}

// The form's own properties: its names, size, colours, font, tab order and
// buttons.
void readFormProperties(json& doc, const Reader& r, Where& where, FormDef& form) {
    // On a json that is not const, operator[] adds a null for a missing key. Each read in this
    // function is therefore preceded by a contains test.
    if (!doc.contains("form")) where.fail("falta \"form\"");
    form.name = r.text(doc["form"], "form");
    // Without a program of its own, frmAcceso gets FRMACCESO.
    form.program = doc.contains("program") ? r.text(doc["program"], "program") : platform::text::upperAscii(form.name);
    if (doc.contains("caption")) form.caption = r.caption(doc["caption"]);
    if (!doc.contains("width") || !doc.contains("height")) where.fail("faltan \"width\" y \"height\"");
    form.width = r.length(doc["width"], "width");
    form.height = r.length(doc["height"], "height");
    if (doc.contains("captionBar")) form.captionBar = r.boolean(doc["captionBar"], "captionBar");
    if (doc.contains("closeBox")) form.closeBox = r.boolean(doc["closeBox"], "closeBox");
    // Comes after both flags are read, so a form without a caption bar has no close box even if
    // the definition asks for one.
    if (!form.captionBar) form.closeBox = false;
    // The default is dereferenced without a test, so "buttonFace", like "windowText" below, must
    // stay a name that parseColour knows.
    form.backColor = doc.contains("backColor") ? r.colour(doc["backColor"], "backColor") : *parseColour("buttonFace");
    form.foreColor = doc.contains("foreColor") ? r.colour(doc["foreColor"], "foreColor") : *parseColour("windowText");
    if (doc.contains("font")) form.font = r.font(doc["font"], FontDef{});

    auto ref = [&](const char* key) {
        const auto s = r.text(doc[key], key);
        const auto parsed = parseRef(s);
        if (!parsed) where.fail(std::string("referencia inválida en \"") + key + "\": " + s);
        return *parsed;
    };
    if (doc.contains("tabOrder")) {
        if (!doc["tabOrder"].is_array()) where.fail("\"tabOrder\" debe ser una lista");
        // Only the form of each reference is checked, as no control has been read at this point.
        // The list has to be complete before the controls are, because readControl derives their
        // tab stops from it.
        for (const auto& item : doc["tabOrder"]) {
            const auto parsed = parseRef(r.text(item, "tabOrder"));
            if (!parsed) where.fail("referencia inválida en \"tabOrder\": " + item.dump());
            form.tabOrder.push_back(*parsed);
        }
    }
    if (doc.contains("defaultButton")) form.defaultButton = ref("defaultButton");
    if (doc.contains("cancelButton")) form.cancelButton = ref("cancelButton");
    if (doc.contains("keysToFocused")) form.keysToFocused = r.boolean(doc["keysToFocused"], "keysToFocused");
}

// One entry of "controls": a control, or every element of an array, added to
// the form.
void readControl(const json& obj, const Reader& r, Where& where, FormDef& form) {
    where.control.clear();
    if (!obj.is_object()) where.fail("cada control debe ser un objeto");
    // obj is const, where operator[] on a missing key is undefined behaviour. Each required key is
    // thus tested before it is read.
    if (!obj.contains("name")) where.fail("control sin \"name\"");
    where.control = r.text(obj["name"], "name");
    if (!obj.contains("kind")) where.fail("falta \"kind\"");
    const auto kindText = r.text(obj["kind"], "kind");
    const auto kind = kindFromName(kindText);
    if (!kind) where.fail("tipo de control desconocido: \"" + kindText + "\"");
    if (!obj.contains("id")) where.fail("falta \"id\"");
    for (const auto& [key, v] : obj.items())
        if (!kCommonKeys.count(key) && !ownKeys(*kind).count(key))
            where.fail("propiedad desconocida para " + kindText + ": \"" + key + "\"");

    ControlDef base;
    base.name = where.control;
    base.kind = *kind;
    // Set before the properties are applied, so a control's "font" only changes what it names.
    // This needs the form's font to have been read already.
    base.font = form.font;
    const bool isArray = obj.contains("array") && r.boolean(obj["array"], "array");
    if (!isArray) {
        if (obj.contains("elements")) where.fail("\"elements\" solo en un arreglo (\"array\": true)");
        std::optional<bool> tabStop;
        applyProperties(base, obj, r, form.font, tabStop);
        base.id = r.id(obj["id"]);
        const bool inOrder = listed(form.tabOrder, base.name, 0);
        if (tabStop.value_or(false) && !inOrder) where.fail("\"tabStop\" sin lugar en \"tabOrder\"");
        // Without "tabStop" a control is a stop exactly when the tab order lists it. An explicit
        // false wins over a place in the list, while true without a place has already failed.
        base.tabStop = tabStop.value_or(inOrder);
        form.controls.push_back(std::move(base));
        return;
    }
    if (!obj.contains("elements") || !obj["elements"].is_array() || obj["elements"].empty())
        where.fail("un arreglo necesita \"elements\"");
    std::optional<bool> sharedTab;
    // Fills the base with what the elements share; each element below is a copy of it with its own
    // properties applied on top.
    applyProperties(base, obj, r, form.font, sharedTab);
    // The array has an id of its own besides those of its elements, and checkFormDefinition
    // requires all of them to differ.
    ArrayDef array{base.name, base.kind, r.id(obj["id"]), {}};
    int index = 0;
    for (const auto& el : obj["elements"]) {
        // Raised before use, so elements count from 1 and elements[i] carries index i + 1.
        ++index;
        where.control = base.name + "(" + std::to_string(index) + ")";
        if (!el.is_object()) where.fail("cada elemento debe ser un objeto");
        for (const char* banned : {"name", "kind", "elements", "array"})
            if (el.contains(banned)) where.fail(std::string("un elemento no lleva \"") + banned + "\"");
        if (!el.contains("id")) where.fail("falta \"id\"");
        ControlDef e = base;
        e.index = index;
        e.id = r.id(el["id"]);
        // A fresh copy for each element, so one element's "tabStop" does not carry over to the
        // next.
        std::optional<bool> tabStop = sharedTab;
        applyProperties(e, el, r, form.font, tabStop);
        const bool inOrder = listed(form.tabOrder, base.name, index);
        if (tabStop.value_or(false) && !inOrder) where.fail("\"tabStop\" sin lugar en \"tabOrder\"");
        e.tabStop = tabStop.value_or(inOrder);
        // Copied here and moved on the next line, in that order, because e is empty of its texts
        // after the move. The array and the form then hold separate copies, and a change to one
        // does not reach the other.
        array.elements.push_back(e);
        form.controls.push_back(std::move(e));
    }
    form.arrays.push_back(std::move(array));
}

}  // namespace

FormDef parseFormDefinition(std::string_view text, std::string_view source) {
    Where where{std::string(source), {}, {}};
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        where.fail(std::string("JSON inválido: ") + e.what());
    }
    if (!doc.is_object()) where.fail("la definición debe ser un objeto JSON");
    // Taken early and without conversion, only so that faults found before the form's properties
    // are read can name the form.
    if (doc.contains("form") && doc["form"].is_string()) where.form = doc["form"].get<std::string>();
    Reader r{where};
    for (const auto& [key, v] : doc.items())
        if (!kFormKeys.count(key)) where.fail("propiedad desconocida del formulario: \"" + key + "\"");
    // Must come before any length is read: Reader converts according to twips at the moment of
    // each call. Without "units", lengths are pixels.
    if (doc.contains("units")) {
        const auto u = r.text(doc["units"], "units");
        if (u == "twips") r.twips = true;
        else if (u != "px") where.fail("\"units\" inválido: " + u);
    }

    FormDef form;
    readFormProperties(doc, r, where, form);
    if (doc.contains("controls")) {
        if (!doc["controls"].is_array()) where.fail("\"controls\" debe ser una lista");
        for (const auto& obj : doc["controls"]) readControl(obj, r, where, form);
    }
    checkFormDefinition(form);
    return form;
}

// Checks what needs the whole form: unique ids and names, and references between controls. It
// works on the structure, not on the JSON, so its messages give "definición" as the source instead
// of a file name.
void checkFormDefinition(const FormDef& form) {
    Where where{"definición", form.name, {}};
    if (form.name.empty()) where.fail("formulario sin nombre");
    if (form.program.empty()) where.fail("formulario sin programa");
    // One set for arrays, elements and single controls alike, so an element cannot reuse the id of
    // its own array.
    std::set<std::uint32_t> ids;
    std::set<std::string> names;
    auto upper = [](const std::string& s) { return platform::text::upperAscii(s); };
    auto takeId = [&](std::uint32_t id) {
        if (id == kFormObjectId) where.fail("el id 0x07000001 es del formulario");
        if (!ids.insert(id).second) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "0x%08X", id);
            where.fail(std::string("id repetido ") + buf);
        }
    };
    for (const auto& a : form.arrays) {
        where.control = a.name;
        takeId(a.id);
    }
    for (const auto& c : form.controls) {
        where.control = c.index ? c.name + "(" + std::to_string(c.index) + ")" : c.name;
        takeId(c.id);
        if (c.index == 0 && !names.insert(upper(c.name)).second) where.fail("nombre repetido");
        // The elements of an array share one name, so only the first enters it. For an array of
        // three, index 1 claims the name and 2 and 3 pass, while a single control or a second
        // array with that name fails.
        if (c.index == 1 && !names.insert(upper(c.name)).second) where.fail("nombre repetido");
        if (!c.container.empty()) {
            // Searched with index 0, so a container has to be a single frame or group window; an
            // array element is not found.
            const ControlDef* holder = form.find(c.container);
            if (!holder || (holder->kind != Kind::Frame && holder->kind != Kind::GroupWindow))
                where.fail("contenedor inexistente o no es un marco: " + c.container);
            if (sameName(holder->name, c.name)) where.fail("un control no puede contenerse a sí mismo");
        }
        if (c.maxLength < 0) where.fail("\"maxLength\" negativo");
    }
    where.control.clear();
    for (const auto& ref : form.tabOrder)
        if (!form.find(ref.name, ref.index)) where.fail("\"tabOrder\" nombra un control que no existe: " + ref.name);
    // Pointers to the two optionals let one loop check both; a button that is not set is skipped.
    for (const auto* button : {&form.defaultButton, &form.cancelButton}) {
        if (!*button) continue;
        const ControlDef* c = form.find((*button)->name, (*button)->index);
        if (!c) where.fail("botón por defecto o de cancelación inexistente: " + (*button)->name);
        if (c->kind != Kind::CommandButton)
            where.fail("el botón por defecto o de cancelación no es un botón: " + (*button)->name);
    }
}

ModuleDef parseModuleDefinition(std::string_view text, std::string_view source) {
    // The module has no form, so "(módulo)" takes the place of the form's name in messages.
    Where where{std::string(source), "(módulo)", {}};
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        where.fail(std::string("JSON inválido: ") + e.what());
    }
    if (!doc.is_object()) where.fail("el módulo debe ser un objeto JSON");
    Reader r{where};
    ModuleDef module;
    for (const auto& [key, v] : doc.items()) {
        // A module without this key keeps the default name of ModuleDef.
        if (key == "module") module.name = r.text(v, "module");
        else if (key == "startForm") module.startForm = r.text(v, "startForm");
        else if (key == "forms") {
            if (!v.is_array()) where.fail("\"forms\" debe ser una lista");
            for (const auto& f : v) module.forms.push_back(r.text(f, "forms"));
        } else where.fail("propiedad desconocida del módulo: \"" + key + "\"");
    }
    // Tested after the loop, so a missing key and an empty text fail alike.
    if (module.startForm.empty()) where.fail("falta \"startForm\"");
    return module;
}

}  // namespace platform::forms
