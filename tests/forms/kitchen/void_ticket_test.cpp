// The void tickets of a removed line, through the runtime with REG-ANULACION
// set as the line-delete dialog leaves it: on both slots, on one, on none;
// the title bytes, the reason, the long amounts and the started command. A
// failed read at every read of a void ticket.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/text/fit.h"
#include "tests/forms/kitchen/kitchen_fixture.h"
#include "tests/support/case_name.h"

namespace {

using namespace kitchentest;

// A kitchen station prepared for void tickets. A test places the removed line with removed(), then
// calls both(), which runs the two void programs one after the other over the same files.
// Counters, edited records and items therefore carry over from one both() call to the next within
// a test.
struct VoidStation : KitchenStation {
    VoidStation() {
        setTemplates({"MESA: @005A04 AUTORIZA @012A12", "@021A30", "----"}, {"@104N06 @103A20 @105A15@108A18"},
                     {"@045A18 @030A05|"});
        deskSizes(3, 1, 1, 1);
        station.item(items::kUsuarioQueAutoriza).set("CARMEN ROJAS");
    }

    // The removed line: printed on `sent` slots, the reason at 272-391.
    void removed(const char* sent, std::string_view reason, const char* quantity = "1.500") {
        // The kitchen flag is 1 and the slots are printers 003 and 004. `sent` has one digit per
        // slot, so "1000" means only 003 printed the line.
        std::string line = orderLine({"12000001",
                                      "001",
                                      "HAMB01",
                                      "HAMBURGUESA CLASICA",
                                      quantity,
                                      {"003", "004"},
                                      1,
                                      0,
                                      sent,
                                      "12345678901.23"});
        // The reason is fitted to exactly the 120 bytes it replaces, so the fields after it keep
        // their offsets whatever its length.
        line.replace(272, 120, platform::text::fit(reason, 120));
        station.item(items::kRegAnulacion).set(line);
    }

    // `messages` counts the boxes to accept in each of the two runs, not in both together.
    StationRun both(int messages = 0) {
        std::string script = "clock 20261214 12000000\n";
        for (int i = 0; i < messages; ++i) script += "answer ok\n";
        // Clearing first leaves in the list only the commands of this call, which is what lets a
        // later test step expect none.
        station.commands().clear();
        auto first = station.run(script, "frmImprimirAnulacion");
        auto second = station.run(script, "frmImprimirAnulacion2");
        first.transcript += second.transcript;
        // The larger status is kept, so a test that expects 0 also fails when only the second
        // program ends with an error.
        first.exitStatus = std::max(first.exitStatus, second.exitStatus);
        return first;
    }
};

class VoidTicket : public ::testing::Test, public VoidStation {};

TEST_F(VoidTicket, EachPrintedSlotGetsItsTicketStartedWithoutWaiting) {
    removed("1100", "CLIENTE CAMBIO DE IDEA");
    const auto run = both();
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(output("COMANDAS/03-00000001.TXT"), golden("anulacion_03-00000001.TXT"));
    EXPECT_EQ(output("COMANDAS/04-00000001.TXT"), golden("anulacion2_04-00000001.TXT"));
    // The title is 13 characters between two 3-byte printer sequences, 19 bytes in all.
    EXPECT_EQ(output("COMANDAS/03-00000001.TXT").substr(0, 19), "\x1b!\x10* ANULACION *\x1b!\x01");
    EXPECT_EQ(commands(), (std::vector<std::string>{"PRINT /D:LPT3 COMANDAS\\03-00000001.TXT",
                                                    "PRINT /D:LPT4 COMANDAS\\04-00000001.TXT"}));
    for (const auto& c : station.commands().commands()) EXPECT_EQ(c.mode, platform::run::RunMode::Start);
    // The counter holds the next number to give: each printer gave 00000001 to its ticket and now
    // stands at 00000002.
    EXPECT_EQ(counter(3), "00000002");
    EXPECT_EQ(counter(4), "00000002");
    EXPECT_EQ(station.item(items::kTamanoComando).text(), "013");
}

// One line as the dialog leaves it, with the exact ticket files it must yield, in the order
// tickets() lists them.
struct VoidTicketSlotsCase {
    const char* sent;
    int kitchen;
    std::vector<std::string> files;
};

// GoogleTest finds this by its name and argument type, and shows the case as "sent 1100 not
// kitchen" rather than as raw bytes.
void PrintTo(const VoidTicketSlotsCase& c, std::ostream* os) {
    *os << "sent " << c.sent << (c.kitchen ? "" : " not kitchen");
}

// VoidTicket is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class VoidTicketSlots : public VoidTicket, public ::testing::WithParamInterface<VoidTicketSlotsCase> {};

TEST_P(VoidTicketSlots, OnlyPrintedSlotsOfAKitchenLineGetATicket) {
    const VoidTicketSlotsCase& c = GetParam();
    // This station is separate from the one the fixture inherits, so the line, the runs and the
    // ticket list must all go through `t`.
    VoidStation t;
    std::string line = orderLine(
        {"12000001", "001", "HAMB01", "HAMBURGUESA", "1.000", {"003", "004"}, c.kitchen, 0, c.sent});
    t.station.item(items::kRegAnulacion).set(line);
    ASSERT_EQ(t.both().exitStatus, 0);
    std::vector<std::string> files;
    for (const auto& p : t.tickets()) files.push_back(p.string());
    // The whole list is compared, so a ticket for a slot that did not print fails the case as
    // surely as a missing one.
    EXPECT_EQ(files, c.files);
}

INSTANTIATE_TEST_SUITE_P(VoidTicket, VoidTicketSlots,
                         ::testing::Values(VoidTicketSlotsCase{"1000", 1, {"03-00000001.TXT"}},
                                           VoidTicketSlotsCase{"0100", 1, {"04-00000001.TXT"}},
                                           VoidTicketSlotsCase{"0000", 1, {}}, VoidTicketSlotsCase{"1100", 0, {}}),
                         ostrel::testing::CaseNamer());

// The steps build on each other: the printer stays without its command and the orders stay emptied
// through to the last run.
TEST_F(VoidTicket, ABlankReasonAndTheRefusals) {
    removed("1000", "");
    ASSERT_EQ(both().exitStatus, 0);
    EXPECT_EQ(output("COMANDAS/03-00000001.TXT").find("CLIENTE"), std::string::npos);

    edit<records::Impresoras>("003", [](auto& r) { r.setText(records::Impresoras::commandBefore, ""); });
    const auto blank = both(1);
    EXPECT_NE(blank.transcript.find(message("Comandos de impresora inválidos!")), std::string::npos);
    EXPECT_TRUE(commands().empty());
    // The first ticket took 00000001 and the refused one 00000002, so a refused command does not
    // give its number back.
    EXPECT_EQ(counter(3), "00000003");  // the file was written with its number

    station.load("PEDIDOS-T", {});
    const auto noOrder = both(2);
    EXPECT_NE(noOrder.transcript.find(message("Pedido no existe!")), std::string::npos);

    station.item(items::kCajaLectura).set("77");
    const auto noDesk = both(2);
    // Each program puts its own form name in the title, so the two checks show that both of them
    // refuse, not one of them twice.
    EXPECT_NE(noDesk.transcript.find(message("Caja no existe!", 48, "QV - frmImprimirAnulacion")), std::string::npos);
    EXPECT_NE(noDesk.transcript.find(message("Caja no existe!", 48, "QV - frmImprimirAnulacion2")), std::string::npos);
}

// One of the void ticket's reads failing, at every read: the printer's
// number is drawn or not, the cashier was told of the read, and the next
// void ticket goes out under the next number.
TEST_F(VoidTicket, AFailedReadDrawsTheNumberOrNothingAndSaysSo) {
    removed("1000", "CLIENTE CAMBIO DE IDEA");
    failEveryRead({"frmImprimirAnulacion", {"CONSECUTIVOS"}, {"CONSECUTIVOS"}, [&](bool whole) {
        const auto next = open("frmImprimirAnulacion");
        EXPECT_EQ(next.exitStatus, 0) << next.transcript;
        // `whole` tells whether the failed run had drawn its number: if so 00000001 is spent and
        // this ticket takes 00000002, otherwise it takes 00000001 itself.
        const std::string number = whole ? "00000002" : "00000001";
        EXPECT_EQ(commands(), std::vector<std::string>{"PRINT /D:LPT3 COMANDAS\\03-" + number + ".TXT"});
    }});
}

}  // namespace
