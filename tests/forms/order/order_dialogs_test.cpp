// The order dialogs alone, opened by name on the headless station: the
// quantity dialog's accept table, the price dialog's answers, the code keypad,
// the price-number buttons and the product search's opening list.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/order_entry.h"
#include "records/items/product_entry.h"
#include "tests/forms/order/product_entry_fixture.h"
#include "tests/support/case_name.h"

namespace {

using namespace producttest;

// One row of the accept table. quantity is the stored image: eight digits, the last three of them
// decimals, so "00002500" reads 2.500. add is the SI or NO left in kAgregarProducto.
struct QuantityAcceptCase {
    const char* typed;
    const char* quantity;
    const char* add;
};
// The limits of the field. More than three decimals are cut, not rounded: 998,9999 is kept as
// 998.999. A value above 999, or one that comes to zero once cut, falls back to one unit: 999,5,
// 1000 and 0,0001 each give 00001000. A minus sign is dropped, so -3 gives 3.000. An empty field
// also gives one unit, but is the single row that answers NO.
const std::vector<QuantityAcceptCase> kQuantityAcceptCases = {
    {"", "00001000", "NO"},         {"2,5", "00002500", "SI"},   {"999", "00999000", "SI"},
    {"998,9999", "00998999", "SI"}, {"999,5", "00001000", "SI"}, {"0,0001", "00001000", "SI"},
    {"0", "00001000", "SI"},        {"1000", "00001000", "SI"},  {"-3", "00003000", "SI"},
};

// Googletest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as the struct.
void PrintTo(const QuantityAcceptCase& c, std::ostream* os) {
    *os << "typed ";
    if (!*c.typed) *os << "nothing";
    // Comma and minus are spelled out so that rows stay distinct in words: 999,5 prints as "typed
    // 999 comma 5", next to "typed 999". The std::string in the last branch gives the whole
    // conditional its type.
    for (const char* t = c.typed; *t; ++t) *os << (*t == ',' ? " comma " : *t == '-' ? "minus " : std::string(1, *t));
}

class QuantityAccept : public ::testing::TestWithParam<QuantityAcceptCase> {};

TEST_P(QuantityAccept, KeepsTheQuantityAndSaysAdd) {
    const QuantityAcceptCase& c = GetParam();
    ProductStation station;
    // Starts at SI, so the NO of the empty row can only have been written by the dialog.
    station.item(items::kAgregarProducto).set("SI");
    // With nothing typed the script has no type command at all, and the dialog is accepted
    // untouched.
    const std::string type = *c.typed ? std::string("type txtCantidad ") + c.typed + "\n" : "";
    const auto run = station.run(type + "click btnAceptar\n", "frmCantidad");
    // A failed script stops the case here with its transcript, before items it may never have set
    // are compared.
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.item(items::kCantidadDefecto).view(), c.quantity);
    EXPECT_EQ(station.item(items::kAgregarProducto).view(), c.add);
}

INSTANTIATE_TEST_SUITE_P(OrderDialogs, QuantityAccept, ::testing::ValuesIn(kQuantityAcceptCases),
                         ostrel::testing::CaseNamer());

TEST(OrderDialogs, QuantityAtOnceTakesTheFirstKey) {
    // With quantityAtOnce at 1 a single key both enters and accepts: the script has no click on
    // btnAceptar, yet 3 is stored as 3.000.
    ProductStation oneTouch({.setup = {.company = {{records::Empresas::quantityAtOnce, '1'}}}});
    ASSERT_EQ(oneTouch.run("click btnAcceso(3)\n", "frmCantidad").exitStatus, 0);
    EXPECT_EQ(oneTouch.item(items::kCantidadDefecto).view(), "00003000");
}

// price is a thirteen-digit image with two decimals: "0000000001250" reads 12.50.
struct PriceAnswersCase {
    const char* script;
    const char* price;
};
// Button 11 is the decimal separator: 1, 2, 11, 5 gives 12,5. Typed text may use a point or a
// comma, and a third decimal is cut, so 1,999 becomes 1.99. Leaving by btnSalir drops the 25,00
// already typed.
const std::vector<PriceAnswersCase> kPriceAnswersCases = {
    {"click btnPrecio(1)\nclick btnPrecio(2)\nclick btnPrecio(11)\nclick btnPrecio(5)\nclick btnAceptar\n",
     "0000000001250"},
    {"type txtPrecio 7.50\nclick btnAceptar\n", "0000000000750"},
    {"type txtPrecio 1,999\nclick btnAceptar\n", "0000000000199"},
    {"click btnAceptar\n", "0000000000000"},
    {"type txtPrecio 25,00\nclick btnSalir\n", "0000000000000"},
};

void PrintTo(const PriceAnswersCase& c, std::ostream* os) { *os << c.script; }

class PriceAnswers : public ::testing::TestWithParam<PriceAnswersCase> {};

TEST_P(PriceAnswers, StoreTheTypedPrice) {
    const PriceAnswersCase& c = GetParam();
    ProductStation station;
    // The item starts at zero, which is what the last two rows expect to find afterwards.
    station.item(items::kPrecioLectura).set("0000000000000");
    const auto run = station.run(c.script, "frmPrecio");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.item(items::kPrecioLectura).view(), c.price);
}

INSTANTIATE_TEST_SUITE_P(OrderDialogs, PriceAnswers, ::testing::ValuesIn(kPriceAnswersCases),
                         ostrel::testing::CaseNamer());

TEST(OrderDialogs, CodeKeypadAndPriceNumber) {
    ProductStation station;
    // btnBorrar takes off the last digit, 789 to 78, and btnBorrarTodo empties the field, so the
    // code stored at the end is only the 1 keyed after it, padded with blanks to the item's width.
    auto run = station.run(
        "click btnAcceso(7)\nclick btnAcceso(8)\nclick btnAcceso(9)\nclick btnBorrar\nexpect-text txtCodigo 78\n"
        "click btnBorrarTodo\nexpect-text txtCodigo \"\"\nclick btnAcceso(1)\nkey Enter\nclick btnAceptar\n",
        "frmTecladoNumerico");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.item(items::kCodigoDefecto).view(), "1              ");
    station.company([](auto& c) { c.setText(records::Empresas::priceLevel2Name, "MAYOR"); });
    // Starts at 1, so the 2 read at the end must come from the click on btnPrecio2.
    station.item(items::kNroPrecioDefecto).set("1");
    run = station.run("expect-caption btnPrecio2 MAYOR\nclick btnPrecio2\n", "frmEscogerPrecio");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(station.item(items::kNroPrecioDefecto).view(), "2");
}

TEST(OrderDialogs, SearchOpeningListLimitAndForeignPrices) {
    ProductStation station;
    // Three products are loaded below, but with this setting at 2 the opening list must show two
    // rows.
    station.desk([](auto& desk) { desk.move(records::Cajas::productLookupSetting, Decimal{2, 0}); });
    station.company([](auto& c) {
        c.setDigit(records::Empresas::currency1PricesAndAmounts, 1);
        c.move(records::Empresas::currency1ExchangeFactor, d("36.55"));
    });
    station.load("PRODUCTOS", {product("A", "ARROZ", "2.00", [](auto& p) { p.setText(Productos::status, "A"); }),
                               product("B", "BISTEC", "9.00",
                                       [](auto& p) {
                                           // Shown as 365,50, which is 10.00 x 36.55; the
                                           // product's own 9.00 is not used.
                                           p.move(Productos::currencyPrice1, d("10.00"));
                                           // The list prints a negative stock with the sign
                                           // behind: 3,00-.
                                           p.move(Productos::stock, d("-3.00"));
                                       }),
                               product("C", "CAFE", "1.00")});
    station.item(items::kVieneConEnter).set("0");
    // The search for A must leave one row although CAFE also contains that letter, so a match
    // anywhere in the name is not enough.
    const auto run = station.run(
        "expect-rows ListViewConsultaProductos 2\nexpect-cell ListViewConsultaProductos 1 2 ARROZ\n"
        "expect-cell ListViewConsultaProductos 2 3 365,50\nexpect-cell ListViewConsultaProductos 2 5 3,00-\n"
        "type txtBusqueda A\nclick btnBuscar\nexpect-rows ListViewConsultaProductos 1\n"
        "click btnSalir\n",
        "frmConsultaProductos");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    // Leaving without choosing hands back no product: the item is all blanks.
    EXPECT_EQ(station.item(items::kProductoTraido).view(), std::string(20, ' '));
}

}  // namespace
