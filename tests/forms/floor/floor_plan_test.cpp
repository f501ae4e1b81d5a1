// The floor plan driven headless: what one repaint shows for every state of a
// table, the area buttons with barred and restricted areas, the block-time
// alarm, the change label, the command buttons behind their rights, and
// leaving.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records/items/payment.h"
#include "records/items/table_context.h"
#include "tests/forms/floor/floor_station.h"

namespace {

using namespace floortest;
using records::Cajas;
using records::Empresas;
using records::Usuarios;
using ::testing::HasSubstr;
using ::testing::Not;

// The areas, the waiter and the customer shared by the tests below; each test loads its own tables
// and, where it needs them, changes the login, the company, the user or the desk.
class FloorPlanTest : public FloorStation {
protected:
    // C is the restricted area and D carries the status 'A', which keeps it off the floor plan, so
    // at most three area buttons show. No test here expects a button for D.
    FloorPlanTest() {
        station.load("AMBIENTES",
                     {area("A", "SALON"), area("B", "TERRAZA"), area("C", "PRIVADO", 1), area("D", "CERRADO", 0, 'A')});
        station.load("MESONEROS", {waiter("001", "JUAN PEREZ")});
        station.load("CLIENTES", {customer("V123", "ANA MARIA")});
    }
};

// One repaint with a table for each state, so that the states can't disturb one another and the
// numbering of the buttons is checked along with them.
TEST_F(FloorPlanTest, PaintsEveryStateOfATable) {
    loggedIn(company({{Empresas::waiterOnTableButtons, '1'}, {Empresas::tableTimeBlock, '1'}}), user(),
             desk({{Cajas::floorColours, '1'}}));
    // Buttons are numbered by the tables shown, not by code. 0004S1 gets none and marks 0004
    // instead, in magenta; 0008 has the status 'A' and gets none even with a document. So 0009
    // lands on mesa(8), and mesa(9) stays hidden.
    station.load("MESAS",
                 {table({.code = "0001", .name = "MESA 1"}), table({.code = "0002", .name = "MESA 2"}),
                  table({.code = "0003", .name = "MESA 3"}), table({.code = "0004", .name = "MESA 4"}),
                  table({.code = "0004S1", .name = "MESA 4"}), table({.code = "0005", .name = "MESA 5"}),
                  table({.code = "0006", .name = "MESA 6", .green = true}),
                  table({.code = "0007", .name = "MESA 7", .blockedUntil = "2026121518000000"}),
                  table({.code = "0008", .name = "MESA 8", .status = 'A'}), table({.code = "0009", .name = "POOL 9"}),
                  table({.code = "T01", .name = "TERRAZA 1", .area = "B"})});
    // Table 0009 has an order without a total: its order line still makes it yellow, but the
    // waiter's name stays off its caption. Table 0002 has a customer too, yet only the waiter
    // shows, as only that switch was turned on.
    station.load("PEDIDOS-T",
                 {order({.table = "0002", .totalCents = 2500, .customer = "V123"}),
                  order({.table = "0004S1", .totalCents = 900}),
                  order({.table = "0005", .totalCents = 4000, .preBillPrinted = true}), order({.table = "0009"})});
    station.load("PEDIDOS-R", {orderLine("0009", "14000000", "HORA ENTRADA 14:00")});
    station.load("FACTURAS-T",
                 {document("0100000007", "0003", "20261214"), document("0100000008", "0008", "20261214")});

    // SALON is yellow from the start because it holds occupied tables, and that wins over the
    // colour of the area being shown. TERRAZA has only the free T01: silver until it is clicked,
    // then cyan.
    const auto run = floor(R"(expect-form frmEscogerMesa
expect-caption mesa(1) MESA\n1
expect-color mesa(1) #C0C0C0
expect-caption mesa(2) MESA\n2\nJUAN
expect-color mesa(2) #FFFF00
expect-color mesa(3) #FF0000
expect-color mesa(4) #FF00FF
expect-enabled mesa(4) yes
expect-color mesa(5) #0000FF
expect-color mesa(6) #00FF00
expect-caption mesa(7) MESA\n7\n15/12/2026\n18:00
expect-color mesa(7) #FFFFFF
expect-caption mesa(8) POOL\n9
expect-color mesa(8) #FFFF00
expect-visible mesa(9) no
expect-caption Ambiente(1) SALON
expect-color Ambiente(1) #FFFF00
expect-caption Ambiente(2) TERRAZA
expect-color Ambiente(2) #C0C0C0
expect-caption Ambiente(3) PRIVADO
expect-visible Ambiente(4) no
expect-visible lblVuelto no
expect-visible lblVueltoTitulo no
click Ambiente(2)
expect-caption mesa(1) TERRAZA\n1
expect-visible mesa(2) no
expect-color Ambiente(1) #FFFF00
expect-color Ambiente(2) #00FFFF
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // Table 0007 is blocked until the day after the station's clock, so it is painted white
    // without the expiry notice.
    EXPECT_THAT(run.transcript, Not(HasSubstr("Tiempo Vencido")));
}

// B is barred to this user, and the buttons close up over the gap: PRIVADO moves from the third to
// the second.
TEST_F(FloorPlanTest, BarredAreasGetNoButtonAndRestrictedOnesAsk) {
    loggedIn(company(), user({{Usuarios::rightAreas, '0'}}, "B"), desk());
    station.load("MESAS",
                 {table({.code = "0001", .name = "MESA 1"}), table({.code = "P01", .name = "PRIVADO 1", .area = "C"})});

    // Esc in the supervisor's form leaves the area as it was; the code 9999 opens it. The repaint
    // by the timer must then keep PRIVADO on show and not ask again.
    const auto run = floor(R"(expect-caption Ambiente(1) SALON
expect-caption Ambiente(2) PRIVADO
expect-visible Ambiente(3) no
click Ambiente(2)
expect-form frmAutorizacion
key Esc
expect-form frmEscogerMesa
expect-caption mesa(1) MESA\n1
click Ambiente(2)
expect-form frmAutorizacion
type txtClave 9999
click btnAceptar
expect-form frmEscogerMesa
expect-caption mesa(1) PRIVADO\n1
tick Timer
expect-caption mesa(1) PRIVADO\n1
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
}

// The box refuses the code even though table 0001 belongs to the open SALON: what counts is the
// user's missing right, not the area of the table typed.
TEST_F(FloorPlanTest, RestrictedAreaLocksTheCodeBox) {
    loggedIn(company(), user({{Usuarios::rightAreas, '0'}}), desk());
    station.load("MESAS", {table({.code = "0001", .name = "MESA 1"})});
    const auto run = floor("type txtMesa 0001\nexpect-text txtMesa \"\"\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
}

// The block ended one hundredth before the station's noon, the narrowest case of an expired one.
// The notice doesn't lift it: the button stays white, and the next tick tells it again.
TEST_F(FloorPlanTest, ExpiredBlockIsAnnouncedAtEveryRepaint) {
    loggedIn(company({{Empresas::tableTimeBlock, '1'}}), user(), desk());
    station.load("MESAS", {table({.code = "0007", .name = "MESA 7 POR HORAS", .blockedUntil = "2026121411595999"})});

    const auto run = floor(R"(expect-message Tiempo Vencido de: MESA 7 POR HORAS
answer ok
expect-color mesa(1) #FFFFFF
tick Timer
expect-message Tiempo Vencido de: MESA 7 POR HORAS
answer ok
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // Eight digits and two blanks, the ten-character form the block check is given; it also proves
    // that the notice was measured against exactly noon.
    EXPECT_EQ(item(records::items::kTiempoSistema), "12000000  ");
}

// The table left over takes the first button: hiding 0001 leaves no gap, so MESA 2 is found at
// mesa(1).
TEST_F(FloorPlanTest, OwnTableSwitchShowsOnlyTheOwnTable) {
    loggedIn(company(), user({{Usuarios::ownTableSwitch, '1'}}), desk());
    station.item(records::items::kRegUsrPar).write(Usuarios::ownTable.offset, "0002                ");
    station.load("MESAS", {table({.code = "0001", .name = "MESA 1"}), table({.code = "0002", .name = "MESA 2"})});
    // The doubled backslash hands the script a written \n for the caption's break, while the
    // single one ends the script's line.
    const auto run = floor("expect-caption mesa(1) MESA\\n2\nexpect-visible mesa(2) no\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
}

// The change label must be hidden before the payment and filled on the return from it, within the
// same run of the floor plan.
TEST_F(FloorPlanTest, ChangeOfTheLastPaymentShowsAfterPayment) {
    station.load("MESAS", {table({.code = "0003", .name = "MESA 3"})});
    station.load("FACTURAS-T", {document("0100000007", "0003", "20261214")});
    standIn("frmCancelacion", [](platform::forms::Form& self) {
        itemsOf(self).bind(records::items::kMontoVueltoLec).set("0000000001050");
    });
    const auto run = floor(R"(expect-visible lblVuelto no
click mesa(1)
expect-visible lblVuelto yes
expect-text lblVuelto 10,50
expect-visible lblVueltoTitulo yes
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
}

// The drawer is opened by printing a file to the desk's port, so the tests look for the command in
// the transcript.
TEST_F(FloorPlanTest, DrawerOpensOnlyAtADeskWithADrawer) {
    station.load("MESAS", {});
    auto run = floor("click btnAbrirGaveta\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_THAT(run.transcript, HasSubstr("command start \"PRINT /D:LPT1 ABRECAJA.TXT\""));

    loggedIn(company(), user(), desk({{Cajas::cashDrawer, '0'}}));
    run = floor("click btnAbrirGaveta\n");
    EXPECT_THAT(run.transcript, Not(HasSubstr("PRINT")));

    // A port that would change what the line does runs nothing.
    loggedIn(company(), user(), desk({}, "LP&1"));
    run = floor("click btnAbrirGaveta\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_THAT(run.transcript, Not(HasSubstr("command")));

    // Without the right a supervisor is asked first, even at a desk without a drawer.
    loggedIn(company(), user({{Usuarios::rightOpenDrawer, '0'}}), desk({{Cajas::cashDrawer, '0'}}));
    // The supervisor's code is accepted and still nothing is printed: the right is asked for
    // before the desk's drawer is looked at, and granting it doesn't replace the drawer.
    run = floor("click btnAbrirGaveta\nexpect-form frmAutorizacion\ntype txtClave 9999\nclick btnAceptar\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_THAT(run.transcript, Not(HasSubstr("command")));
}

// Three buttons open their forms at once; the fourth lacks its right, and Esc in the supervisor's
// form must leave its form unopened.
TEST_F(FloorPlanTest, ButtonsOpenTheirFormsBehindTheirRights) {
    // The price check is switched on for the company, as the script starts with a click on
    // btnPrecios.
    loggedIn(company({{Empresas::priceCheck, '1'}}), user({{Usuarios::rightInformation, '0'}}), desk());
    station.load("MESAS", {});
    const auto run = floor(R"(click btnPrecios
click btnOpciones
click btnReabrirMesa
click btnInformacion
expect-form frmAutorizacion
key Esc
expect-form frmEscogerMesa
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_THAT(run.transcript, HasSubstr("open FRMCONSULTAPRECIOS"));
    EXPECT_THAT(run.transcript, HasSubstr("open FRMOPCIONESADICIONALES"));
    EXPECT_THAT(run.transcript, HasSubstr("open FRMREABRIRMESA"));
    EXPECT_THAT(run.transcript, Not(HasSubstr("open FRMINFORMACION")));
    // The options form can tell from this item that it was called from the floor plan; the text
    // fills 20 characters.
    EXPECT_EQ(item(records::items::kOrigenOpciones), "DESDE MESAS         ");
}

// These user switches work the other way round from the rights: '1' takes something away, while a
// right does so with '0'. With typed codes barred the box stays empty.
TEST_F(FloorPlanTest, OpeningDisablesWhatTheUserMayNotUse) {
    loggedIn(company(), user({{Usuarios::noOptions, '1'}, {Usuarios::noReopening, '1'}, {Usuarios::noTypedCodes, '1'}}),
             desk());
    station.load("MESAS", {});
    const auto run = floor(R"(expect-enabled btnOpciones no
expect-enabled btnReabrirMesa no
expect-enabled btnConsultar no
expect-enabled btnPrecios no
type txtMesa 12
expect-text txtMesa ""
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
}

TEST_F(FloorPlanTest, TimerRunsOnlyWhileTheCodeBoxHasTheFocus) {
    // The last argument of company is the repaint period in seconds, set to 0 here to reach the
    // fallback.
    loggedIn(company({{Empresas::priceCheck, '1'}}, 0), user(), desk());
    station.load("MESAS", {});
    bool runningUnderDialog = true;
    int interval = 0;
    // The timer is read from inside the dialog, the one moment when the floor plan is open but its
    // code box has lost the focus.
    standIn("frmConsultaPrecios", [&](platform::forms::Form& self) {
        runningUnderDialog = floorUnder(self).control("Timer").timerEnabled();
        interval = floorUnder(self).control("Timer").timerInterval();
    });
    const auto run = floor("tick Timer\nclick btnPrecios\ntick Timer\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_FALSE(runningUnderDialog);
    EXPECT_EQ(interval, 60000);  // a period of 0 falls back to a minute
}

// The two ways out: the question for a user with the right, the supervisor's form for one without
// it.
TEST_F(FloorPlanTest, LeavingAsksOrNeedsASupervisor) {
    station.load("MESAS", {});
    // No keeps the floor plan; Esc in the code box asks again.
    auto run = floor("key Esc\nexpect-message Desea Salir del Sistema?\nanswer no\nexpect-form frmEscogerMesa\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;

    // Without the right, a supervisor's leave closes it without the question.
    loggedIn(company(), user({{Usuarios::rightLeaveOrder, '0'}}), desk());
    // This script closes the floor plan itself, and it is the one call here that passes false.
    run = floor("click btnSalir\nexpect-form frmAutorizacion\ntype txtClave 9999\nclick btnAceptar\n", false);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_THAT(run.transcript, Not(HasSubstr("Desea Salir")));
    EXPECT_THAT(run.transcript, HasSubstr("close FRMESCOGERMESA"));
}

}  // namespace
