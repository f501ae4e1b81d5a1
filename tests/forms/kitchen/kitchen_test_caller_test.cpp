// The way to the kitchen-order test forms: the options menu's button and the
// programs only on a station started with --kitchen-test, the caller's desk
// check, the items it sets for a test and puts back after it, and its log
// line; the caller's and the menu's controls never overlap.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/forms/catalog.h"
#include "platform/log/log.h"
#include "records/items/table_context.h"
#include "tests/forms/kitchen/kitchen_fixture.h"
#include "tests/support/case_name.h"

namespace {

using namespace kitchentest;

// Five items start with values that a test on table K1 would replace: desk 02 where the caller's
// box shows 01, table 0002, kind 1 and a document id. An item that is not put back therefore shows
// up as a difference in kept().
struct CallerStation : KitchenStation {
    CallerStation() {
        station.item(items::kOrigenOpciones).set(items::OrigenOpciones::fromOrder);
        // The order screen's table, which the caller must leave as it found it.
        station.item(items::kMesaLectura).set("0002");
        // The item takes the whole MESAS record, not just the code. The fixture's files must hold
        // table 0002, because the lookup is dereferenced unchecked.
        station.item(items::kReg08Par).set(*station.find("MESAS", "0002"));
        station.item(items::kTipoFactura).set("1");
        station.item(items::kReferencia07).set("0100000001");
        station.item(items::kCajaLectura).set("02");
        // Slot 1 goes to printer 003 and slot 2 to 004, so each of the two test forms has one slot
        // of its own to send.
        lines({{"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003", "004"}}});
    }
    // Commands of an earlier run are dropped first, so commands() afterwards speaks of this run
    // alone. The fixed clock opens each script.
    StationRun run(const std::string& script, std::string_view form) {
        station.commands().clear();
        return station.run("clock 20261214 12000000\n" + script, form);
    }
    // Takes the texts of the five items in a fixed order, so that two calls, one before and one
    // after a test, can be compared as whole vectors.
    std::vector<std::string> kept() {
        std::vector<std::string> out;
        for (const auto& decl :
             {items::kCajaLectura, items::kMesaLectura, items::kReferencia07, items::kTipoFactura, items::kReg08Par})
            out.push_back(station.item(decl).text());
        return out;
    }
};

// The parameter is the origin written to the options item: the menu opened from the floor or from
// an order.
class KitchenTestButton : public ::testing::TestWithParam<std::string_view> {};

TEST_P(KitchenTestButton, HiddenWithoutTheSettingShownWithIt) {
    const std::string_view& origin = GetParam();
    CallerStation t;
    t.station.item(items::kOrigenOpciones).set(origin);
    // The same station runs first without the setting and then with it, so nothing else differs
    // between the hidden and the shown button.
    auto run = t.run("expect-visible btnPruebaComandas no\nclick btnSalir\n", "frmOpcionesAdicionales");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    t.station.setKitchenTest(true);
    // The click has to lead to the caller, and leaving the caller has to lead back to the menu,
    // which is then closed in turn.
    run = t.run("expect-visible btnPruebaComandas yes\nclick btnPruebaComandas\nexpect-form frmPruebaComandas\n"
                "click btnSalir\nexpect-form frmOpcionesAdicionales\nclick btnSalir\n",
                "frmOpcionesAdicionales");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(KitchenTestGate, KitchenTestButton,
                         ::testing::Values(items::OrigenOpciones::fromFloor, items::OrigenOpciones::fromOrder),
                         ostrel::testing::CaseNamer());

// The parameter is a form's name. It serves as the test's name too, which works because gtest
// accepts letters and digits there.
class TestFormGate : public ::testing::TestWithParam<const char*> {};

TEST_P(TestFormGate, WithoutTheSettingTheTestFormHasNoProgram) {
    // A plain station opens the test form's definition only: nothing runs.
    const char* form = GetParam();
    CallerStation t;
    const auto run = t.run("expect-form " + std::string(form) + "\nclose-window\n", form);
    EXPECT_EQ(run.exitStatus, 0) << form << run.diagnostics;
    EXPECT_TRUE(t.commands().empty());
    EXPECT_EQ(t.sent("12000001"), "0000");
    EXPECT_EQ(t.counter(3), "00000001");
}

INSTANTIATE_TEST_SUITE_P(KitchenTestGate, TestFormGate,
                         ::testing::Values("frmImprimirComandaPrueba", "frmImprimirComandaPrueba2",
                                           "frmPruebaComandas"),
                         [](const ::testing::TestParamInfo<const char*>& named) { return std::string(named.param); });

class KitchenTestDesk : public ::testing::TestWithParam<const char*> {};

// The desk check comes before the test form is opened: the box appears, no open is in the
// transcript, nothing prints and the line stays pending. The caller itself stays on screen, since
// the script still leaves it with btnSalir.
TEST_P(KitchenTestDesk, RefusedWhenNotTwoDigits) {
    const char* desk = GetParam();
    CallerStation t;
    t.station.setKitchenTest(true);
    // The box comes filled with 01 and must be cleared before typing. The quotes keep the leading
    // blank of " 1" as part of the typed text.
    const auto run = t.run("expect-text txtCaja 01\nclear txtCaja\ntype txtCaja \"" + std::string(desk) +
                               "\"\ntype txtMesa K1\nclick btnPrueba\nexpect-message Caja inválida!\nanswer ok\n"
                               "click btnSalir\n",
                           "frmPruebaComandas");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_NE(run.transcript.find(message("Caja inválida!")), std::string::npos);
    EXPECT_EQ(run.transcript.find("open FRMIMPRIMIRCOMANDAPRUEBA"), std::string::npos);
    EXPECT_TRUE(t.commands().empty());
    EXPECT_EQ(t.sent("12000001"), "0000");
}

// "0A" has the right length but a letter, "1" is one character short, and " 1" has the right
// length but a blank in first place.
INSTANTIATE_TEST_SUITE_P(KitchenTestCaller, KitchenTestDesk, ::testing::Values("0A", "1", " 1"),
                         [](const ::testing::TestParamInfo<const char*>& named) {
                             // Test names must be unique within a suite, and " 1" could otherwise
                             // come out under the same name as "1".
                             return std::string(named.param[0] == ' ' ? "Blank" : "") +
                                    ostrel::testing::caseName(named.param);
                         });

TEST(KitchenTestCaller, SetsTheTestsItemsLogsThemAndPutsThemBack) {
    CallerStation t;
    t.station.setKitchenTest(true);
    const auto before = t.kept();
    // The capture must exist before the run, or the lines logged when the forms open would be
    // missed.
    platform::log::Capture log;
    // Both buttons are pressed in one visit, so the second test also shows that the caller can go
    // on after the first.
    auto run = t.run("type txtMesa K1\nclick btnPrueba\nexpect-form frmPruebaComandas\nclick btnPrueba2\n"
                     "expect-form frmPruebaComandas\nclick btnSalir\n",
                     "frmPruebaComandas");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    const auto opened = run.transcript.find("open FRMIMPRIMIRCOMANDAPRUEBA\n");
    EXPECT_NE(opened, std::string::npos) << run.transcript;
    // The search starts at the opening found above, so the close has to come after it.
    EXPECT_NE(run.transcript.find("close FRMIMPRIMIRCOMANDAPRUEBA\n", opened), std::string::npos) << run.transcript;
    EXPECT_EQ(t.commands(), (std::vector<std::string>{"PRINT /D:LPT3 COMANDAS\\01-03-00000001.TXT",
                                                      "PRINT /D:LPT4 COMANDAS\\01-04-00000001.TXT"}));
    // The first digit comes from the first form (printer 003) and the second from the second form
    // (printer 004).
    EXPECT_EQ(t.sent("12000001"), "1100");
    EXPECT_TRUE(log.contains("Prueba de comandas habilitada")) << log.text();
    // Document and kind were left empty, hence the two blanks after "documento" and nothing after
    // "tipo".
    EXPECT_TRUE(log.contains("Prueba de comandas: FRMIMPRIMIRCOMANDAPRUEBA caja 01 mesa K1 documento  tipo "))
        << log.text();
    EXPECT_EQ(t.kept(), before);

    // The table's record goes to REG-08-PAR for the test: its no-print switch
    // refuses the first form; the items are put back after the refusal too.
    t.edit<records::Mesas>("K1", [](auto& r) { r.setDigit(records::Mesas::noPrintSwitch, 1); });
    t.lines({{"12000002", "002", "REF01", "REFRESCO", "1.000", {"003"}}});
    run = t.run("type txtMesa K1\nclick btnPrueba\nexpect-message Mesa tiene en configuración no imprime documento!\n"
                "answer ok\nclick btnSalir\n",
                "frmPruebaComandas");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(t.sent("12000002"), "0000");
    EXPECT_EQ(t.kept(), before);
}

TEST(KitchenTestCaller, ADocumentByItsIdAndKindAndATableNotOnFile) {
    CallerStation t;
    t.station.setKitchenTest(true);
    platform::log::Capture log;
    // Kind "3" asks for the document: 0100000009 does not exist.
    auto run = t.run("type txtMesa K1\ntype txtReferencia 0100000009\ntype txtTipo 3\nclick btnPrueba2\n"
                     "expect-message Documento no existe!\nanswer ok\nclick btnSalir\n",
                     "frmPruebaComandas");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // The box carries the title of frmImprimirComanda2, although the form that was opened is the
    // test form.
    EXPECT_NE(run.transcript.find(message("Documento no existe!", 48, "FrmImprimirComanda2 - ImprimirComanda2")),
              std::string::npos);
    EXPECT_TRUE(log.contains("FRMIMPRIMIRCOMANDAPRUEBA2 caja 01 mesa K1 documento 0100000009 tipo 3"));
    // A table not on file: REG-08-PAR blank, and "Pedido no existe!" for its order.
    run = t.run("type txtMesa NOESTA\nclick btnPrueba\nexpect-message Pedido no existe!\nanswer ok\nclick btnSalir\n",
                "frmPruebaComandas");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // run() clears the commands at its start, so this covers the run with the unknown table.
    EXPECT_TRUE(t.commands().empty());
}

// No two controls of the caller, nor of the menu with its new button, overlap.
class KitchenTestCallerLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(KitchenTestCallerLayout, ControlsDoNotOverlap) {
    const auto& catalog = ostrel::testing::StationFixture::systemCatalog();
    const char* name = GetParam();
    const auto* def = catalog.find(name);
    // A fatal check, because the definition is dereferenced on the next line.
    ASSERT_NE(def, nullptr) << name;
    const auto& controls = def->controls;
    // Starting j after i compares each pair once and no control with itself. Visibility is not
    // looked at, so the menu button counts even where it would be hidden.
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const auto& a = controls[i];
            const auto& b = controls[j];
            // One side test is enough to be apart, and touching edges pass: a control at left 100
            // with width 50 ends at 150, where a neighbour may begin.
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top ||
                               b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << name << ": " << a.name << " and " << b.name;
        }
}

INSTANTIATE_TEST_SUITE_P(KitchenTestCaller, KitchenTestCallerLayout,
                         ::testing::Values("frmPruebaComandas", "frmOpcionesAdicionales"),
                         [](const ::testing::TestParamInfo<const char*>& named) { return std::string(named.param); });

}  // namespace
