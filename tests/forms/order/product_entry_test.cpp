// Products added on the real order screen, headless, over small files with a
// fixed clock: Enter on a code, the product search on an unknown code, the
// admission refusals, the dialogs the product asks for, weighed codes and the
// scale, the time charge, follow-on and combo products, the stock and price
// checks and the decree rate of new lines.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/usuarios.h"
#include "tests/forms/order/product_entry_fixture.h"
#include "tests/support/case_name.h"

namespace {

using namespace producttest;
using records::Cajas;
using records::Empresas;
using records::Mesas;
using records::Usuarios;

// The stored fields are digit strings with an implied decimal point: two decimals for amounts and
// rates, three for quantities. A price of 10.00 at 16.00 % is held as 0000000001000 with rate
// 0000000001600, and the list price is that amount with the tax on top, 10.00 x 1.16 = 11.60, held
// as 0000000001160.
TEST(ProductEntry, EnterOnACodeWritesEveryFieldOfTheLine) {
    ProductStation station;
    station.load("PRODUCTOS", {product("P1", "POLLO ASADO", "10.00", [](auto& p) {
                     p.setDigit(Productos::kitchenOrder, 1);
                     p.setText(Productos::secondDescription, "BIEN COCIDO");
                 })});
    // The box empties once the line is added, so the check proves that the code was consumed and
    // not left there for another Enter to add again.
    const auto run = station.order("type txtProducto P1\nkey Enter\nexpect-text txtProducto \"\"\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto lines = station.lines();
    ASSERT_EQ(lines.size(), 1u);
    const auto& line = lines[0];
    EXPECT_EQ(trimmed(line, PedidosR::tableCode), "0012");
    EXPECT_EQ(text(line, PedidosR::entryTime), "10150000");
    EXPECT_EQ(text(line, PedidosR::lineNumber), "001");
    EXPECT_EQ(trimmed(line, PedidosR::productCode), "P1");
    EXPECT_EQ(trimmed(line, PedidosR::productText), "POLLO ASADO");
    EXPECT_EQ(text(line, PedidosR::quantity), "00001000");
    EXPECT_EQ(text(line, PedidosR::unitPrice), "0000000001000");
    EXPECT_EQ(text(line, PedidosR::lineAmount), "0000000001000");
    EXPECT_EQ(text(line, PedidosR::taxRate), "0000000001600");
    EXPECT_EQ(text(line, PedidosR::listPrice), "0000000001160");
    EXPECT_EQ(text(line, PedidosR::kitchenOrderFlag), "1");
    // A one-digit sent flag and a three-digit printer number are joined for one comparison: 0 and
    // 001 read 0001. With a first kitchen printer set on the table, as in the combo test below,
    // printer 1 becomes 005 instead.
    EXPECT_EQ(text(line, PedidosR::sentFlag1) + text(line, PedidosR::printer1), "0001");
    EXPECT_EQ(text(line, PedidosR::sentFlag4) + text(line, PedidosR::printer4), "0004");
    EXPECT_EQ(text(line, PedidosR::reservedAmount), "0000000000000");
    EXPECT_EQ(text(line, PedidosR::groupFlag), "1");
    EXPECT_EQ(trimmed(line, PedidosR::secondDescription), "BIEN COCIDO");
    EXPECT_EQ(text(line, PedidosR::priceNumber), "1");
    EXPECT_EQ(text(line, PedidosR::comboComponentFlag), "0");
    EXPECT_EQ(text(line, PedidosR::comboLinkTime), "00000000");
    // Both settings are at rest again after the line: a pending quantity of 1.000 and no
    // percentage removal. A value left over here would change the line of the next product.
    EXPECT_EQ(station.item(items::kCantidadDefecto).view(), "00001000");
    EXPECT_EQ(station.item(items::kQuitarPorcentaje).view(), "0");
}

TEST(ProductEntry, UnknownCodeOpensTheSearchOnTheTypedTextAndASecondEnterAddsTheChoice) {
    ProductStation station;
    station.load("PRODUCTOS", {product("P1", "POLLO ASADO", "10.00"), product("P2", "MEDIO POLLO", "6.00"),
                               product("P3", "Pollo asado", "7.00"), product("P4", "ARROZ", "2.00")});
    // POLLO is no product code, so Enter hands the text to the search. It matches anywhere in the
    // description and minds the case: POLLO ASADO and MEDIO POLLO are listed, Pollo asado is not.
    // After the new text and btnBuscar the list still has two rows, and the second is still P2.
    const auto run = station.order(
        "type txtProducto POLLO\nkey Enter\nexpect-form frmConsultaProductos\n"
        "expect-rows ListViewConsultaProductos 2\nexpect-cell ListViewConsultaProductos 1 2 POLLO ASADO\n"
        "expect-cell ListViewConsultaProductos 2 2 MEDIO POLLO\n"
        "type txtBusqueda ARROZ\nclick btnBuscar\nexpect-rows ListViewConsultaProductos 2\n"
        "choose ListViewConsultaProductos 2\n"
        "expect-form frmPedidos\nexpect-text txtProducto P2\nkey Enter\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto lines = station.lines();
    // Choosing a row only puts its code in txtProducto. The Enter after it adds the line, so
    // exactly one line is expected, not two.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(trimmed(lines[0], PedidosR::productCode), "P2");
}

struct AdmissionRefusalsCase {
    const char* name;
    bool cashier;  // a cashier, with the company's cashier switch on
    // Changes the product before it is loaded. The cashier row leaves it empty, because there the
    // refusal comes from the user and the table and not from the product.
    std::function<void(Record<Productos>&)> product;
    const char* message;  // empty: refused without a message
};
// The first test adds the same P1 unchanged, so what a row changes is what refuses it. The area
// list 12 is read digit by digit: the station's usual area is not in it, while area 2 is admitted
// in the take-away test below. Tax category 7 lies outside the four that have a rate.
const std::vector<AdmissionRefusalsCase> kAdmissionRefusalsCases = {
    {"deactivated, with Enter", false, [](auto& p) { p.setText(Productos::status, "A"); }, ""},
    {"take-away product on an ordinary table", false, [](auto& p) { p.setDigit(Productos::takeAwayOnly, 1); },
     "Producto sólo es para mesas de llevar!"},
    {"cashier on an ordinary table", true, {}, "Usuario cajero no puede cargar productos en mesas de no llevar!"},
    {"area not allowed", false, [](auto& p) { p.setText(Productos::allowedAreas, "12"); },
     "Producto no permitido en este ambiente!"},
    {"tax category outside 1 to 4", false, [](auto& p) { p.setDigit(Productos::taxCode, 7); },
     "Producto con categoría de impuesto inválida!"},
};

// GoogleTest finds PrintTo through the type of its argument, so it has to stay in the namespace of
// the struct. A failure then shows the row's name in place of raw bytes.
void PrintTo(const AdmissionRefusalsCase& c, std::ostream* os) { *os << c.name; }

class AdmissionRefusals : public ::testing::TestWithParam<AdmissionRefusalsCase> {};

TEST_P(AdmissionRefusals, ShowTheirMessageAndAddNothing) {
    const AdmissionRefusalsCase& c = GetParam();
    ProductStation station(c.cashier ? Shape{.setup = {.user = {{Usuarios::cashierUser, '1'}},
                                                       .company = {{Empresas::cashiersLoadNoTable, '1'}}}}
                                     : Shape{});
    station.load("PRODUCTOS", {product("P1", "POLLO ASADO", "10.00", c.product)});
    // The message steps are added only for a row that has a message. With an empty one the script
    // ends at Enter, and the refusal shows only in the missing line.
    const std::string expect = *c.message ? std::string("expect-message ") + c.message + "\nanswer ok\n" : "";
    const auto run = station.order("type txtProducto P1\nkey Enter\n" + expect);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(station.lines().empty());
    // A refused product does exist, so its code must not fall through to the search that an
    // unknown code opens. For the deactivated row this tells a silent refusal from a code that was
    // not found.
    EXPECT_EQ(run.transcript.find("FRMCONSULTAPRODUCTOS"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(ProductEntry, AdmissionRefusals, ::testing::ValuesIn(kAdmissionRefusalsCases),
                         ostrel::testing::CaseNamer());

TEST(ProductEntry, AProductRefusedElsewhereIsAddedOnATakeAwayTableInAnAllowedArea) {
    // The same product on a take-away table, and in an allowed area, is added.
    ProductStation takeAway({.table = [](auto& t) { t.setDigit(Mesas::takeAwaySwitch, 1); }});
    takeAway.load("PRODUCTOS", {product("P1", "POLLO", "10.00", [](auto& p) {
                      p.setDigit(Productos::takeAwayOnly, 1);
                      p.setText(Productos::allowedAreas, "12");
                  })});
    // Set before order() runs, so that the area is in place when Enter checks it. Area 2 is one of
    // the digits of the list 12, and the table has its take-away switch on, so neither condition
    // refuses the product.
    takeAway.item(items::kAmbienteTrabajo).setInt32(2);
    ASSERT_EQ(takeAway.order("type txtProducto P1\nkey Enter\n").exitStatus, 0);
    EXPECT_EQ(takeAway.lines().size(), 1u);
}

// With the company's keypad switch on, a click on txtProducto opens the numeric keypad, and its
// btnAceptar adds the product without an Enter. Keys 1, 2 and 3 make the code 123. On this road an
// unknown code, here 9, ends in a message, where one typed and entered would open the search.
TEST(ProductEntry, TheCodeKeypadRoadAddsAndAnUnknownCodeThereShowsTheMessage) {
    ProductStation station({.setup = {.company = {{Empresas::codeKeypad, '1'}}}});
    station.load("PRODUCTOS", {product("123", "SOPA", "4.00")});
    const auto run = station.order(
        "click txtProducto\nexpect-form frmTecladoNumerico\nclick btnAcceso(1)\nclick btnAcceso(2)\n"
        "click btnAcceso(3)\nclick btnAceptar\nexpect-form frmPedidos\n"
        "click txtProducto\nexpect-form frmTecladoNumerico\nclick btnAcceso(9)\nclick btnAceptar\n"
        "expect-message Producto no existe o está desactivado!\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto lines = station.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(trimmed(lines[0], PedidosR::productCode), "123");
}

// The product's own price is 0.00, which StockAndZeroPriceRefusalsLeaveTheQuantityArmed shows to
// be refused when no price is asked for. The price of the line can therefore come only from the
// dialog.
TEST(ProductEntry, TypedPriceWithAndWithoutTheSupervisor) {
    // Prices include tax: 11.60 typed at 16 % is 10.00 without it.
    const auto askPrice = [](auto& p) { p.setDigit(Productos::askPrice, 1); };
    {
        ProductStation station({.setup = {.company = {{Empresas::pricesInCurrency1, '1'}}}});
        station.load("PRODUCTOS", {product("P1", "PLATO DEL DIA", "0.00", askPrice)});
        // Button 11 is the decimal point, so the keys make 11.6. Divided by 1.16 that gives the
        // unit price 10.00, while the list price keeps the typed 11.60.
        const auto run = station.order(
            "type txtProducto P1\nkey Enter\nexpect-form frmPrecio\nclick btnPrecio(1)\nclick btnPrecio(1)\n"
            "click btnPrecio(11)\nclick btnPrecio(6)\nclick btnAceptar\n");
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        const auto lines = station.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(text(lines[0], PedidosR::unitPrice), "0000000001000");
        EXPECT_EQ(text(lines[0], PedidosR::listPrice), "0000000001160");
    }
    {
        // The user needs a supervisor, who refuses: no price, no line.
        ProductStation station({.setup = {.user = {{Usuarios::rightModifyPrices, '1'}}}});
        station.load("PRODUCTOS", {product("P1", "PLATO DEL DIA", "0.00", askPrice)});
        // The authorization form comes first, before any price can be typed. Leaving it with
        // btnSalir ends the entry without an error, so the script still exits with 0.
        const auto run = station.order("type txtProducto P1\nkey Enter\nexpect-form frmAutorizacion\nclick btnSalir\n");
        ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
        EXPECT_TRUE(station.lines().empty());
    }
}

TEST(ProductEntry, QuantityDialogAcceptCancelAndTakeThePercentageOff) {
    const auto asks = [](auto& p) { p.setDigit(Productos::askQuantity, 1); };
    ProductStation station({.setup = {.user = {{Usuarios::percentageRemoval, '1'}}}});
    // Only P1 asks for its quantity. P2 goes straight to a line on Enter, so the percentage
    // removal chosen just before it is still waiting when that line is written.
    station.load("PRODUCTOS", {product("P1", "CERVEZA", "2.00", asks), product("P2", "AGUA", "1.00")});
    // Button 11 is the decimal comma. btnQuitarPorcentaje closes the quantity dialog by itself:
    // the script types the next code without pressing btnAceptar.
    const auto run = station.order(
        // 2,5 units
        "type txtProducto P1\nkey Enter\nexpect-form frmCantidad\nclick btnAcceso(2)\nclick btnAcceso(11)\n"
        "click btnAcceso(5)\nclick btnAceptar\nexpect-form frmPedidos\n"
        // "Salir": nothing added
        "type txtProducto P1\nkey Enter\nexpect-form frmCantidad\nclick btnAcceso(3)\nclick btnSalir\n"
        "expect-form frmPedidos\n"
        // "Quitar %" on the quantity button, then a product: its line bears no service
        "click btnCantidad\nexpect-form frmCantidad\nclick btnQuitarPorcentaje\n"
        "type txtProducto P2\nkey Enter\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto lines = station.lines();
    // Three products are entered but only two lines are stored, since the quantity 3 was abandoned
    // with btnSalir.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(text(lines[0], PedidosR::quantity), "00002500");
    // 2.500 x 2.00 = 5.00; the quantity carries three decimals and the amount two.
    EXPECT_EQ(text(lines[0], PedidosR::lineAmount), "0000000000500");
    // The asterisk in front of the name marks the line whose percentage was taken off.
    EXPECT_EQ(trimmed(lines[1], PedidosR::productText), "* AGUA");
    // The removal serves a single line and falls back to 0 after it, so a following product would
    // be charged as usual.
    EXPECT_EQ(station.item(items::kQuitarPorcentaje).view(), "0");
}

TEST(ProductEntry, CommentProductTakesTheTypedComment) {
    ProductStation station;
    station.load("PRODUCTOS", {product("C", "COMENTARIO", "0.01")});
    // An empty comment is refused and the comment form stays open, which is why the key clicks can
    // follow the message directly. Key 40 gives the gap between the words, checked as HOLA_Y in
    // the script and as HOLA Y in the stored line.
    const auto run = station.order(
        "type txtProducto C\nkey Enter\nexpect-form frmComentario\nclick btnAceptar\n"
        "expect-message Comentario no puede ser vacio!\nanswer ok\n"
        "click BtnComentario(19)\nclick BtnComentario(9)\nclick BtnComentario(22)\nclick BtnComentario(14)\n"
        "click BtnComentario(40)\nclick BtnComentario(6)\nexpect-text txtComentario HOLA_Y\nclick btnAceptar\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto lines = station.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(trimmed(lines[0], PedidosR::productText), "HOLA Y");
}

// The code 2xxx12301250y breaks up as prefix 2, three skipped characters, product 123, weight
// 01250 and one closing character. The weight counts thousandths, so it stands for 1.250 and wins
// over the 5 armed on the quantity button.
TEST(ProductEntry, WeighedCodeReplacesThePendingQuantity) {
    ProductStation station;
    station.company([](auto& c) { c.setText(Empresas::barcodePrefix, "2"); });
    station.load("PRODUCTOS", {product("123", "QUESO", "10.00")});
    const auto run = station.order("click btnCantidad\nclick btnAcceso(5)\nclick btnAceptar\n"
                                   "type txtProducto 2xxx12301250y\nkey Enter\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto lines = station.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(text(lines[0], PedidosR::quantity), "00001250");
    // Quantity and amount show the same digits on different scales: 1.250 x 10.00 = 12.50, with
    // three decimals in the first and two in the second.
    EXPECT_EQ(text(lines[0], PedidosR::lineAmount), "0000000001250");
}

struct ScaleAnswersCase {
    const char* name;
    // An empty string is an answer too: the file is written but holds nothing. Once the list runs
    // out, the program writes nothing more.
    std::vector<std::string> answers;  // one per ask of the scale
    const char* quantity;              // empty: refused
};
// A blank answer makes the screen ask again, so the second row still gets its 1.250. In the last
// row AB123 is not read as 123 but counts as blank, and as no further answer comes the product is
// refused.
const std::vector<ScaleAnswersCase> kScaleAnswersCases = {
    {"weight", {"00750\r\n"}, "00000750"},
    {"blank then weight", {"", "01250\r\n"}, "00001250"},
    {"letters count as blank, then nothing", {"AB123\r\n"}, ""},
};

void PrintTo(const ScaleAnswersCase& c, std::ostream* os) { *os << c.name; }

class ScaleAnswers : public ::testing::TestWithParam<ScaleAnswersCase> {};

TEST_P(ScaleAnswers, WeightBlankThenWeightOrNothing) {
    const ScaleAnswersCase& c = GetParam();
    ProductStation station;
    // Reading the scale is switched on at the desk, and the product is marked as weighed below;
    // the test sets both before ordering.
    station.desk([](auto& desk) { desk.setDigit(Cajas::scaleReading, 1); });
    station.load("PRODUCTOS", {product("Q", "QUESO", "10.00", [](auto& p) { p.setDigit(Productos::weighed, 1); })});
    // The handler outlives this statement and uses up the answers over several calls. Shared
    // ownership lets any copy of the handler see the same remaining list, and lets a lambda that
    // is not mutable erase from it.
    auto answers = std::make_shared<std::vector<std::string>>(c.answers);
    const auto weightFile = station.data().workdir / "BALANZA01" / "PESO.TXT";
    station.commands().onProgram("PESAJE01.BAT", [answers, weightFile](const platform::run::CommandLine&) {
        // Exit code 0 even without an answer: the program itself succeeds, and the refusal has to
        // come from the missing weight.
        if (answers->empty()) return 0;
        // The temporary stream closes at the end of the statement, so the weight is on disk before
        // the program returns. Opening it also empties the file, which is how a blank answer
        // replaces an earlier one, and binary mode keeps the line ending as given.
        std::ofstream(weightFile, std::ios::binary) << answers->front();
        answers->erase(answers->begin());
        return 0;
    });
    const std::string refused = *c.quantity ? "" : "expect-message Balanza no responde!\nanswer ok\n";
    const auto run = station.order("type txtProducto Q\nkey Enter\n" + refused);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Each ask of the scale is a started command like any other.
    EXPECT_NE(run.transcript.find("command wait \"PESAJE01.BAT\""), std::string::npos) << run.transcript;
    const auto lines = station.lines();
    if (*c.quantity) {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(text(lines[0], PedidosR::quantity), c.quantity);
    } else {
        EXPECT_TRUE(lines.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(ProductEntry, ScaleAnswers, ::testing::ValuesIn(kScaleAnswersCases),
                         ostrel::testing::CaseNamer());

// The charge needs a start line on the same table: 900 writes it and 901 counts from it. The first
// order tries 901 alone and must add nothing, or the line count at the end would be off.
TEST(ProductEntry, TimeChargeRunsFromTheTablesStartLineOverMidnight) {
    ProductStation station;
    const auto stamped = [](auto& p) { p.setDigit(Productos::timeStamp, 1); };
    station.load("PRODUCTOS",
                 {product("900", "HORA ENTRADA", "0.01", stamped), product("901", "HORA SALIDA", "0.10", stamped)});
    auto run = station.order("type txtProducto 901\nkey Enter\nexpect-message Mesa no tiene hora de entrada!\n"
                             "answer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_TRUE(station.lines().empty());
    // The clock takes a date and a time. Moving from 23:50 on one day to 00:10 on the next makes
    // the end time smaller than the start, the case in which a plain subtraction would turn
    // negative.
    run = station.run("clock 20261214 23500000\ntype txtProducto 900\nkey Enter\n"
                      "clock 20261215 00100000\ntype txtProducto 901\nkey Enter\nclick BtnMesas\n",
                      "frmPedidos");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto lines = station.lines();
    ASSERT_EQ(lines.size(), 2u);
    // Name and time share one text. The name fills the first 14 characters, so HORA ENTRADA gets
    // two blanks and HORA SALIDA three, and the times line up.
    EXPECT_EQ(trimmed(lines[0], PedidosR::productText), "HORA ENTRADA  23:50");
    EXPECT_EQ(trimmed(lines[1], PedidosR::productText), "HORA SALIDA   00:10");
    // The quantity is the number of minutes: 10 up to midnight and 10 after it make 20.000.
    EXPECT_EQ(text(lines[1], PedidosR::quantity), "00020000");
}

TEST(ProductEntry, ComboComponentsAndFollowOnProducts) {
    // A kitchen printer on the table takes the place of the products' own. The combo and its
    // components must all go to 005, with printer 3 cleared to 000.
    ProductStation station({.table = [](auto& t) { t.setCode(Mesas::firstKitchenPrinter, "005"); }});
    station.load("PRODUCTOS",
                 {product("COMBO", "COMBO FAMILIAR", "20.00",
                          [](auto& p) {
                              p.setText(Productos::comboCode(1), "A");
                              p.move(Productos::comboQuantity(1), d("1.000"));
                              p.setText(Productos::comboCode(2), "B");
                              p.move(Productos::comboQuantity(2), d("0.333"));
                              p.setText(Productos::comboCode(3), "C");
                              p.move(Productos::comboQuantity(3), d("2.000"));
                              p.setDigit(Productos::hideComponents, 1);
                          }),
                  product("A", "POLLO", "5.00"), product("B", "PAPAS", "2.00"), product("C", "REFRESCO", "1.00"),
                  product("CAFE", "CAFE", "1.00", [](auto& p) { p.setText(Productos::followOn, "AZUCAR"); }),
                  product("AZUCAR", "AZUCAR", "0.10"),
                  product("X", "X", "1.00", [](auto& p) { p.setText(Productos::followOn, "Y"); }),
                  product("Y", "Y", "1.00", [](auto& p) { p.setText(Productos::followOn, "X"); })});
    // Eight lines come out of three entries: the combo with its three components, CAFE with
    // AZUCAR, and X with Y. Y leads back to X, and there the chain stops with a message; the two
    // lines already written stay.
    const auto run = station.order(
        "click btnCantidad\nclick btnAcceso(2)\nclick btnAceptar\ntype txtProducto COMBO\nkey Enter\n"
        "type txtProducto CAFE\nkey Enter\n"
        "type txtProducto X\nkey Enter\nexpect-message Productos enlazados forman un ciclo!\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto lines = station.lines();
    ASSERT_EQ(lines.size(), 8u);
    // The combo's own line and its components carry the same link time, which is what ties them
    // together. Eight zeros mean no combo, so the value must differ from that before it is
    // compared below.
    const std::string link = text(lines[0], PedidosR::comboLinkTime);
    EXPECT_NE(link, "00000000");
    // The armed quantity 2 multiplies the component quantities: 2 x 1.000 = 2.000, 2 x 0.333 =
    // 0.666 and 2 x 2.000 = 4.000. The first entry is the combo itself.
    const char* quantities[] = {"00002000", "00002000", "00000666", "00004000"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text(lines[i], PedidosR::lineNumber), "00" + std::to_string(i + 1));
        EXPECT_EQ(text(lines[i], PedidosR::quantity), quantities[i]);
        EXPECT_EQ(text(lines[i], PedidosR::printer1), "005");
        EXPECT_EQ(text(lines[i], PedidosR::printer3), "000");
        // The checks below hold for components only. The combo line bears the price of the whole,
        // while its components are stored at zero so that nothing is charged twice.
        if (i == 0) continue;
        EXPECT_EQ(text(lines[i], PedidosR::comboLinkTime), link);
        EXPECT_EQ(text(lines[i], PedidosR::unitPrice), "0000000000000");
        EXPECT_EQ(text(lines[i], PedidosR::listPrice), "0000000000000");
        EXPECT_EQ(text(lines[i], PedidosR::comboComponentFlag), "1");
        EXPECT_EQ(text(lines[i], PedidosR::priceNumber), "1");
    }
    EXPECT_EQ(trimmed(lines[4], PedidosR::productCode), "CAFE");
    EXPECT_EQ(trimmed(lines[5], PedidosR::productCode), "AZUCAR");
    // A follow-on product is an ordinary line of its own, without a link to the product that
    // brought it in.
    EXPECT_EQ(text(lines[5], PedidosR::comboLinkTime), "00000000");
    EXPECT_EQ(trimmed(lines[6], PedidosR::productCode), "X");
    EXPECT_EQ(trimmed(lines[7], PedidosR::productCode), "Y");
}

// A refusal must not use up the pending quantity. The 2 is keyed once, survives the stock message
// and the price message, and is taken by the first product that is added.
TEST(ProductEntry, StockAndZeroPriceRefusalsLeaveTheQuantityArmed) {
    ProductStation station({.setup = {.company = {{Empresas::stockControl, '1'}}}});
    // With a stock of 1.00, S cannot cover the armed 2.
    station.load("PRODUCTOS", {product("S", "SIN STOCK", "3.00", [](auto& p) { p.move(Productos::stock, d("1.00")); }),
                               product("Z", "GRATIS", "0.00"), product("OK", "PAN", "1.00")});
    const auto run = station.order(
        "click btnCantidad\nclick btnAcceso(2)\nclick btnAceptar\n"
        "type txtProducto S\nkey Enter\nexpect-message Producto no tiene existencia suficiente!\nanswer ok\n"
        "type txtProducto Z\nkey Enter\nexpect-message Producto con precio inválido!\nanswer ok\n"
        "type txtProducto OK\nkey Enter\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto lines = station.lines();
    ASSERT_EQ(lines.size(), 1u);
    // 2.000 and not 1.000: the quantity would be back at one had either refusal reset it.
    EXPECT_EQ(text(lines[0], PedidosR::quantity), "00002000");
}

TEST(ProductEntry, NewLinesTakeTheDecreeRateByTheSubtotal) {
    ProductStation station({.setup = {.company = {{Empresas::decree2602, '1'}}}});
    // A limit of 2.00 is reached after two lines of 1.00, so the rate changes within this short
    // order.
    station.company([](auto& c) { c.move(Empresas::decree2602AmountLimit, d("2.00")); });
    station.load("PRODUCTOS", {product("P", "PAN", "1.00"),
                               product("E", "EXENTO", "1.00", [](auto& p) { p.setDigit(Productos::taxCode, 4); })});
    // The first line at the decree's lower rate makes the order's decree active.
    station.load(PedidosR::file, {});
    Record<PedidosR> first;
    first.setText(PedidosR::tableCode, "0012");
    first.setText(PedidosR::entryTime, "09000000");
    first.setText(PedidosR::lineTableCode, "0012");
    first.setCode(PedidosR::lineNumber, "001");
    first.setText(PedidosR::productCode, "P");
    first.move(PedidosR::quantity, d("1.000"));
    first.move(PedidosR::unitPrice, d("1.00"));
    first.move(PedidosR::lineAmount, d("1.00"));
    first.move(PedidosR::taxRate, d("8.00"));
    first.setText(PedidosR::comboLinkTime, "00000000");
    station.put(PedidosR::file, first.bytes());
    const auto run = station.order("type txtProducto P\nkey Enter\ntype txtProducto P\nkey Enter\n"
                                   "type txtProducto E\nkey Enter\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    const auto lines = station.lines();
    // The stored line plus three entered ones. A new line is judged by the subtotal before it, so
    // lines[1] still sees 1.00 although it brings the order to 2.00 itself.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(text(lines[1], PedidosR::taxRate), "0000000000800");  // subtotal 1.00: below
    EXPECT_EQ(text(lines[2], PedidosR::taxRate), "0000000001200");  // subtotal 2.00: at the threshold
    EXPECT_EQ(text(lines[3], PedidosR::taxRate), "0000000000000");  // exempt stays exempt
}

}  // namespace
