// frmAutorizacionMesonero driven headless as the start form: the waiter read
// when the form opens decides, a waiter without a password passes at once,
// and only "SI" is ever written.
#include <gtest/gtest.h>

#include <ostream>

#include "records/items/authorization.h"
#include "records/items/table_context.h"
#include "tests/forms/authorization/user_records.h"
#include "tests/support/case_name.h"
#include "tests/support/station_fixture.h"

namespace {

using authtest::waiter;
using ostrel::testing::StationFixture;
using namespace records::items;

class FrmAutorizacionMesoneroTest : public ::testing::Test {
protected:
    // The four waiters cross having a password or none with being active or deactivated ('A'), so
    // the tests can tell which of the two decides. The demo data is turned off and these records
    // are the ones in use.
    FrmAutorizacionMesoneroTest() : station({.demo = false}) {
        station.load("MESONEROS", {
                                      waiter("001", "JOSE", "4321"),
                                      waiter("002", "LUISA", ""),
                                      waiter("003", "CARLOS", "", 'A'),
                                      waiter("004", "ROSA", "9999", 'A'),
                                  });
    }

    // The answer is set back to NO before each run, as the asking form would leave it. A SI
    // afterwards can therefore come only from the dialog.
    ostrel::testing::StationRun ask(std::string_view waiterCode, std::string_view script) {
        station.item(kMesoneroLectura).set(waiterCode);
        station.item(kAutorizacionMesonero).set(kNo);
        return station.run(script, "frmAutorizacionMesonero");
    }
    std::string answer() { return station.item(kAutorizacionMesonero).text(); }

    StationFixture station;
};

TEST_F(FrmAutorizacionMesoneroTest, AWaiterWithoutPasswordPassesAsTheFormOpens) {
    // The script is empty: nothing is typed or clicked, so the form has to answer and close by
    // itself.
    const auto run = ask("002", "");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(run.transcript, "open FRMAUTORIZACIONMESONERO\nclose FRMAUTORIZACIONMESONERO\n");
    EXPECT_EQ(answer(), "SI");
}

TEST_F(FrmAutorizacionMesoneroTest, HisOwnPasswordOnTheKeypadPasses) {
    // The four clicks put 4321 together digit by digit, and the button then compares it as a
    // whole.
    const auto run = ask("001", "click btnAcceso(4)\nclick btnAcceso(3)\nclick btnAcceso(2)\nclick btnAcceso(1)\n"
                                "click btnAceptar\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(answer(), "SI");
    // The password must not show up in the transcript, even when the keypad was used.
    EXPECT_EQ(run.transcript.find("4321"), std::string::npos);
}

struct Refusal {
    const char* what;
    const char* waiterCode;
    const char* typing;
    const char* message;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.what; }

// 43210 begins with the right password and still fails. 003 has no password, like 002, but is
// deactivated and must not pass as the form opens. 004 types the right password and hears that the
// waiter does not exist, so the status is looked at before the password. The first row answers
// with Enter, the others with the button.
const Refusal kRefusals[] = {
    {"wrong password", "001", "type txtClave 1234\nkey Enter\n", "Clave mesonero incorrecta!"},
    {"password and more", "001", "type txtClave 43210\nclick btnAceptar\n", "Clave mesonero incorrecta!"},
    {"nothing typed", "001", "click btnAceptar\n", "Clave mesonero incorrecta!"},
    {"no such waiter", "009", "type txtClave 4321\nclick btnAceptar\n", "Mesonero no existe!"},
    {"deactivated, no password", "003", "click btnAceptar\n", "Mesonero no existe!"},
    {"deactivated, right password", "004", "type txtClave 9999\nclick btnAceptar\n", "Mesonero no existe!"},
};

class WaiterRefusals : public FrmAutorizacionMesoneroTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(WaiterRefusals, LeaveTheAskersNo) {
    const Refusal& c = GetParam();
    // expect-form comes first to prove that the form is still open, so none of these waiters was
    // let through on opening.
    const auto run = ask(c.waiterCode, std::string("expect-form frmAutorizacionMesonero\n") + c.typing +
                                           "expect-message " + c.message + "\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(answer(), "NO");
}

INSTANTIATE_TEST_SUITE_P(FrmAutorizacionMesonero, WaiterRefusals, ::testing::ValuesIn(kRefusals),
                         ostrel::testing::CaseNamer());

// The parameter is the script line that leaves the form.
class WaiterLeaving : public FrmAutorizacionMesoneroTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WaiterLeaving, WritesNothing) {
    // The right password is already in the box when the form is left. An answer written while
    // typing, or on closing, would show here as SI.
    const auto run = ask("001", std::string("type txtClave 4321\n") + GetParam());
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(answer(), "NO");
}

INSTANTIATE_TEST_SUITE_P(FrmAutorizacionMesonero, WaiterLeaving,
                         ::testing::Values("click btnSalir\n", "key Esc\n", "close-window\n"),
                         ostrel::testing::CaseNamer());

}  // namespace
