// Opening a table from the floor plan: the lock record, the refusals in their
// order, the unblock question, a table with an unpaid document to payment,
// the waiter from the desk, the picker or the order (with its password), the
// seat picker on a split table, and a table record another station holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/indexed_file.h"
#include "records/items/authorization.h"
#include "records/items/table_context.h"
#include "tests/forms/floor/floor_station.h"

namespace {

using namespace floortest;
using records::Empresas;
using records::Mesas;
using records::Usuarios;
using ::testing::HasSubstr;
using ::testing::Not;
namespace it = records::items;

// Each test starts from these freshly loaded tables, but the floor runs within one test share the
// same station, so files and items left by one run are what the next one meets. Some tests rely on
// that: the unblocked table of one run is opened by the following one.
class TableOpeningTest : public FloorStation {
protected:
    TableOpeningTest() {
        // No area needs the right here: such an area keeps the code box from typing.
        station.load("AMBIENTES", {area("A", "SALON"), area("B", "BARRA")});
        // Waiter 005 is the one a free table gets from the desk, while 001 appears only on orders.
        // The two codes therefore tell where a table's waiter came from. The 777 is the password
        // typed in the occupied-table test.
        station.load("MESONEROS", {waiter("001", "JUAN PEREZ", "777"), waiter("005", "CAJA")});
        // Each record serves one case: 0002 asks for a waiter, 0004 and 0004S1 are a split table,
        // 0005 is refused through its status, 0006 carries a block, NB has a blank area. P01 lies
        // in area C, which has no area record until the last test loads one.
        station.load(
            "MESAS",
            {table({.code = "0001", .name = "MESA 1"}), table({.code = "0002", .name = "MESA 2", .waiterChoice = 1}),
             table({.code = "0003", .name = "MESA 3"}), table({.code = "0004", .name = "MESA 4"}),
             table({.code = "0004S1", .name = "MESA 4"}), table({.code = "0005", .name = "MESA 5", .status = 'A'}),
             table({.code = "0006", .name = "MESA 6", .blockedUntil = "2026121518000000"}),
             table({.code = "B01", .name = "BARRA 1", .area = "B"}),
             table({.code = "NB", .name = "SIN AMBIENTE", .area = " "}),
             table({.code = "P01", .name = "PRIVADO 1", .area = "C"})});
        // B01's order is given no total, unlike the other two, so only the order itself can make
        // that table occupied.
        station.load("PEDIDOS-T", {order({.table = "0003", .waiter = "001", .totalCents = 1500}),
                                   order({.table = "0004S1", .waiter = "001", .totalCents = 900}),
                                   order({.table = "B01", .waiter = "001"})});
        // This entry-time line goes with the time-charged case, where the table must count as
        // occupied without any amount.
        station.load("PEDIDOS-R", {orderLine("B01", "14000000", "HORA ENTRADA 14:00")});
    }
};

// A missing table and one that exists with status A get the same message, so the two cases can't
// be told apart from the box.
TEST_F(TableOpeningTest, UnknownCodeLeavesALockRecordAndIsRefused) {
    const auto run = floor(R"(type txtMesa 9999
key Enter
expect-message Mesa no existe o está desactivada!
answer ok
expect-text txtMesa ""
type txtMesa 0005
key Enter
expect-message Mesa no existe o está desactivada!
answer ok
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // The refusal doesn't take the lock record back: it stays even for a code that has no table.
    EXPECT_TRUE(station.find("BLOQUEO", "9999"));
    // The item keeps the last code typed, though it was refused, filled with blanks to 20
    // characters.
    EXPECT_EQ(item(it::kMesaLectura), "0005                ");
}

TEST_F(TableOpeningTest, FreeTableTakesTheDeskWaiterOrThePicker) {
    auto run = floor("click mesa(1)\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_THAT(run.transcript, HasSubstr("open FRMPEDIDOS"));
    // Table 0001 has no order and no waiter choice, so the waiter is the desk's.
    EXPECT_EQ(item(it::kMesoneroLectura), "005");
    EXPECT_EQ(item(it::kOrigenOpciones), "DESDE MESAS         ");
    EXPECT_EQ(item(it::kReg08Par).substr(Mesas::tableName.offset, 6), "MESA 1");
    EXPECT_TRUE(station.find("BLOQUEO", "0001"));

    // Table 0002 differs from 0001 by its waiterChoice of 1, which puts the picker ahead of the
    // order. The run ends at the picker with no waiter chosen, so the order must not open.
    run = floor("click mesa(2)\n");
    EXPECT_THAT(run.transcript, HasSubstr("open FRMESCOGERMESONERO"));
    EXPECT_THAT(run.transcript, Not(HasSubstr("open FRMPEDIDOS")));
}

TEST_F(TableOpeningTest, OccupiedTableKeepsItsWaiterAndAsksHisPassword) {
    // Clearing the waiter first makes sure that the 001 found afterwards was set by this opening
    // and is not a leftover.
    station.item(it::kMesoneroLectura).set("000");
    auto run = floor("type txtMesa 0003\nkey Enter\n");
    EXPECT_THAT(run.transcript, HasSubstr("open FRMPEDIDOS"));
    EXPECT_EQ(item(it::kMesoneroLectura), "001");

    // From here the user's rights demand the waiter's own password. It is checked against the
    // order's waiter, 001: 123 is refused and returns to the floor, 777 goes through.
    loggedIn(company(), user({{Usuarios::waiterPassword, '1'}}), desk());
    run = floor(R"(type txtMesa 0003
key Enter
expect-form frmAutorizacionMesonero
type txtClave 123
key Enter
expect-message Clave mesonero incorrecta!
answer ok
expect-form frmEscogerMesa
type txtMesa 0003
key Enter
expect-form frmAutorizacionMesonero
type txtClave 777
key Enter
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // One opening in the whole transcript, although the table was chosen twice: the wrong password
    // opened nothing.
    const auto opened = run.transcript.find("open FRMPEDIDOS");
    ASSERT_NE(opened, std::string::npos);
    EXPECT_EQ(run.transcript.find("open FRMPEDIDOS", opened + 1), std::string::npos);  // only after the password
}

TEST_F(TableOpeningTest, TimeChargedTableWithZeroTotalIsOccupied) {
    // Buttons are numbered within the area shown, so after the second area is chosen mesa(1) is
    // B01 and not 0001.
    const auto run = floor("click Ambiente(2)\nclick mesa(1)\n");
    EXPECT_THAT(run.transcript, HasSubstr("open FRMPEDIDOS"));
    EXPECT_EQ(item(it::kMesoneroLectura), "001");  // the order's, not the desk's
    EXPECT_EQ(item(it::kMesaPool), "SI");
}

// The user is barred from area B alone, leaving the other slots of the list blank. Table NB has a
// blank area, and a plain comparison would match it with those empty slots and refuse it.
TEST_F(TableOpeningTest, BarredAreaIsRefusedButBlankSlotsBarNothing) {
    loggedIn(company(), user({}, "B"), desk());
    const auto run = floor(R"(type txtMesa B01
key Enter
expect-message Mesa está en un ambienre restringido!
answer ok
type txtMesa NB
key Enter
expect-form frmEscogerMesa
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // The script's last expectation holds after a refusal too, since the floor would still be
    // showing; this line is what proves that NB opened.
    EXPECT_THAT(run.transcript, HasSubstr("open FRMPEDIDOS"));
    EXPECT_EQ(item(it::kMesaLectura), "NB                  ");
}

// Answering no keeps the block, so the second choice asks again. Answering yes clears the flag in
// the record and recolors the button but stops there: the table has to be chosen once more to
// open.
TEST_F(TableOpeningTest, BlockedTableAsksToUnblockAndOpensOnlyNextTime) {
    loggedIn(company({{Empresas::tableTimeBlock, '1'}}), user(), desk());
    const auto run = floor(R"(type txtMesa 0006
key Enter
expect-message Desea Desbloquear?
answer no
type txtMesa 0006
key Enter
expect-message Desea Desbloquear?
answer yes
expect-color mesa(6) #C0C0C0
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_THAT(run.transcript, Not(HasSubstr("open FRMPEDIDOS")));
    const auto record = station.find("MESAS", "0006");
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)[Mesas::blockFlag.offset], '0');

    // This run works on the record the previous one unblocked, so no question comes up although
    // the company still uses time blocks.
    const auto again = floor("type txtMesa 0006\nkey Enter\n");
    EXPECT_THAT(again.transcript, HasSubstr("open FRMPEDIDOS"));
}

// Same blocked record as in the test before, but the company's tableTimeBlock is not set, so the
// flag has no effect.
TEST_F(TableOpeningTest, BlockFlagIsIgnoredWithoutTableBlocks) {
    const auto run = floor("type txtMesa 0006\nkey Enter\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_THAT(run.transcript, HasSubstr("open FRMPEDIDOS"));
}

TEST_F(TableOpeningTest, UnpaidDocumentGoesToPaymentFromItsOwnDesk) {
    // Table 0001 gets three candidates, and only 0100000009 may be taken: 0100000007 is dated a
    // day earlier and 0100000010 has status C. Table 0002's document starts with 02 instead of 01,
    // which makes it another desk's.
    station.load("FACTURAS-T",
                 {document("0100000007", "0001", "20261213"), document("0100000009", "0001", "20261214"),
                  document("0100000010", "0001", "20261214", 'C'), document("0200000003", "0002", "20261214")});
    auto run = floor("click mesa(1)\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_THAT(run.transcript, HasSubstr("open FRMCANCELACION"));
    EXPECT_THAT(run.transcript, Not(HasSubstr("open FRMPEDIDOS")));
    EXPECT_EQ(item(it::kDocumentoACancelar), "0100000009");
    EXPECT_EQ(item(it::kOrigenCancelacion), "ESCOGER MESA        ");

    run = floor(R"(click mesa(2)
expect-message Documento debe ser cancelado por la caja que lo emitió!
answer ok
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;

    // The settle bar comes before the desk check.
    loggedIn(company(), user({{Usuarios::settleTablesBar, '1'}}), desk());
    // Table 0002's document would fail the desk check as well, so the message shown tells which of
    // the two checks ran first.
    run = floor(R"(type txtMesa 0002
key Enter
expect-message Usuario no tiene autorización para cancelar mesas!
answer ok
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;

    // Without the settling right a supervisor is asked; a refusal opens nothing.
    loggedIn(company(), user({{Usuarios::rightSettleDocuments, '0'}}), desk());
    run = floor("click mesa(1)\nexpect-form frmAutorizacion\nkey Esc\n");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_THAT(run.transcript, Not(HasSubstr("open FRMCANCELACION")));
}

TEST_F(TableOpeningTest, SplitTableGoesThroughTheSeatPickerOnAClickOnly) {
    // Seat 1 of table 0004 is the record 0004S1, and that longer code becomes the table read from
    // then on.
    auto run = floor(R"(expect-color mesa(4) #FF00FF
click mesa(4)
expect-form frmEscogerSilla
click btnSilla(1)
expect-form frmEscogerMesa
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(item(it::kMesaLectura), "0004S1              ");
    EXPECT_THAT(run.transcript, HasSubstr("open FRMPEDIDOS"));

    // A typed code is taken literally: 0004 means the table itself, even though it is split, and
    // the picker is skipped.
    run = floor("type txtMesa 0004\nkey Enter\n");
    EXPECT_THAT(run.transcript, Not(HasSubstr("FRMESCOGERSILLA")));
    EXPECT_EQ(item(it::kMesaLectura), "0004                ");
}

TEST_F(TableOpeningTest, ATableRecordHeldByAnotherStationIsReportedAsHeld) {
    // A copy of the station's context under another name, so that the lock below belongs to a
    // different station while both work on the same data.
    platform::data::DataContext other = station.data();
    other.station = "OTRA";
    platform::data::IndexedFile tables(other, "MESAS");
    ASSERT_TRUE(tables.open(platform::data::OpenMode::Update).ok());
    records::RecordRef<Mesas> area(tables.area());
    area.setKey(0, "0001");
    // The record stays locked as long as this file is open, so it must outlive the floor run
    // below; closing it earlier would let the table open.
    ASSERT_TRUE(tables.read(0, platform::data::LockMode::With).ok());

    const auto run = floor(R"(click mesa(1)
expect-message Mesa bloqueada por otra estación!
answer ok
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_THAT(run.transcript, Not(HasSubstr("open FRMPEDIDOS")));
}

// A supervisor's code opens the restricted area for one table only. Once that table has been
// chosen, the floor goes back to the first area, and mesa(1) changes from PRIVADO 1 to MESA 1
// without another click on an area.
TEST_F(TableOpeningTest, RestrictedAreaFallsBackToTheFirstAfterAnyTable) {
    station.load("AMBIENTES", {area("A", "SALON"), area("B", "BARRA"), area("C", "PRIVADO", 1)});
    loggedIn(company(), user({{Usuarios::rightAreas, '0'}}), desk());
    const auto run = floor(R"(click Ambiente(3)
expect-form frmAutorizacion
type txtClave 9999
click btnAceptar
expect-caption mesa(1) PRIVADO\n1
click mesa(1)
expect-caption mesa(1) MESA\n1
)");
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // The working area is stored as well as shown, so the return to area 1 outlasts the form.
    EXPECT_EQ(station.item(it::kAmbienteTrabajo).int32(), 1);
}

}  // namespace
