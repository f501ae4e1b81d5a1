// The waiter change: its grid uses its own caption rule, an accepted waiter
// replaces the order's waiter in MESONERO-LECTURA, and every refusal (no such
// waiter, a deactivated one, a wrong password) falls back to the waiter in
// force before the choice.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "records/items/authorization.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "tests/forms/seats/seat_records.h"

namespace {

using namespace records::items;
using ostrel::testing::StationFixture;
using records::Usuarios;
using seatstest::waiter;

// One way through the change: the script, and the waiter in
// MESONERO-LECTURA afterwards.
struct WaiterChange {
    const char* name;
    // One command a line. A caption's line break is written \\n, so the script receives a
    // backslash and an n; a real line break there would end the command halfway.
    const char* script;
    // Three digits however the choice was made: a typed 5 is expected as 005.
    const char* waiterAfter;
};

// gtest finds this overload by the argument's type and shows the case by its name in its messages.
void PrintTo(const WaiterChange& c, std::ostream* os) { *os << c.name; }

class WaiterChangeTest : public ::testing::TestWithParam<WaiterChange> {
protected:
    WaiterChangeTest() : station({.demo = false}) {
        // 001 has status A and gets no button, so 002, 005 and 007 are mesonero(1), (2) and (3),
        // the numbers the scripts click. Only 005 has a password. The two blanks in LUIS  MORA
        // bring out this grid's caption rule: the name is expected as LUISMORA, while the single
        // blank of JUAN PEREZ becomes a line break.
        station.load("MESONEROS", {waiter("001", "PEDRO RUIZ", "", 'A'), waiter("002", "ANA", ""),
                                   waiter("005", "LUIS  MORA", "4321"), waiter("007", "JUAN PEREZ", "")});
        // With the switch at 0 the expected captions hold the name alone, without the code.
        station.item(kRegEmpPar).set(seatstest::company('0'));
        // With this switch at 1, choosing 005 leads to the password form, while 007, who has no
        // password, is accepted at once.
        station.item(kRegUsrPar).set(seatstest::user({{Usuarios::waiterPassword, '1'}}));
        // The order's waiter, as the order screen leaves it.
        station.item(kMesoneroLectura).set("002");
    }

    StationFixture station;
    seatstest::Module module;
};

TEST_P(WaiterChangeTest, LeavesTheChosenWaiterOrTheOneBefore) {
    const auto run = station.run(GetParam().script, module.from("frmCambiarMesonero"));
    // Needed beside the next check: three of the five cases expect 002, the value set by the
    // fixture, which would also be there if the script had stopped at its first line.
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(station.item(kMesoneroLectura).view(), GetParam().waiterAfter);
}

// In the refusal case 9 has no record and 1 is the deactivated 001, and both get the same message
// with the form still open. Button 2 is then 005, whose password 4321 does not match 9999, so 002
// is in force again.
INSTANTIATE_TEST_SUITE_P(Ways, WaiterChangeTest,
                         ::testing::Values(WaiterChange{"AWaiterWithoutPasswordIsAcceptedAtOnce",
                                                        "expect-caption mesonero(2) LUISMORA\n"
                                                        "expect-caption mesonero(3) JUAN\\nPEREZ\n"
                                                        "expect-visible mesonero(4) no\n"
                                                        "click mesonero(3)\n",
                                                        "007"},
                                           WaiterChange{"RefusedChoicesFallBackToTheOrdersWaiter",
                                                        "type txtMesonero 9\n"
                                                        "key Enter\n"
                                                        "expect-message Mesonero no existe o está desactivado!\n"
                                                        "answer ok\n"
                                                        "type txtMesonero 1\n"
                                                        "key Enter\n"
                                                        "expect-message Mesonero no existe o está desactivado!\n"
                                                        "answer ok\n"
                                                        "expect-form frmCambiarMesonero\n"
                                                        "click mesonero(2)\n"
                                                        "expect-form frmAutorizacionMesonero\n"
                                                        "type txtClave 9999\n"
                                                        "click btnAceptar\n"
                                                        "expect-message Clave mesonero incorrecta!\n"
                                                        "answer ok\n",
                                                        "002"},
                                           WaiterChange{"TheWaitersPasswordConfirmsTheChange",
                                                        "type txtMesonero 5\n"
                                                        "key Enter\n"
                                                        "expect-form frmAutorizacionMesonero\n"
                                                        "type txtClave 4321\n"
                                                        "click btnAceptar\n",
                                                        "005"},
                                           WaiterChange{"LeavingByExitChangesNothing", "click btnSalir\n", "002"},
                                           WaiterChange{"LeavingByEscChangesNothing", "key Esc\n", "002"}),
                         [](const ::testing::TestParamInfo<WaiterChange>& named) {
                             // gtest accepts only letters, digits and underscores in these names
                             // and wants no two alike, so a new case needs a one-word name of its
                             // own.
                             return std::string(named.param.name);
                         });

}  // namespace
