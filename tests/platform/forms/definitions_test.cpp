// Loading definitions: the real ones of formdefs/, and the faults the loader refuses.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "formdefs/embedded.h"
#include "platform/forms/catalog.h"
#include "platform/forms/definition_loader.h"
#include "tests/support/case_name.h"

using namespace platform::forms;

namespace {

// Parses the embedded definitions afresh on each call and returns the catalog by value, so tests
// share no catalog. An entry of the embedded table whose name is null is skipped, since a
// SourceFile is built from a real name and its text.
Catalog realCatalog() {
    std::vector<SourceFile> files;
    for (const auto& f : formdefs::files())
        if (f.name) files.push_back({f.name, f.text()});
    return Catalog::fromFiles(files);
}

}  // namespace

TEST(Definitions, EveryEmbeddedDefinitionLoads) {
    const Catalog catalog = realCatalog();
    EXPECT_FALSE(catalog.forms().empty());
    // The module's start form must itself be among the loaded forms, or the name would lead
    // nowhere.
    ASSERT_NE(catalog.find(catalog.module().startForm), nullptr);
}

// A form is found by its name whatever the letter case, trailing blanks left out.
class FoundByName : public ::testing::TestWithParam<const char*> {};

// The temporary catalog lives until the end of the full expression, which is enough because the
// pointer found is only compared with null. A test that reads through such a pointer keeps its
// catalog in a local first.
TEST_P(FoundByName, WhateverTheCaseAndTrailingBlanks) {
    EXPECT_NE(realCatalog().find(GetParam()), nullptr) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Definitions, FoundByName,
                         ::testing::Values("frmAcceso", "FRMAUTORIZACION", "frmVr  ", "frmInformacion"),
                         [](const ::testing::TestParamInfo<const char*>& named) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // generated name, so the two blanks ending "frmVr  " have to be
                             // turned into something else first.
                             return ostrel::testing::caseName(ostrel::testing::blanksSaid(named.param));
                         });

// Subscripts count from 1. Element 10 has the caption "0" and the id 0x07000006, lower than the
// array's own 0x0700000B, so neither caption nor id tells an element's place.
TEST(Definitions, KeypadElementsFollowTheMemberListNotTheIds) {
    const Catalog catalog = realCatalog();
    const FormDef* acceso = catalog.find("FRMACCESO");
    ASSERT_NE(acceso, nullptr);
    const ArrayDef* keypad = acceso->findArray("btnAcceso");
    ASSERT_NE(keypad, nullptr);
    // A fatal check, because the lines below dereference element 10 without testing the pointer.
    ASSERT_EQ(keypad->elements.size(), 10u);
    EXPECT_EQ(keypad->id, 0x0700000Bu);
    EXPECT_EQ(acceso->find("btnAcceso", 10)->caption, "0");
    EXPECT_EQ(acceso->find("btnAcceso", 10)->id, 0x07000006u);
    EXPECT_EQ(acceso->find("btnAcceso", 1)->caption, "1");
    EXPECT_EQ(acceso->find("btnBorrarTodo")->caption, "Borrar\r\nTodo");
    EXPECT_EQ(acceso->width, 498);
    EXPECT_EQ(acceso->height, 386);
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
    // "f" of "fonos" would be read as part of \xE9.
    EXPECT_EQ(acceso->find("CmStatic14")->caption, "Tel\xE9"
                                                   "fonos:");  // Windows-1252
}

// At 1440 twips and 96 pixels to the inch, a pixel is 15 twips: left 45 gives 3, top 6240 gives
// 416, form width 3000 gives 200. The values checked divide exactly, so no rounding is exercised
// here.
TEST(Definitions, TwipsGiveThePixelGeometry) {
    const FormDef f = parseFormDefinition(R"({"form": "frmT", "width": 3000, "height": 1500, "units": "twips",
        "controls": [{"name": "Label1", "kind": "staticText", "id": "0x07000002",
                      "left": 45, "top": 6240, "width": 570, "height": 420}]})",
                                          "frmT.json");
    const ControlDef* l = f.find("Label1");
    EXPECT_EQ(l->left, 3);
    EXPECT_EQ(l->top, 416);
    EXPECT_EQ(l->width, 38);
    EXPECT_EQ(l->height, 28);
    EXPECT_EQ(f.width, 200);
    // The JSON names no program, so it comes from the form's name in upper case.
    EXPECT_EQ(f.program, "FRMT");
}

// One faulty definition. The controls text is pasted straight after the "controls" key and only
// the closing brace is added, so a case can end its array and go on with form properties such as
// "defaultButton".
struct BadDefinition {
    const char* what;
    const char* controls;  // the "controls" array plus any form properties after it
    const char* expected;  // part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadDefinition; failures then show the description instead of raw bytes.
void PrintTo(const BadDefinition& c, std::ostream* os) { *os << c.what; }

class DefinitionFaults : public ::testing::TestWithParam<BadDefinition> {};

// Only DefinitionError counts as a refusal: another exception type leaves the body and fails the
// test. The "frmMalo" check is met by the form's name or the file's, since both contain it.
TEST_P(DefinitionFaults, AreRefusedNamingFormAndControl) {
    const std::string json = std::string(R"({"form": "frmMalo", "width": 100, "height": 100, "controls": )") +
                             GetParam().controls + "}";
    try {
        parseFormDefinition(json, "frmMalo.json");
        FAIL() << "accepted: " << GetParam().what;
    } catch (const DefinitionError& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("frmMalo"), std::string::npos) << msg;
        EXPECT_NE(msg.find(GetParam().expected), std::string::npos) << msg;
    }
}

// The duplicate id is written once as the number 2 and once as "0x00000002", so ids must be
// compared by value, not spelling. The duplicate names "a" and "A" differ in case alone. The
// expected text is matched as a substring, and "k(1)" shows that an array element is reported by
// its subscript.
INSTANTIATE_TEST_SUITE_P(
    Loader, DefinitionFaults,
    ::testing::Values(
        BadDefinition{"unknown kind", R"([{"name": "x1", "kind": "slider", "id": 2}])", "slider"},
        BadDefinition{"unknown property", R"([{"name": "txtA", "kind": "textBox", "id": 2, "colour": "#000000"}])",
                      "txtA"},
        BadDefinition{"property of another kind",
                      R"([{"name": "lblA", "kind": "staticText", "id": 2, "maxLength": 3}])", "maxLength"},
        BadDefinition{
            "duplicate id",
            R"([{"name": "a", "kind": "staticText", "id": 2}, {"name": "b", "kind": "staticText", "id": "0x00000002"}])",
            "id repetido"},
        BadDefinition{"duplicate name",
                      R"([{"name": "a", "kind": "staticText", "id": 2}, {"name": "A", "kind": "staticText", "id": 3}])",
                      "nombre repetido"},
        BadDefinition{"bad mask", R"([{"name": "txtM", "kind": "textBox", "id": 2, "format": "ZZ;9"}])", "txtM"},
        BadDefinition{"bad colour", R"([{"name": "b", "kind": "commandButton", "id": 2, "backColor": "pink"}])",
                      "pink"},
        BadDefinition{"bad shortcut", R"([{"name": "b", "kind": "commandButton", "id": 2, "shortcut": "Alt+F4"}])",
                      "shortcut"},
        BadDefinition{"form's own id", R"([{"name": "b", "kind": "commandButton", "id": "0x07000001"}])", "b"},
        BadDefinition{"default button missing", R"([], "defaultButton": "btnNo")", "btnNo"},
        BadDefinition{"cancel button is a label",
                      R"([{"name": "lbl", "kind": "staticText", "id": 2}], "cancelButton": "lbl")", "lbl"},
        BadDefinition{
            "container that is no frame",
            R"([{"name": "b", "kind": "commandButton", "id": 2, "container": "c"}, {"name": "c", "kind": "staticText", "id": 3}])",
            "contenedor"},
        BadDefinition{
            "element with a name",
            R"([{"name": "k", "kind": "commandButton", "id": 2, "array": true, "elements": [{"id": 3, "name": "x"}]}])",
            "k(1)"}));

// "startForm" is the required key here: a module with a name and a form list is refused without
// it, while one holding nothing else is accepted.
TEST(Definitions, ModuleNeedsAStartForm) {
    EXPECT_THROW(parseModuleDefinition(R"({"module": "Ostrel", "forms": []})", "module.json"), DefinitionError);
    EXPECT_EQ(parseModuleDefinition(R"({"startForm": "frmA"})", "module.json").startForm, "frmA");
}

TEST(Definitions, ACatalogRefusesTheSameFormTwice) {
    Catalog catalog;
    catalog.addStandIn("FRMCONSULTAINVENTARIOS");
    // The second name differs in letter case alone and still collides. The refusal leaves the
    // first entry in place, as the lookup after it shows.
    EXPECT_THROW(catalog.addStandIn("frmConsultaInventarios"), DefinitionError);
    EXPECT_NE(catalog.find("frmconsultainventarios"), nullptr);
}
