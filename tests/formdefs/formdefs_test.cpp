// The form definitions of formdefs/ as the runtime's loader reads them.
#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "formdefs/embedded.h"
#include "platform/forms/catalog.h"
#include "platform/forms/definition_loader.h"
#include "platform/values/decimal.h"
#include "platform/values/mask.h"
#include "tests/support/case_name.h"

namespace {

using namespace platform::forms;

std::vector<SourceFile> sources() {
    std::vector<SourceFile> out;
    for (const auto& f : formdefs::files())
        if (f.name) out.push_back({f.name, f.text()});
    return out;
}

std::string_view fileText(std::string_view name) {
    for (const auto& f : formdefs::files())
        if (f.name && name == f.name) return f.text();
    ADD_FAILURE() << "no definition file " << name;
    return {};
}

const Catalog& catalog() {
    static const Catalog c = Catalog::fromFiles(sources());
    return c;
}

const FormDef& form(std::string_view name) {
    const FormDef* f = catalog().find(name);
    if (!f) throw std::runtime_error("form not defined: " + std::string(name));
    return *f;
}

const ControlDef& control(std::string_view formName, std::string_view name, int index = 0) {
    const ControlDef* c = form(formName).find(name, index);
    if (!c) throw std::runtime_error("no control " + std::string(name) + " in " + std::string(formName));
    return *c;
}

std::string hexId(std::uint32_t id) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", id);
    return buf;
}

// Each file on its own, so that a fault names its file; then all together.
TEST(FormDefinitions, EveryFileLoadsAndTheCatalogHoldsThemAll) {
    int forms = 0;
    for (const auto& file : sources()) {
        SCOPED_TRACE(std::string(file.name));
        try {
            if (file.name == "module.json") {
                parseModuleDefinition(file.text, file.name);
            } else {
                const FormDef f = parseFormDefinition(file.text, file.name);
                EXPECT_EQ(std::string(file.name), f.name + ".json") << "file named after its form";
                std::string upper = f.name;
                std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
                EXPECT_EQ(f.program, upper);
                ++forms;
            }
        } catch (const DefinitionError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_GE(forms, 9);
    ASSERT_NO_THROW(catalog());
    EXPECT_EQ(catalog().forms().size(), static_cast<std::size_t>(forms));
}

TEST(FormDefinitions, ModuleNamesEveryDefinedFormAndStartsWithTheLogin) {
    const ModuleDef& m = catalog().module();
    EXPECT_EQ(m.name, "Ostrel");
    EXPECT_EQ(m.startForm, "frmAcceso");
    ASSERT_EQ(m.forms.size(), 71u);
    EXPECT_EQ(m.forms.front(), "frmAcceso");
    EXPECT_EQ(m.forms.back(), "frmPruebaComandas");
    EXPECT_EQ(std::set<std::string>(m.forms.begin(), m.forms.end()).size(), m.forms.size());
    for (const auto& f : catalog().forms())
        EXPECT_NE(std::find(m.forms.begin(), m.forms.end(), f->name), m.forms.end())
            << f->name << " is not in the module's list";
    EXPECT_NE(catalog().find(m.startForm), nullptr);
}

struct FrameRow {
    const char* form;
    int width, height;
    bool captionBar, closeBox;
};
const FrameRow kWindowFramesCases[] = {
    {"frmAcceso", 498, 386, true, true},
    {"frmAutorizacion", 203, 397, true, true},
    {"frmAutorizacionMesonero", 203, 397, true, true},
    {"frmVr", 249, 203, true, true},
    {"frmInformacion", 790, 455, true, false},
    {"frmEscogerMesa", 790, 518, false, false},
    {"frmSillas", 246, 397, true, true},
    {"frmEscogerSilla", 246, 396, false, false},
    {"frmEscogerMesonero", 732, 535, true, true},
};

void PrintTo(const FrameRow& c, std::ostream* os) { *os << c.form; }

class WindowFrames : public ::testing::TestWithParam<FrameRow> {};

TEST_P(WindowFrames, SizeCaptionBarAndCloseBox) {
    const FrameRow& r = GetParam();
    const FormDef& f = form(r.form);
    EXPECT_EQ(f.width, r.width);
    EXPECT_EQ(f.height, r.height);
    EXPECT_EQ(f.captionBar, r.captionBar);
    EXPECT_EQ(f.closeBox, r.closeBox);
}

INSTANTIATE_TEST_SUITE_P(FormDefinitions, WindowFrames, ::testing::ValuesIn(kWindowFramesCases),
                         ostrel::testing::CaseNamer());

// Element 10 is the "0" key although it has the lowest id and sits left of
// "Corregir"; elements 1 to 9 are the keys "1" to "9".
class KeypadElements : public ::testing::TestWithParam<const char*> {};

TEST_P(KeypadElements, InOrder) {
    const char* name = GetParam();
    const ArrayDef* pad = form(name).findArray("btnAcceso");
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(hexId(pad->id), "0x0700000B");
    ASSERT_EQ(pad->elements.size(), 10u);
    for (int i = 1; i <= 9; ++i) {
        const ControlDef& key = control(name, "btnAcceso", i);
        EXPECT_EQ(key.caption, std::to_string(i));
        EXPECT_EQ(key.id, 0x0700000Cu + i);
        EXPECT_FALSE(key.tabStop);
    }
    const ControlDef& zero = control(name, "btnAcceso", 10);
    EXPECT_EQ(zero.caption, "0");
    EXPECT_EQ(hexId(zero.id), "0x07000006");
    // The "0" key shares its row with "Corregir", left of it.
    const ControlDef& corregir = control(name, "btnBorrar");
    EXPECT_EQ(zero.top, corregir.top);
    EXPECT_LT(zero.left, corregir.left);
    EXPECT_EQ(control(name, "btnAcceso", 1).left, zero.left);
}

INSTANTIATE_TEST_SUITE_P(FormDefinitions, KeypadElements,
                         ::testing::Values("frmAcceso", "frmAutorizacion", "frmAutorizacionMesonero"),
                         [](const ::testing::TestParamInfo<const char*>& named) { return std::string(named.param); });

TEST(FormDefinitions, KeypadPlaces) {
    const ControlDef& seven = control("frmAcceso", "btnAcceso", 7);
    EXPECT_EQ(seven.left, 203);
    EXPECT_EQ(seven.top, 67);
    EXPECT_EQ(control("frmAutorizacion", "btnAcceso", 7).left, -1);
    EXPECT_EQ(control("frmAutorizacion", "btnAcceso", 7).top, 62);
}

class LoginForms : public ::testing::TestWithParam<const char*> {};

TEST_P(LoginForms, PasswordBoxAndKeyboardButtons) {
    const char* name = GetParam();
    const FormDef& f = form(name);
    const ControlDef& clave = control(name, "txtClave");
    EXPECT_EQ(clave.maxLength, 12);
    EXPECT_EQ(clave.passwordChar, '*');
    EXPECT_EQ(clave.align, Align::Center);
    EXPECT_EQ(clave.border, Border::Sunken);
    const std::vector<ControlRef> tabs{{"txtClave", 0}, {"btnAceptar", 0}, {"btnSalir", 0}};
    EXPECT_EQ(f.tabOrder, tabs);
    EXPECT_EQ(f.defaultButton, (ControlRef{"btnAceptar", 0}));
    EXPECT_EQ(f.cancelButton, (ControlRef{"btnSalir", 0}));
}

INSTANTIATE_TEST_SUITE_P(FormDefinitions, LoginForms,
                         ::testing::Values("frmAcceso", "frmAutorizacion", "frmAutorizacionMesonero"),
                         [](const ::testing::TestParamInfo<const char*>& named) { return std::string(named.param); });

// Forms left by Esc through a cancel button, with no default button.
class EscForms : public ::testing::TestWithParam<const char*> {};

TEST_P(EscForms, HaveACancelButtonAndNoDefault) {
    const char* name = GetParam();
    EXPECT_FALSE(form(name).defaultButton);
    EXPECT_EQ(form(name).cancelButton, (ControlRef{"btnSalir", 0}));
}

INSTANTIATE_TEST_SUITE_P(FormDefinitions, EscForms, ::testing::Values("frmVr", "frmInformacion", "frmSillas"),
                         [](const ::testing::TestParamInfo<const char*>& named) { return std::string(named.param); });

// Forms whose keys go to their own KeyPress events.
class OwnKeyForms : public ::testing::TestWithParam<const char*> {};

TEST_P(OwnKeyForms, HaveNoDefaultOrCancelButton) {
    const char* name = GetParam();
    EXPECT_FALSE(form(name).defaultButton);
    EXPECT_FALSE(form(name).cancelButton);
}

INSTANTIATE_TEST_SUITE_P(FormDefinitions, OwnKeyForms, ::testing::Values("frmEscogerSilla", "frmEscogerMesonero"),
                         [](const ::testing::TestParamInfo<const char*>& named) { return std::string(named.param); });

TEST(FormDefinitions, FloorAndSeatButtons) {
    EXPECT_EQ(form("frmEscogerMesa").defaultButton, (ControlRef{"Ambiente", 1}));
    EXPECT_FALSE(form("frmEscogerMesa").cancelButton);

    const std::vector<ControlRef> silla{{"btnSilla", 1}, {"btnSilla", 5}, {"btnSalir", 0}};
    EXPECT_EQ(form("frmEscogerSilla").tabOrder, silla);
    EXPECT_TRUE(control("frmEscogerSilla", "btnSilla", 5).tabStop);
    EXPECT_FALSE(control("frmEscogerSilla", "btnSilla", 3).tabStop);
    EXPECT_EQ(control("frmVr", "btnSalir").caption, "&Salir");
}

struct ShortcutRow {
    const char* form;
    const char* button;
    const char* key;
};

void PrintTo(const ShortcutRow& r, std::ostream* os) { *os << r.form << " " << r.button; }

// Every shortcut key of these forms, and no other.
const ShortcutRow kShortcuts[] = {
    {"frmEscogerMesa", "btnConsultar", "F1"},        {"frmEscogerMesa", "btnPrecios", "F11"},
    {"frmEscogerMesa", "btnAbrirGaveta", "Ctrl+F4"}, {"frmEscogerMesa", "btnInformacion", "Ctrl+F6"},
    {"frmEscogerMesa", "btnReabrirMesa", "Ctrl+F7"}, {"frmEscogerMesa", "btnOpciones", "Ctrl+F9"},
    {"frmEscogerMesonero", "btnConsultar", "F1"},
};

class ShortcutKeys : public ::testing::TestWithParam<ShortcutRow> {};

TEST_P(ShortcutKeys, TheButtonCarriesItsKey) {
    const ShortcutRow& r = GetParam();
    const ControlDef& c = control(r.form, r.button);
    ASSERT_TRUE(c.shortcut);
    EXPECT_EQ(*c.shortcut, *parseShortcut(r.key));
}

INSTANTIATE_TEST_SUITE_P(FormDefinitions, ShortcutKeys, ::testing::ValuesIn(kShortcuts), ostrel::testing::CaseNamer());

class ShortcutsOfAForm : public ::testing::TestWithParam<const char*> {};

TEST_P(ShortcutsOfAForm, NoOtherButtonCarriesAShortcutKey) {
    const char* name = GetParam();
    for (const auto& c : form(name).controls) {
        if (!c.shortcut) continue;
        const bool listed = std::any_of(std::begin(kShortcuts), std::end(kShortcuts), [&](const ShortcutRow& r) {
            return name == std::string(r.form) && c.name == r.button;
        });
        EXPECT_TRUE(listed) << name << " " << c.name << " carries a key it should not";
    }
}

INSTANTIATE_TEST_SUITE_P(FormDefinitions, ShortcutsOfAForm,
                         ::testing::Values("frmAcceso", "frmAutorizacion", "frmAutorizacionMesonero", "frmVr",
                                           "frmInformacion", "frmEscogerMesa", "frmSillas", "frmEscogerSilla",
                                           "frmEscogerMesonero"),
                         [](const ::testing::TestParamInfo<const char*>& named) { return std::string(named.param); });

struct CaptionRow {
    const char* form;
    const char* control;
    int index;
    const char* caption;
};
const CaptionRow kMultiLineCaptionsCases[] = {
    {"frmEscogerMesa", "btnAbrirGaveta", 0, "ABRIR \r\nGAVETA\r\nCtrl+F4"},
    {"frmEscogerMesa", "btnReabrirMesa", 0, "REABRIR\r\nMESA\r\nCtrl+F7"},
    {"frmEscogerMesa", "btnSalir", 0, "SALIR\r\n(ESC)"},
    {"frmEscogerSilla", "btnSilla", 5, "Mesa \r\nOriginal"},
    {"frmAcceso", "btnBorrarTodo", 0, "Borrar\r\nTodo"},
    {"frmAcceso", "CmStatic14", 0,
     "Tel\xE9"
     "fonos:"},  // Windows-1252 once loaded
};

void PrintTo(const CaptionRow& c, std::ostream* os) { *os << c.form << " " << c.control << " " << c.index; }

class MultiLineCaptions : public ::testing::TestWithParam<CaptionRow> {};

TEST_P(MultiLineCaptions, KeepBreaksAndTrailingBlanks) {
    const CaptionRow& r = GetParam();
    EXPECT_EQ(control(r.form, r.control, r.index).caption, r.caption);
}

INSTANTIATE_TEST_SUITE_P(FormDefinitions, MultiLineCaptions, ::testing::ValuesIn(kMultiLineCaptionsCases),
                         ostrel::testing::CaseNamer());

struct GridRow {
    const char* form;
    const char* array;
    int index;
    int left, top;
    std::uint32_t id;
    bool visible;
};
const GridRow kGridElementsCases[] = {
    {"frmEscogerMesa", "mesa", 1, 2, 0, 0x07000004, true},
    {"frmEscogerMesa", "mesa", 2, 104, 0, 0x07000007, false},
    {"frmEscogerMesa", "mesa", 5, 410, 0, 0x0700000A, false},
    {"frmEscogerMesa", "mesa", 6, 511, 0, 0x0700000B, true},
    {"frmEscogerMesa", "mesa", 7, 2, 60, 0x07000024, true},
    {"frmEscogerMesa", "mesa", 42, 511, 357, 0x07000047, true},
    {"frmEscogerMesa", "Ambiente", 1, 618, 30, 0x07000048, false},
    {"frmEscogerMesa", "Ambiente", 6, 618, 355, 0x0700004E, false},
    {"frmEscogerMesonero", "mesonero", 1, 2, 3, 0x07000004, true},
    {"frmEscogerMesonero", "mesonero", 7, 628, 3, 0x0700005E, true},
    {"frmEscogerMesonero", "mesonero", 8, 2, 66, 0x07000024, true},
    {"frmEscogerMesonero", "mesonero", 14, 628, 67, 0x0700005F, true},
    {"frmEscogerMesonero", "mesonero", 43, 2, 378, 0x07000042, true},
    {"frmEscogerMesonero", "mesonero", 48, 524, 378, 0x07000047, true},
    {"frmEscogerMesonero", "mesonero", 49, 628, 379, 0x07000064, true},
};

void PrintTo(const GridRow& c, std::ostream* os) { *os << c.form << " " << c.array << " " << c.index; }

class GridElements : public ::testing::TestWithParam<GridRow> {};

TEST_P(GridElements, PlaceAndId) {
    const GridRow& r = GetParam();
    const ControlDef& c = control(r.form, r.array, r.index);
    EXPECT_EQ(c.left, r.left);
    EXPECT_EQ(c.top, r.top);
    EXPECT_EQ(hexId(c.id), hexId(r.id));
    EXPECT_EQ(c.visible, r.visible);
    EXPECT_FALSE(c.tabStop);
}

INSTANTIATE_TEST_SUITE_P(FormDefinitions, GridElements, ::testing::ValuesIn(kGridElementsCases),
                         ostrel::testing::CaseNamer());

struct GridCount {
    const char* form;
    const char* array;
    std::size_t n;
    std::uint32_t id;
};

void PrintTo(const GridCount& c, std::ostream* os) { *os << c.form << " " << c.array; }

class GridArrays : public ::testing::TestWithParam<GridCount> {};

TEST_P(GridArrays, SizeAndId) {
    const GridCount& a = GetParam();
    const ArrayDef* arr = form(a.form).findArray(a.array);
    ASSERT_NE(arr, nullptr);
    EXPECT_EQ(arr->elements.size(), a.n);
    EXPECT_EQ(hexId(arr->id), hexId(a.id));
}

INSTANTIATE_TEST_SUITE_P(FormDefinitions, GridArrays,
                         ::testing::Values(GridCount{"frmEscogerMesa", "mesa", 42, 0x07000006},
                                           GridCount{"frmEscogerMesa", "Ambiente", 6, 0x07000049},
                                           GridCount{"frmEscogerMesonero", "mesonero", 49, 0x07000006},
                                           GridCount{"frmSillas", "btnSilla", 4, 0x0700000B},
                                           GridCount{"frmEscogerSilla", "btnSilla", 5, 0x0700000B}),
                         ostrel::testing::CaseNamer());

// The same form stored in twips loads to the same pixels.
TEST(FormDefinitions, TwipsGiveTheSamePixelGeometry) {
    auto doc = nlohmann::json::parse(fileText("frmEscogerMesa.json"));
    auto toTwips = [](nlohmann::json& obj) {
        for (const char* k : {"left", "top", "width", "height"})
            if (obj.contains(k)) obj[k] = obj[k].get<int>() * 15;
    };
    doc["units"] = "twips";
    toTwips(doc);
    for (auto& c : doc["controls"]) {
        toTwips(c);
        if (c.contains("elements"))
            for (auto& e : c["elements"]) toTwips(e);
    }
    const auto& label = doc["controls"][9];
    ASSERT_EQ(label["name"], "CmStatic1");
    EXPECT_EQ(label["left"], 45);
    EXPECT_EQ(label["top"], 6240);
    EXPECT_EQ(label["width"], 570);
    EXPECT_EQ(label["height"], 420);

    const FormDef twips = parseFormDefinition(doc.dump(), "frmEscogerMesa.json");
    const FormDef& pixels = form("frmEscogerMesa");
    EXPECT_EQ(twips.width, 790);
    EXPECT_EQ(twips.height, 518);
    ASSERT_EQ(twips.controls.size(), pixels.controls.size());
    for (std::size_t i = 0; i < pixels.controls.size(); ++i) {
        const auto& t = twips.controls[i];
        const auto& p = pixels.controls[i];
        SCOPED_TRACE(p.name + "(" + std::to_string(p.index) + ")");
        EXPECT_EQ(std::tie(t.left, t.top, t.width, t.height), std::tie(p.left, p.top, p.width, p.height));
    }
    const ControlDef* mesa = twips.find("CmStatic1");
    ASSERT_NE(mesa, nullptr);
    EXPECT_EQ(mesa->caption, "Mesa:");
    EXPECT_EQ(std::tie(mesa->left, mesa->top, mesa->width, mesa->height), std::make_tuple(3, 416, 38, 28));
}

// The amount boxes show their numbers through their masks.
using platform::values::editScreen;
using platform::values::parseDecimal;
const auto shown = [](const std::string& s) { return s.substr(s.find_first_not_of(' ')); };

class AmountBoxes : public ::testing::TestWithParam<const char*> {};

TEST_P(AmountBoxes, ShowTheirNumbersThroughTheirMasks) {
    const char* box = GetParam();
    const ControlDef& c = control("frmVr", box);
    EXPECT_EQ(c.format, "Z.ZZZ.ZZZ,99");
    EXPECT_EQ(c.maxLength, 40);
    EXPECT_EQ(c.align, Align::Right);
    EXPECT_EQ(shown(editScreen(*parseDecimal("1234.5"), c.format)), "1.234,50");
}

INSTANTIATE_TEST_SUITE_P(FormDefinitions, AmountBoxes, ::testing::Values("txtVr", "txtFc", "txtFc2"),
                         [](const ::testing::TestParamInfo<const char*>& named) { return std::string(named.param); });

TEST(FormDefinitions, AmountMasksOfTheFloorAndTheInformationForm) {
    const ControlDef& vuelto = control("frmEscogerMesa", "lblVuelto");
    EXPECT_TRUE(vuelto.displayOnly);
    EXPECT_EQ(shown(editScreen(*parseDecimal("0"), vuelto.format)), "0,00");
    EXPECT_EQ(control("frmEscogerMesonero", "txtMesonero").format, "999");

    const ControlDef& docs = control("frmInformacion", "ListViewDocumentos");
    ASSERT_EQ(docs.columns.size(), 5u);
    EXPECT_EQ(docs.columns[3].header, "MONTO");
    EXPECT_EQ(docs.columns[3].align, Align::Right);
    EXPECT_EQ(docs.columns[3].format, "ZZZ.ZZZ.ZZZ.ZZ9,99");
    EXPECT_EQ(control("frmInformacion", "ListViewMesas").columns.size(), 4u);
    EXPECT_TRUE(docs.tabStop);
    EXPECT_FALSE(control("frmInformacion", "ListViewMesas").tabStop);
}

}  // namespace

namespace {

// The order screen's tab order: the places its controls hold, counted from
// 1, and only the code box, the order list and the printing switch as stops.
TEST(FormDefinitions, OrderScreenTabOrder) {
    const FormDef& f = form("frmPedidos");
    auto place = [&](std::string_view name, int index = 0) {
        const auto it = std::find(f.tabOrder.begin(), f.tabOrder.end(), ControlRef{std::string(name), index});
        return it == f.tabOrder.end() ? 0 : static_cast<int>(it - f.tabOrder.begin()) + 1;
    };
    EXPECT_EQ(place("txtProducto"), 1);
    EXPECT_EQ(place("Pedido", 1), 2);
    for (int n = 5; n <= 20; ++n) EXPECT_EQ(place("Pedido", n), n - 2) << n;
    EXPECT_EQ(place("btnConsultar"), 19);
    EXPECT_EQ(place("Pedido", 4), 20);
    EXPECT_EQ(place("Pedido", 2), 22);
    EXPECT_EQ(place("btnPantallaProducto", 2), 24);
    const char* bottom[] = {"btnReducirRenglon", "btnOpciones",   "btnSalir",           "btnAbrirGaveta",
                            "BtnMesas",          "BtnGrupos",     "btnEliminarRenglon", "btnAgruparPedido",
                            "btnCantidad",       "btnFacturar",   "BtnRepetirProducto", "btnEnviarComandas",
                            "BtnDatosCliente",   "ListViewPedido"};
    for (int i = 0; i < static_cast<int>(std::size(bottom)); ++i) EXPECT_EQ(place(bottom[i]), 28 + i) << bottom[i];
    EXPECT_LT(place("ListViewPedido"), place("BtnPrecuenta"));
    EXPECT_EQ(place("lblTelefono"), place("BtnPrecuenta") + 1);
    EXPECT_EQ(place("btnPrecios"), place("BtnPrecuenta") + 2);
    // Every control but the timer has its place; F12 goes to the tax button before the price level's.
    for (const auto& c : f.controls) {
        if (c.name == "Timer") continue;
        EXPECT_GT(place(c.name, c.index), 0) << c.name << c.index;
    }
    EXPECT_LT(place("btnIva"), place("btnNroPrecio"));

    std::vector<std::string> stops;
    for (const auto& ref : f.tabOrder)
        if (f.find(ref.name, ref.index)->tabStop) stops.push_back(ref.name);
    EXPECT_EQ(stops, (std::vector<std::string>{"txtProducto", "ListViewPedido", "btnImpresionActiva"}));
}

}  // namespace
