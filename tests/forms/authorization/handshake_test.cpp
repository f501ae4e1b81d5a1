// The handshake from an asking form's side: a small test form asks through
// forms/common/authorization.h and tells what it got, over the real dialogs.
// The user's own digit decides whether the dialog opens at all, and only "SI"
// lets the action go on, also right after an earlier request was granted.
#include <gtest/gtest.h>

#include "app/station_main.h"
#include "forms/common/authorization.h"
#include "platform/forms/catalog.h"
#include "platform/forms/program.h"
#include "records/items/authorization.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "tests/forms/authorization/user_records.h"
#include "tests/support/station_fixture.h"

namespace {

using authtest::user;
using authtest::waiter;
using ostrel::testing::StationFixture;
using platform::forms::Ev;
using records::Usuarios;
using namespace records::items;

// Drives the authorization calls from a form of its own, because their only result is a bool that
// a transcript cannot show. Each button of frmPregunta makes one call and turns the answer into a
// message, ADELANTE or DETENIDO. The fixture adds that form to the system catalog and programs,
// loads one supervisor and two waiters, and each test then sets the logged-in user or the waiter
// read before it runs a script. A dialog that opens unexpectedly, or fails to open, breaks the
// script's next expectation and so the exit status.
const char* kAsker = R"({
  "form": "frmPregunta", "caption": "Pregunta", "width": 300, "height": 200,
  "controls": [
    {"name": "btnContar", "kind": "commandButton", "id": "0x07000002", "caption": "Contar"},
    {"name": "btnPrecios", "kind": "commandButton", "id": "0x07000003", "caption": "Precios"},
    {"name": "btnMesonero", "kind": "commandButton", "id": "0x07000004", "caption": "Mesonero"},
    {"name": "btnAnular", "kind": "commandButton", "id": "0x07000005", "caption": "Anular"},
    {"name": "btnSalir", "kind": "commandButton", "id": "0x07000006", "caption": "Salir"}
  ]
})";

class FrmPregunta : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const platform::forms::EventTable<FrmPregunta> events;
    void btnContar_Click() { tell(forms::common::authorize(form(), "CONTAR DINERO")); }
    void btnPrecios_Click() { tell(forms::common::authorize(form(), "MODIFICAR PRECIOS")); }
    void btnMesonero_Click() { tell(forms::common::askWaiterPassword(form())); }
    void btnAnular_Click() { tell(forms::common::askSupervisor(form(), "ANULAR DOCUMENTO")); }
    void btnSalir_Click() { closeForm(); }

private:
    // The message is the only trace of the bool, so each script must expect and answer it before
    // its next click.
    void tell(bool goesOn) { showMessage(goesOn ? "ADELANTE" : "DETENIDO", "QV", 0); }
};

const platform::forms::EventTable<FrmPregunta> FrmPregunta::events = {
    {"btnContar", Ev::Click, &FrmPregunta::btnContar_Click},
    {"btnPrecios", Ev::Click, &FrmPregunta::btnPrecios_Click},
    {"btnMesonero", Ev::Click, &FrmPregunta::btnMesonero_Click},
    {"btnAnular", Ev::Click, &FrmPregunta::btnAnular_Click},
    {"btnSalir", Ev::Click, &FrmPregunta::btnSalir_Click},
};

class HandshakeTest : public ::testing::Test {
protected:
    // Adds the test form to the fixture's own catalog and program registry, both filled from the
    // system's first, so the real authorization dialogs can still be opened by name from it.
    HandshakeTest()
        : station({.demo = false}),
          catalog(StationFixture::systemCatalog()),
          programs(StationFixture::systemPrograms()) {
        catalog.addJson(kAsker, "frmPregunta.json");
        programs.add<FrmPregunta>("FRMPREGUNTA");
        // The supervisor whose code 4711 the scripts type. His digits follow the same reading as a
        // user's own: '1' for counting money and voiding, but '0' for prices, where '0' is the
        // digit that lets a user through.
        station.load("USUARIOS", {
                                     user({.code = "4711",
                                           .name = "MARIA SUPERVISORA",
                                           .digits = {{Usuarios::rightCountMoney, '1'},
                                                      {Usuarios::rightModifyPrices, '0'},
                                                      {Usuarios::rightVoidDocument, '1'}}}),
                                 });
        // The two waiters differ in what matters to the waiter handshake: 001 has a password to
        // ask for, 002 has an empty one.
        station.load("MESONEROS", {waiter("001", "JOSE", "4321"), waiter("002", "LUISA", "")});
    }

    // The logged-in user, as the login leaves him in REG-USR-PAR.
    void loggedIn(const authtest::NewUser& u) { station.item(kRegUsrPar).set(user(u)); }
    // Appends the click that closes the form, so every script ends with frmPregunta gone. The
    // script passed in must end with a newline, or its last line would run into that click.
    ostrel::testing::StationRun asker(std::string_view script) {
        return station.run(std::string(script) + "click btnSalir\n",
                           app::StationModule{catalog, programs, "frmPregunta"});
    }

    StationFixture station;
    platform::forms::Catalog catalog;
    platform::forms::ProgramRegistry programs;
};

// The exact transcript line of a message from tell(): style 0, title QV, and answer=1 for the
// script's "answer ok".
std::string told(std::string_view what) {
    return "message style=0 title=\"QV\" text=\"" + std::string(what) + "\" answer=1\n";
}

TEST_F(HandshakeTest, AUserHoldingTheRightGoesOnWithoutTheDialog) {
    // 'A' rather than '1' shows that the money right is not tied to the digit '1'.
    loggedIn({.code = "1", .digits = {{Usuarios::rightCountMoney, 'A'}}});
    const auto run = asker("click btnContar\nexpect-message ADELANTE\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    // Comparing the whole transcript proves that no dialog came in between, since its opening
    // would add a line of its own.
    EXPECT_EQ(run.transcript, "open FRMPREGUNTA\n" + told("ADELANTE") + "close FRMPREGUNTA\n");
}

TEST_F(HandshakeTest, WithoutTheRightOnlyASupervisorsSiLetsTheActionGoOn) {
    // No digits are named, so the money right keeps the record's initial value and the request has
    // to go to a supervisor.
    loggedIn({.code = "1"});
    const auto run = asker(
        "click btnContar\nexpect-form frmAutorizacion\ntype txtClave 4711\nclick btnAceptar\n"
        "expect-message ADELANTE\nanswer ok\n"
        // The next request presets "NO" again: the earlier "SI" does not carry over.
        "click btnContar\nexpect-form frmAutorizacion\nclick btnSalir\nexpect-message DETENIDO\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    // The request type stays in the shared item padded to 60 characters: 13 for "CONTAR DINERO"
    // and 47 spaces.
    EXPECT_EQ(station.item(kTipoAutorizacion).text(), std::string("CONTAR DINERO") + std::string(47, ' '));
    // The second request was left through btnSalir, so the "NO" it started with is what remains.
    EXPECT_EQ(station.item(kAutorizacion).text(), "NO");
}

TEST_F(HandshakeTest, ModifiedPricesAskWhenTheOwnDigitReadsOne) {
    // The price digit works the other way round from the money digit: '0' goes on without asking,
    // '1' opens the dialog.
    loggedIn({.code = "1", .digits = {{Usuarios::rightModifyPrices, '0'}}});
    auto run = asker("click btnPrecios\nexpect-message ADELANTE\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;

    loggedIn({.code = "1", .digits = {{Usuarios::rightModifyPrices, '1'}}});
    // Confirms with the Enter key instead of btnAceptar, so both ways of accepting the code are
    // covered in this suite.
    run = asker("click btnPrecios\nexpect-form frmAutorizacion\ntype txtClave 4711\nkey Enter\n"
                "expect-message ADELANTE\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
}

TEST_F(HandshakeTest, VoidingAsksEvenAUserWhoHoldsTheRight) {
    // With this digit alone a check of the user's own right would pass; the script still expects
    // the dialog, because btnAnular goes straight to askSupervisor.
    loggedIn({.code = "1", .digits = {{Usuarios::rightVoidDocument, '1'}}});
    const auto run = asker("click btnAnular\nexpect-form frmAutorizacion\ntype txtClave 4711\nclick btnAceptar\n"
                           "expect-message ADELANTE\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
}

TEST_F(HandshakeTest, TheWaiterHandshakeGoesOnOnlyWithSi) {
    loggedIn({.code = "1"});
    // The handshake takes the waiter from this item, so it must be set before the run. Waiter 002
    // has no password and goes on without a dialog.
    station.item(kMesoneroLectura).set("002");
    auto run = asker("click btnMesonero\nexpect-message ADELANTE\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;

    // Same station and records, now with the waiter who has a password: the dialog opens, and
    // leaving it without typing anything stops the action.
    station.item(kMesoneroLectura).set("001");
    run = asker("click btnMesonero\nexpect-form frmAutorizacionMesonero\nclick btnSalir\n"
                "expect-message DETENIDO\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
}

}  // namespace
