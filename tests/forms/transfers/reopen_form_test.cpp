// The reopen form driven headless over real data files with a frozen clock:
// its floor of pending tables, the refusals that change nothing, a reopen
// that rebuilds the order (price number kept, a taken time moved on, the
// header from the document), gives stock back (a movement already reversed
// left alone) and hands the credit note to the fiscal driver, a step of it
// refused (every write in turn, and each give-back refused for its record)
// stopping it whole, and a table or its document another station holds, in
// this process or in another.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "forms/common/tables/table_hold.h"
#include "platform/data/fault_seams.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/impresoras.h"
#include "records/inventarios.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/operaciones.h"
#include "records/productos.h"
#include "tests/forms/transfers/transfer_records.h"
#include "tests/support/armed_faults.h"
#include "tests/support/data_files.h"
#include "tests/support/give_back_refusals.h"
#include "tests/support/kill_points.h"
#include "tests/support/station_fixture.h"
#include "tests/support/two_stations.h"

namespace {

using namespace records::items;
using namespace transferstest;
using ostrel::testing::StationFixture;
using platform::text::fit;
using platform::values::Decimal;
using records::FacturasR;
using records::FacturasT;
using records::PedidosR;
using records::PedidosT;

// A line of document 01-00000001 on table 0003, always at a unit price of 10,00. The quantity is
// in thousandths and n serves as both the document's and the table's line number.
std::string documentLine(int n, std::string_view product, std::int64_t qty, std::string_view time, int priceNumber) {
    records::Record<FacturasR> r;
    r.mutableBytes()[0] = ' ';
    r.setCode(FacturasR::issuingDesk, "01");
    r.setCode(FacturasR::documentNumber, "00000001");
    r.move(FacturasR::lineNumber, Decimal{n, 0});
    r.setText(FacturasR::tableCode, "0003");
    r.move(FacturasR::tableLineNumber, Decimal{n, 0});
    r.setText(FacturasR::productCode, product);
    r.setText(FacturasR::description, std::string("PRODUCTO ") + std::string(product));
    r.move(FacturasR::quantity, Decimal{qty, 3});
    r.move(FacturasR::unitPrice, Decimal{1000, 2});
    // Thousandths times cents gives five decimals, cut back to two: 125 * 1000 is 1,25000, stored
    // as 1,25.
    r.move(FacturasR::lineAmount, platform::values::truncate(Decimal{qty * 1000, 5}, 2));
    r.setText(FacturasR::entryTime, time);
    r.setDigit(FacturasR::priceNumber, priceNumber);
    // Set here so that the reopen test can see the flag carried onto the order line.
    r.setDigit(FacturasR::sentFlag1, 1);
    return std::string(r.bytes());
}

// A product whose stock is given in hundredths, so 1000 is 10,00. An exempt product must keep its
// stock unchanged through a reopen.
std::string product(std::string_view code, std::int64_t stockCents, bool exempt = false) {
    records::Record<records::Productos> r;
    r.setText(records::Productos::productCode, code);
    r.move(records::Productos::stock, Decimal{stockCents, 2});
    r.setDigit(records::Productos::stockExempt, exempt ? 1 : 0);
    return std::string(r.bytes());
}

// A stock movement of item I1 in whole units, tied to the document by desk and number together. A
// blank status is still to be reversed; 'A' marks one already reversed.
std::string movement(int n, std::int64_t qty, char status) {
    using records::Operaciones;
    records::Record<Operaciones> r;
    r.mutableBytes()[0] = status;
    r.setText(Operaciones::documentId, "0100000001");
    r.move(Operaciones::movementNumber, Decimal{n, 0});
    r.setText(Operaciones::itemCode, "I1");
    r.move(Operaciones::quantity, Decimal{qty, 0});
    return std::string(r.bytes());
}

// Table 0003's unpaid document 0100000001 with its lines, stock and
// movements, on a desk whose printer is a Bixolon.
class ReopenStation : public StationFixture {
public:
    ReopenStation() : StationFixture({.demo = false}) {
        load("AMBIENTES", {area("A", "SALON")});
        load("MESAS", {table("0001"), table("0002"), table("0003")});
        // The waiter, customer, figures and order number set here are what the rebuilt order's
        // header is later compared with.
        records::Record<FacturasT> doc(unpaidDocument("0100000001", "0003"));
        doc.setCode(FacturasT::waiterCode, "003");
        doc.setText(FacturasT::customerCode, "V12345678");
        doc.move(FacturasT::subtotal, Decimal{2125, 2});
        doc.move(FacturasT::total, Decimal{2465, 2});
        doc.setCode(FacturasT::orderNumber, "00000005");
        // The image is taken before the record is loaded, so a refused reopen can be checked byte
        // for byte against it.
        documentImage = doc.bytes();
        // The second document makes table 0002 pending as well, while 0001 has none and so must
        // stay hidden on the form.
        load("FACTURAS-T", {documentImage, unpaidDocument("0100000002", "0002")});
        // The first two lines share an entry time. Order lines are keyed by table and time, so one
        // of them has to move on when the order is rebuilt. The first also has price number 2, to
        // show that the number is kept.
        load("FACTURAS-R", {documentLine(1, "P1", 125, "11000000", 2), documentLine(2, "P2", 1000, "11000000", 1),
                            documentLine(3, "P3", 500, "11000100", 1)});
        // P1 gains a fraction that must be cut, P2 is exempt, and P3 starts at -0,50 so that
        // giving back 0,500 lands exactly on zero.
        load("PRODUCTOS", {product("P1", 1000), product("P2", 500, true), product("P3", -50)});
        records::Record<records::Inventarios> stockItem;
        stockItem.setText(records::Inventarios::itemCode, "I1");
        stockItem.move(records::Inventarios::itemStock, Decimal{10, 0});
        load("INVENTARIOS", {std::string(stockItem.bytes())});
        // Only the first movement is open: item I1 must go from 10 to 12. Reversing the second one
        // again would make it 15.
        load("OPERACIONES", {movement(1, 2, ' '), movement(2, 3, 'A')});
        load("PEDIDOS-T", {});
        load("PEDIDOS-R", {});
        // The desk's record names this printer by its code 001, and the model text is what leads
        // to the Bixolon form.
        records::Record<records::Impresoras> printer;
        printer.setCode(records::Impresoras::printerCode, "001");
        printer.setText(records::Impresoras::model, "BIXOLON 350");
        load("IMPRESORAS", {std::string(printer.bytes())});
        item(kRegUsrPar).set(user('1'));
        // The starting desk prints the credit note and skips the printer status check; tests call
        // desk again for other settings.
        desk(0, 0);
        // Stock control and inventory posting are on for the company here, and posting for the
        // desk in desk(), so the reopens in these tests have stock and movements to give back.
        records::Record<records::Empresas> company;
        company.setDigit(records::Empresas::stockControl, 1);
        company.setDigit(records::Empresas::inventoryPostingA, 1);
        item(kRegEmpPar).set(company.bytes());
    }

    // Replaces the whole desk record in the shared item, so a call sets both switches anew and
    // must come before the run it is meant for.
    void desk(int noCreditNote, int statusCheck) {
        records::Record<records::Cajas> r;
        r.setCode(records::Cajas::deskCode, "01");
        r.setCode(records::Cajas::documentPrinter, "001");
        r.setDigit(records::Cajas::inventoryPostingC, 1);
        r.setDigit(records::Cajas::noCreditNoteOnReopening, noCreditNote);
        r.setDigit(records::Cajas::fiscalStatusCheck, statusCheck);
        item(kReg07Par).set(r.bytes());
    }

    // The product must be on file, since the found record is used directly. Its code is padded to
    // the 20 characters of the key.
    Decimal productStock(std::string_view code) {
        return records::Record<records::Productos>(*find("PRODUCTOS", fit(code, 20))).number(records::Productos::stock);
    }

    std::string documentImage;
};

// Forwards to the station so that the tests read plainly. The image reference is declared after
// the station because members are built in that order and it binds to the station's own string.
class ReopenFormTest : public ::testing::Test {
protected:
    void desk(int noCreditNote, int statusCheck) { station.desk(noCreditNote, statusCheck); }
    Decimal productStock(std::string_view code) { return station.productStock(code); }

    ReopenStation station;
    const std::string& documentImage = station.documentImage;
};

TEST_F(ReopenFormTest, OnlyPendingTablesShowAndRefusalsChangeNothing) {
    // Table 0001 is hidden for want of a document and 0002 shows. A typed code is checked on its
    // own, so an unknown table gets its message although no button stands for it.
    const auto shows = station.run("expect-visible mesa(1) no\n"
                                   "expect-visible mesa(2) yes\n"
                                   "expect-color mesa(3) #FF0000\n"
                                   "expect-caption mesa(3) MESA 0003\n"
                                   "type txtMesa 0009\nkey Enter\n"
                                   "expect-message Mesa no existe o está desactivada!\nanswer ok\n",
                                   "frmReabrirMesa");
    EXPECT_EQ(shows.exitStatus, 0) << shows.transcript << shows.diagnostics;
    // Table 0001 exists but owes nothing, which gets a different message from the unknown table
    // above.
    const auto declined = station.run("type txtMesa 0001\nkey Enter\n"
                                      "expect-message Mesa no tiene una factura pendiente!\nanswer ok\n",
                                      "frmReabrirMesa");
    EXPECT_EQ(declined.exitStatus, 0) << declined.transcript << declined.diagnostics;
    const auto no = station.run("click mesa(3)\nexpect-message Desea reabrir la mesa?\nanswer no\n", "frmReabrirMesa");
    EXPECT_EQ(no.exitStatus, 0) << no.transcript << no.diagnostics;
    // A Bixolon that is not ready stops it before anything is written.
    desk(0, 1);
    const auto notReady = station.run("click mesa(3)\nexpect-message Desea reabrir la mesa?\nanswer yes\n"
                                      "expect-message Documento no puede ser impreso, impresora fiscal no está lista!\n"
                                      "answer ok\n",
                                      "frmReabrirMesa");
    EXPECT_EQ(notReady.exitStatus, 0) << notReady.transcript << notReady.diagnostics;
    // Checked once after all four runs: the document is unchanged to the byte, no order header
    // exists and P1 still has 10,00.
    EXPECT_EQ(*station.find("FACTURAS-T", "0100000001"), documentImage);
    EXPECT_FALSE(station.find("PEDIDOS-T", fit("0003", 20)));
    EXPECT_EQ(productStock("P1"), (Decimal{1000, 2}));
}

TEST_F(ReopenFormTest, ReopenRebuildsTheOrderGivesStockBackAndPrintsTheCreditNote) {
    // The clock is set ahead of the reopen because its time becomes the new order's creation time.
    // The box about the desk comes up with the credit note; the same reopen with the note switched
    // off raises none.
    const auto run = station.run("clock 20261214 15000000\n"
                                 "type txtMesa 0003\nkey Enter\n"
                                 "expect-message Desea reabrir la mesa?\nanswer yes\n"
                                 "expect-message Caja no existe!\nanswer ok\n",
                                 "frmReabrirMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_NE(run.transcript.find("open FRMIMPRIMIRBIXOLON"), std::string::npos) << run.transcript;
    // These two items are what the fiscal form is left with: the kind of document to print and the
    // id of the one reopened.
    EXPECT_EQ(station.item(kTipoFiscal).view(), "2");
    EXPECT_EQ(station.item(kReferencia07).view(), "0100000001");

    // The first byte is the document's status, now annulled.
    EXPECT_EQ(station.find("FACTURAS-T", "0100000001")->substr(0, 1), "A");
    const auto first = station.find("PEDIDOS-R", fit("0003", 20) + "11000000");
    // P1 and P2 were both entered at 11000000, so the second one is found one step later, at
    // 11000001.
    const auto clashed = station.find("PEDIDOS-R", fit("0003", 20) + "11000001");
    // Both lines must exist before the first is read below.
    ASSERT_TRUE(first && clashed);
    const records::Record<PedidosR> line(*first);
    EXPECT_EQ(line.number(PedidosR::quantity), (Decimal{125, 3}));
    EXPECT_EQ(line.digit(PedidosR::priceNumber), 2);
    EXPECT_EQ(line.digit(PedidosR::sentFlag1), 1);
    EXPECT_EQ(line.text(PedidosR::lineTableCode), fit("0003", 20));
    // The third line's time was free, so it keeps it.
    EXPECT_TRUE(station.find("PEDIDOS-R", fit("0003", 20) + "11000100"));

    const records::Record<PedidosT> header(*station.find("PEDIDOS-T", fit("0003", 20)));
    EXPECT_EQ(header.code(PedidosT::waiterCode), "003");
    EXPECT_EQ(header.text(PedidosT::customerCode), fit("V12345678", 12));
    // The lines' amounts add up to 1,25 + 10,00 + 5,00 = 16,25, so 21,25 shows that the header
    // takes the document's own figure and is not summed again from the lines.
    EXPECT_EQ(header.number(PedidosT::subtotal), (Decimal{2125, 2}));
    EXPECT_EQ(header.code(PedidosT::orderNumber), "00000005");
    // This is the run's clock, not a time taken from the document or its lines.
    EXPECT_EQ(header.text(PedidosT::createdTime), "15000000");
    EXPECT_EQ(header.text(PedidosT::preBillFlag), "N");

    EXPECT_EQ(productStock("P1"), (Decimal{1012, 2}));  // 10,00 + 0,125 cut
    EXPECT_EQ(productStock("P2"), (Decimal{500, 2}));   // stock-exempt
    const auto p3 = *station.find("PRODUCTOS", fit("P3", 20));
    EXPECT_EQ(productStock("P3"), (Decimal{0, 2}));
    // A numeric comparison would not tell a negative zero from a positive one, so the stored bytes
    // of the stock field are compared with those of a product made with zero stock.
    const auto at = static_cast<std::size_t>(records::Productos::stock.offset);
    EXPECT_EQ(p3.substr(at, 13), product("P3", 0).substr(at, 13)) << "zero stored as positive";
    const records::Record<records::Inventarios> item(*station.find("INVENTARIOS", fit("I1", 20)));
    EXPECT_EQ(item.number(records::Inventarios::itemStock), (Decimal{12, 0}));  // the "A" movement not again
    // The movement just reversed is marked too, so that it cannot be given back a second time.
    EXPECT_EQ(station.find("OPERACIONES", "0100000001001")->substr(0, 1), "A");
}

// A step of the reopen refused inside its unit stops the whole reopen where
// it happens: the document still issued, no order on the table, every
// stock as it was, one box after the question, no credit note. Each write
// refused in turn as on a full disk is told in the one shape, naming the
// file the seam refused; a give-back refused for its record, in the step's
// own words.
TEST_F(ReopenFormTest, ARefusedStepStopsTheWholeReopen) {
    const std::string reopen = "type txtMesa 0003\nkey Enter\nexpect-message Desea reabrir la mesa?\nanswer yes\n";
    // The files compared before and after each refused run. Any difference in one of them means
    // that part of the unit was kept.
    const std::vector<std::string_view> books{"FACTURAS-T", "FACTURAS-R", "PEDIDOS-T",   "PEDIDOS-R",
                                              "PRODUCTOS",  "INVENTARIOS", "OPERACIONES", "COMANDAS-IMPRESION"};
    // Runs one reopen that must fail. The fault is built as an argument, so it is armed before the
    // body starts but after the station has loaded its files. told is a function because the
    // refused file's name is known only after the run.
    const auto refusedRun = [&](ReopenStation& refused, auto&& armed, auto&& told) {
        const auto before = ostrel::testing::filesOf(refused.data(), books);
        // Stopped, the form stays on the pending tables, the books' own state.
        const auto run = refused.run(reopen + "answer ok\nexpect-visible mesa(3) yes\nclick btnSalir\n",
                                     "frmReabrirMesa");
        // Disarmed before the checks so that nothing after the run can meet the fault.
        armed.disarm();
        EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        // The exact list of boxes is compared, so a second error box or a missing one fails too.
        // The script answers the box without naming its text, which leaves the wording to this
        // check.
        EXPECT_EQ(ostrel::testing::boxTexts(run), (std::vector<std::string>{"Desea reabrir la mesa?", told()}))
            << run.transcript;
        EXPECT_TRUE(ostrel::testing::filesOf(refused.data(), books) == before) << told();
        EXPECT_EQ(run.transcript.find("open FRMIMPRIMIRBIXOLON"), std::string::npos) << run.transcript;
    };

    // A clean reopen is run first to learn how many writes there are to refuse. The count starts
    // after the fixture has been loaded, so its own writes are left out.
    const std::uint64_t from = platform::data::writesSoFar();
    const auto clean = station.run(reopen + "expect-message Caja no existe!\nanswer ok\n", "frmReabrirMesa");
    ASSERT_EQ(clean.exitStatus, 0) << clean.transcript << clean.diagnostics;
    ASSERT_NE(clean.transcript.find("open FRMIMPRIMIRBIXOLON"), std::string::npos) << clean.transcript;
    const std::uint64_t writes = platform::data::writesSoFar() - from;
    // 1 lock + 3 lines + 2 products + 1 mark + 1 header + 1 movement + 1 item = 10. P2 is exempt
    // and adds no product write. A lower count would mean that the loop below misses steps.
    ASSERT_GE(writes, 10u) << "the table's lock record, 3 lines, 2 products, the mark, the header, the movement, "
                              "the item";
    // From the reopen's own writes on: the table's lock record, written
    // first, keeps the table shut when refused (the table hold's tests).
    for (std::uint64_t n = 2; n <= writes; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " of " + std::to_string(writes));
        // Each refusal gets a new station, so every run starts from the same books and the same
        // write count.
        ReopenStation refused;
        refusedRun(refused, ostrel::testing::ArmedWriteFault(n),
                   [] { return "Problemas al grabar " + platform::data::writeFaultFile() + ": disco lleno (95)!"; });
    }

    if (!ostrel::testing::testServer().empty()) return;  // the record's refusal is injected into the embedded store
    for (const auto& c : ostrel::testing::kGiveBackRefusals) {
        SCOPED_TRACE(c.file);
        ReopenStation refused;
        // Here the refusal is planted in the file itself before the run. The fault with count 0
        // only gives refusedRun something to disarm, and the expected text comes from the case.
        ASSERT_TRUE(ostrel::testing::refuseRewrites(refused.workdir().path(), c.file));
        refusedRun(refused, ostrel::testing::ArmedWriteFault(0), [&] { return std::string(c.told); });
    }
}

TEST_F(ReopenFormTest, NoCreditNoteWhenTheDeskSaysSoAndATableHeldElsewhereIsRefused) {
    // A copy of the station's data under another station name, so the hold taken through it counts
    // as someone else's on the same files.
    auto other = station.data();
    other.station = "OTRA";
    {
        // The hold lives only in this block; once it is gone, the second run below can take the
        // same table.
        forms::common::TableHold hold(other);
        ASSERT_EQ(hold.take("0003"), forms::common::TableHold::Result::Held);
        const auto held = station.run(
            "type txtMesa 0003\nkey Enter\nexpect-message Desea reabrir la mesa?\nanswer yes\n"
            "expect-message Mesa bloqueada por otra estación!\nanswer ok\n",
            "frmReabrirMesa");
        EXPECT_EQ(held.exitStatus, 0) << held.transcript << held.diagnostics;
        // The document is untouched although the question had already been answered with yes.
        EXPECT_EQ(*station.find("FACTURAS-T", "0100000001"), documentImage);
    }
    // With the note switched off the reopen ends without any further box, so the script stops
    // after the answer.
    desk(1, 0);
    const auto run = station.run("type txtMesa 0003\nkey Enter\nexpect-message Desea reabrir la mesa?\nanswer yes\n",
                                 "frmReabrirMesa");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(run.transcript.find("open FRMIMPRIMIRBIXOLON"), std::string::npos) << run.transcript;
    // Leaving out the credit note does not leave out the reopen: the document is annulled all the
    // same.
    EXPECT_EQ(station.find("FACTURAS-T", "0100000001")->substr(0, 1), "A");
}

// The document itself held on another station, its table free: the reopen
// is refused and changes nothing; once that station is gone it goes through.
class ReopenDocumentOnAnotherStation : public ostrel::testing::TwoStations<ReopenStation> {};

TEST_P(ReopenDocumentOnAnotherStation, IsRefusedUntilThatStationIsGone) {
    ReopenStation& station = stationA;
    // Only the document's record is locked, not the table. The "00" status confirms that the lock
    // was really obtained, without which the refusal below would prove nothing.
    ASSERT_EQ(stationB().lock("FACTURAS-T", "0100000001"), "00");
    const std::string reopen = "type txtMesa 0003\nkey Enter\nexpect-message Desea reabrir la mesa?\nanswer yes\n";
    // The cashier gets the same message as for a held table, although the lock is on the document.
    const auto refused = station.run(reopen + "expect-message Mesa bloqueada por otra estación!\nanswer ok\n",
                                     "frmReabrirMesa");
    EXPECT_EQ(refused.exitStatus, 0) << refused.transcript << refused.diagnostics;
    EXPECT_EQ(*station.find("FACTURAS-T", "0100000001"), station.documentImage);
    EXPECT_FALSE(station.find("PEDIDOS-T", fit("0003", 20)));

    // Ending the other station releases its lock on the document, and nothing else is done to free
    // it.
    stationB().end();
    // The credit note is switched off so that the same script, which answers only the question,
    // can run to its end.
    station.desk(1, 0);
    const auto reopened = station.run(reopen, "frmReabrirMesa");
    EXPECT_EQ(reopened.exitStatus, 0) << reopened.transcript << reopened.diagnostics;
    EXPECT_EQ(station.find("FACTURAS-T", "0100000001")->substr(0, 1), "A");
    // Both halves are checked, the annulled document and the order back on its table.
    EXPECT_TRUE(station.find("PEDIDOS-T", fit("0003", 20)));
}

INSTANTIATE_TEST_SUITE_P(Stations, ReopenDocumentOnAnotherStation, ostrel::testing::bothProcesses(),
                         ostrel::testing::processName);

}  // namespace
