// The waiter picker: its grid of active waiters, a choice by button, by code
// and through the look-up, the waiter's password when the user's switch is
// not 0, and the refusals that keep the picker open.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <vector>

#include "records/items/authorization.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "tests/forms/seats/seat_records.h"
#include "tests/support/case_name.h"

namespace {

using namespace records::items;
using ostrel::testing::StationFixture;
using records::Usuarios;
using seatstest::waiter;

class WaiterPickerTest : public ::testing::Test {
protected:
    WaiterPickerTest() : station({.demo = false}) {
        // The deactivated 001 gets no button, so 002, 005 and 007 take buttons 1 to 3. Only 005
        // has a password.
        station.load("MESONEROS", {waiter("001", "PEDRO RUIZ", "", 'A'), waiter("002", "ANA", ""),
                                   waiter("005", "LUIS  MORA", "4321"), waiter("007", "JUAN PEREZ", "")});
        // With the switch at 1 the code is the first line of each caption, as in 002 over ANA.
        station.item(kRegEmpPar).set(seatstest::company('1'));
        // A test that needs one of the user's switches sets this record again before it calls
        // picker().
        station.item(kRegUsrPar).set(seatstest::user());
        // No waiter has code 000, so a test can tell an untouched item from a chosen waiter.
        station.item(kMesoneroLectura).set("000");
    }

    ostrel::testing::StationRun picker(std::string_view script) {
        return station.run(script, module.from("frmEscogerMesonero"));
    }
    bool orderScreenOpened(const ostrel::testing::StationRun& run) const {
        return run.transcript.find("open FRMPEDIDOS") != std::string::npos;
    }

    StationFixture station;
    seatstest::Module module;
};

TEST_F(WaiterPickerTest, ActiveWaitersFillTheGridInCodeOrder) {
    const auto run = picker("expect-caption mesonero(1) 002\\nANA\n"
                            "expect-caption mesonero(2) 005\\nLUIS\\nMORA\n"
                            "expect-caption mesonero(3) 007\\nJUAN\\nPEREZ\n"
                            "expect-visible mesonero(4) no\n"
                            "click mesonero(3)\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_TRUE(orderScreenOpened(run)) << run.transcript;
    EXPECT_EQ(station.item(kMesoneroLectura).view(), "007");
    // The item is compared at its full width, so the expected name keeps its trailing blanks.
    EXPECT_EQ(station.item(kNombreMesoneroLectura).view(), "JUAN PEREZ                    ");
}

TEST_F(WaiterPickerTest, OnlyFortyNineWaitersGetAButtonTheRestAreTyped) {
    std::vector<std::string> many;
    for (int code = 1; code <= 60; ++code) {
        // Room for three digits and the ending zero; a code above 999 would be cut to its first
        // three digits.
        char text[4];
        std::snprintf(text, sizeof text, "%03d", code);
        many.push_back(waiter(text, "MESONERO"));
    }
    // Button 49 can show 049 only if 001 is active here, in place of the deactivated one loaded by
    // the constructor; otherwise each button would be one code further on.
    station.load("MESONEROS", many);
    const auto run = picker("expect-caption mesonero(49) 049\\nMESONERO\n"
                            "type txtMesonero 60\n"
                            "key Enter\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    // 060 lies beyond the last button, yet typing it still chooses the waiter.
    EXPECT_EQ(station.item(kMesoneroLectura).view(), "060");
}

TEST_F(WaiterPickerTest, ACodeWithoutAnActiveWaiterIsRefusedAndThePickerStays) {
    const auto run = picker("type txtMesonero 1\n"
                            "key Enter\n"
                            "expect-message Mesonero no existe o está desactivado!\n"
                            "answer ok\n"
                            "expect-text txtMesonero \"\"\n"
                            "type txtMesonero 9\n"
                            "key Enter\n"
                            "expect-message Mesonero no existe o está desactivado!\n"
                            "answer ok\n"
                            "click btnSalir\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_FALSE(orderScreenOpened(run));
    // The last refused code stays in the item, with a filler where the name would be. A changed
    // code is therefore no sign of an accepted waiter; that the order screen did not open is.
    EXPECT_EQ(station.item(kMesoneroLectura).view(), "009");
    EXPECT_EQ(station.item(kNombreMesoneroLectura).view(), "???..                         ");
}

// The picker asks for a password whenever the user's switch is not 0, so a
// switch of 2 asks too; a waiter without a password is never asked.
struct WaiterPickerPasswordCase {
    // The character as it is put in the user's record, so '0' and not the number 0.
    char passwordSwitch;
    const char* script;
    bool opened;
};
// The first row shows that switch 0 lets 005 through although that waiter has a password. The last
// row clicks button 1, which is 002: no password, so the order screen opens at once even with the
// switch at 1.
const WaiterPickerPasswordCase kWaiterPickerPasswordCases[] = {
    {'0', "type txtMesonero 5\nkey Enter\n", true},
    {'1',
     "type txtMesonero 5\nkey Enter\nexpect-form frmAutorizacionMesonero\ntype txtClave 4321\n"
     "click btnAceptar\n",
     true},
    {'2',
     "type txtMesonero 5\nkey Enter\nexpect-form frmAutorizacionMesonero\ntype txtClave 1111\n"
     "click btnAceptar\nexpect-message Clave mesonero incorrecta!\nanswer ok\n",
     false},
    {'1', "click mesonero(1)\n", true},
};

// Two rows share switch 1 and both open the order screen; the word button or typed, taken from the
// script's first command, keeps their texts apart.
void PrintTo(const WaiterPickerPasswordCase& c, std::ostream* os) {
    *os << "switch " << c.passwordSwitch << (std::string_view(c.script).starts_with("click") ? " button" : " typed")
        << (c.opened ? "" : " refused");
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one WaiterPickerTest already has.
class WaiterPickerPassword : public WaiterPickerTest, public ::testing::WithParamInterface<WaiterPickerPasswordCase> {};

TEST_P(WaiterPickerPassword, IsAskedWhenTheSwitchIsNotZero) {
    const WaiterPickerPasswordCase& c = GetParam();
    // Replaces the user set by the constructor, and has to come before the run that acts on the
    // switch.
    station.item(kRegUsrPar).set(seatstest::user({{Usuarios::waiterPassword, c.passwordSwitch}}));
    const auto run = picker(c.script);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(orderScreenOpened(run), c.opened) << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(WaiterPickerTest, WaiterPickerPassword, ::testing::ValuesIn(kWaiterPickerPasswordCases),
                         ostrel::testing::CaseNamer());

TEST_F(WaiterPickerTest, TheLookUpFillsTheCodeBoxAndEnterChooses) {
    // Row 4 of the look-up is 007, although its button is 3: the list counts the deactivated 001
    // too. Accepting there only fills the code box, and the waiter is chosen by the Enter that
    // follows.
    const auto run = picker("click btnConsultar\n"
                            "expect-form frmConsultaMesoneros\n"
                            "choose ListViewConsultaMesoneros 4\n"
                            "click btnAceptar\n"
                            "expect-form frmEscogerMesonero\n"
                            "expect-text txtMesonero 007\n"
                            "key Enter\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_TRUE(orderScreenOpened(run));
    EXPECT_EQ(station.item(kMesoneroLectura).view(), "007");
}

TEST_F(WaiterPickerTest, AUserBarredFromCodesChoosesByButtonOnly) {
    station.item(kRegUsrPar).set(seatstest::user({{Usuarios::noTypedCodes, '1'}}));
    // The typed 7 does not reach the box, so Enter meets an empty box and gets the same refusal as
    // an unknown code.
    const auto run = picker("expect-enabled btnConsultar no\n"
                            "type txtMesonero 7\n"
                            "expect-text txtMesonero \"\"\n"
                            "key Enter\n"
                            "expect-message Mesonero no existe o está desactivado!\n"
                            "answer ok\n"
                            "key Esc\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    // Had the 7 been taken, this would read 007.
    EXPECT_EQ(station.item(kMesoneroLectura).view(), "000");
}

}  // namespace
