// The constants of formdefs/bind/ against the definitions the runtime loads:
// each names what its definition holds, arrays with their element count,
// programs as the definitions (or the module, for forms not defined yet)
// give them. That event tables name only what the definitions hold is
// checked when a station starts (Runtime).
#include <gtest/gtest.h>

#include <ostream>

#include "formdefs/bind/frmAcceso.h"
#include "formdefs/bind/frmEscogerMesa.h"
#include "formdefs/bind/frmEscogerMesonero.h"
#include "formdefs/bind/frmEscogerSilla.h"
#include "formdefs/bind/frmPedidos.h"
#include "formdefs/bind/programs.h"
#include "formdefs/embedded.h"
#include "platform/forms/catalog.h"
#include "tests/support/case_name.h"

namespace {

using namespace platform::forms;
namespace bind = formdefs::bind;

const Catalog& catalog() {
    static const Catalog c = [] {
        std::vector<SourceFile> files;
        for (const auto& f : formdefs::files())
            if (f.name) files.push_back({f.name, f.text()});
        return Catalog::fromFiles(files);
    }();
    return c;
}

const FormDef& form(std::string_view name) {
    const FormDef* f = catalog().find(name);
    if (!f) throw std::runtime_error("form not defined: " + std::string(name));
    return *f;
}

struct ArrayBinding {
    const char* form;
    std::string_view name;
    int size;
};

void PrintTo(const ArrayBinding& a, std::ostream* os) { *os << a.form << " " << a.name; }

const ArrayBinding kArrays[] = {
    {"frmAcceso", bind::frmAcceso::btnAcceso.text(), bind::frmAcceso::btnAcceso.size},
    {"frmEscogerMesa", bind::frmEscogerMesa::mesa.text(), bind::frmEscogerMesa::mesa.size},
    {"frmEscogerMesa", bind::frmEscogerMesa::Ambiente.text(), bind::frmEscogerMesa::Ambiente.size},
    {"frmEscogerMesonero", bind::frmEscogerMesonero::mesonero.text(), bind::frmEscogerMesonero::mesonero.size},
    {"frmEscogerSilla", bind::frmEscogerSilla::btnSilla.text(), bind::frmEscogerSilla::btnSilla.size},
};

class ArrayBindings : public ::testing::TestWithParam<ArrayBinding> {};

TEST_P(ArrayBindings, AreTheDefinitionsOwn) {
    const ArrayBinding& a = GetParam();
    const ArrayDef* def = form(a.form).findArray(a.name);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->name, a.name);  // letter case as written
    EXPECT_EQ(static_cast<int>(def->elements.size()), a.size);
}

INSTANTIATE_TEST_SUITE_P(FormBindings, ArrayBindings, ::testing::ValuesIn(kArrays), ostrel::testing::CaseNamer());

TEST(FormBindings, ArraySizes) {
    EXPECT_EQ(bind::frmEscogerMesa::mesa.size, 42);
    EXPECT_EQ(bind::frmEscogerMesonero::mesonero.size, 49);
}

struct SingleBinding {
    const char* form;
    ControlName name;
    Kind kind;
};

void PrintTo(const SingleBinding& c, std::ostream* os) { *os << c.form << " " << c.name.text(); }

const SingleBinding kSingles[] = {
    {"frmAcceso", bind::frmAcceso::txtClave, Kind::TextBox},
    {"frmPedidos", bind::frmPedidos::ListViewPedido, Kind::ListView},
    {"frmPedidos", bind::frmPedidos::Timer, Kind::Timer},
};

class ControlBindings : public ::testing::TestWithParam<SingleBinding> {};

TEST_P(ControlBindings, AreTheDefinitionsOwn) {
    const SingleBinding& c = GetParam();
    const ControlDef* def = form(c.form).find(c.name.text());
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->index, 0);
    EXPECT_EQ(def->kind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(FormBindings, ControlBindings, ::testing::ValuesIn(kSingles), ostrel::testing::CaseNamer());

TEST(FormBindings, ProgramsAreTheDefinitionsAndTheModulesForms) {
    EXPECT_EQ(bind::frmAcceso::program.text(), form("frmAcceso").program);
    EXPECT_EQ(bind::frmPedidos::program.text(), form("frmPedidos").program);
    EXPECT_EQ(bind::frmPedidos::program, formdefs::programs::FRMPEDIDOS);
    // A form of the module is named by its program name in capitals.
    EXPECT_EQ(formdefs::programs::FRMCANCELACUENTASPORCOBRAR.text(), "FRMCANCELACUENTASPORCOBRAR");
}

}  // namespace
