// Demo products for every road of the product entry: a comment, typed prices
// (one that accepts zero), a weighed product, the time charge "900"/"901", a
// combo of three components, a product with a follow-on product, a product
// with side dishes and their assignment, a take-away-only product, one for
// area 2 only, one priced in foreign currency, one of tax category 4 and one
// without stock. They join the kitchen set-up's groups.
#include <functional>
#include <string>
#include <string_view>

#include "platform/values/decimal.h"
#include "records/contornos_as.h"
#include "records/productos.h"
#include "records/record.h"
#include "tools/demo/floor_parts.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::floor {

namespace {

using platform::values::Decimal;
using records::Productos;

// The parse result is dereferenced untested, so `text` has to be a valid decimal number; the calls
// here pass literals.
Decimal d(const char* text) { return *platform::values::parseDecimal(text); }

// Builds one product as the raw record bytes that writeRecords takes. The common fields are set
// first and `more` runs last, so a product can override a default: EXE01 replaces tax category 1
// with 4, and AGOT01 replaces the stock of 100.00 with 0.00.
std::string item(std::string_view code, std::string_view name, std::string_view group, const char* price,
                 const std::function<void(records::Record<Productos>&)>& more = {}) {
    records::Record<Productos> r;
    r.setText(Productos::productCode, code);
    r.setText(Productos::productName, name);
    r.setText(Productos::groupCode, group);
    // The same name goes into a second field beside the group code; a changed name has to reach
    // both.
    r.setText(Productos::groupKeyName, name);
    r.setDigit(Productos::taxCode, 1);
    // All twelve price fields get an explicit zero with two decimals, so those that neither the
    // next lines nor `more` set still hold a number.
    for (const auto* f :
         {&Productos::price1, &Productos::price1WithTax, &Productos::currencyPrice1, &Productos::currencyPrice1WithTax,
          &Productos::price2, &Productos::price2WithTax, &Productos::currencyPrice2, &Productos::currencyPrice2WithTax,
          &Productos::price3, &Productos::price3WithTax, &Productos::currencyPrice3, &Productos::currencyPrice3WithTax})
        r.move(*f, Decimal{0, 2});
    r.move(Productos::price1, d(price));
    // The 16 % tax is cut to two decimals, not rounded: 12.00 gives 13.92, 0.20 gives 0.232 and so
    // 0.23, and 0.01 stays 0.01.
    r.move(Productos::price1WithTax, platform::values::truncate(d(price) * d("1.16"), 2));
    r.move(Productos::stock, d("100.00"));
    r.setDigit(Productos::kitchenOrder, 1);
    // Only the first printer slot names the kitchen; the other three get the code "000".
    r.setCode(Productos::printer(1), kKitchenPrinter);
    for (int i = 2; i <= 4; ++i) r.setCode(Productos::printer(i), "000");
    // Products without extras pass an empty function, and calling an empty std::function would
    // throw.
    if (more) more(r);
    return std::string(r.bytes());
}

// Group codes are ten-character text, so the leading zeros belong to them. The products and the
// side-dish assignment share these constants, which keeps both on the same groups.
constexpr std::string_view kBurgers = "0000000001";
constexpr std::string_view kDrinks = "0000000002";
constexpr std::string_view kGrill = "0000000004";
constexpr std::string_view kCoffee = "0000000005";
constexpr std::string_view kSupplies = "0000000007";
constexpr std::string_view kServices = "0000000009";

}  // namespace

// Writes all the products in one call, then the one record that ties a group of side dishes to the
// group whose products offer them.
void addProductEntrySet(const platform::data::DataContext& data) {
    startup::writeRecords(
        data, Productos::file,
        {item("COM", "COMENTARIO", kServices, "0.01"),
         item("PREC01", "PLATO DEL DIA", kGrill, "0.00", [](auto& p) { p.setDigit(Productos::askPrice, 1); }),
         item("PREC02", "CORTESIA DE LA CASA", kGrill, "0.00",
              [](auto& p) {
                  // The two switches are separate: PREC01 sets only the first and so asks for a
                  // price, while this product also accepts zero as the answer.
                  p.setDigit(Productos::askPrice, 1);
                  p.setDigit(Productos::zeroPrice, 1);
              }),
         item("QSO01", "QUESO DE MANO AL PESO", kGrill, "12.00", [](auto& p) { p.setDigit(Productos::weighed, 1); }),
         item("900", "HORA ENTRADA", kServices, "0.01", [](auto& p) { p.setDigit(Productos::timeStamp, 1); }),
         item("901", "HORA SALIDA", kServices, "0.20", [](auto& p) { p.setDigit(Productos::timeStamp, 1); }),
         item("CMB01", "COMBO HAMBURGUESA", kBurgers, "40.00",
              [](auto& p) {
                  // Code and quantity of a component share the same index, from 1 to 3. The three
                  // codes are not written in this list; they are products that addStock also looks
                  // up. Quantities carry three decimals, so a component can be a fraction: here
                  // half a CAF01.
                  p.setText(Productos::comboCode(1), "HAMB01");
                  p.move(Productos::comboQuantity(1), d("1.000"));
                  p.setText(Productos::comboCode(2), "REF01");
                  p.move(Productos::comboQuantity(2), d("1.000"));
                  p.setText(Productos::comboCode(3), "CAF01");
                  p.move(Productos::comboQuantity(3), d("0.500"));
                  p.setDigit(Productos::hideComponents, 1);
              }),
         item("CAF02", "CAFE CON AZUCAR", kCoffee, "15.00", [](auto& p) { p.setText(Productos::followOn, "AZU01"); }),
         item("AZU01", "AZUCAR", kSupplies, "1.00"),
         item("HAMB02", "HAMBURGUESA CON CONTORNOS", kBurgers, "35.00",
              [](auto& p) {
                  // Two side dishes go with this product; CON01 and CON02, in the supplies group,
                  // are there to be picked.
                  p.move(Productos::sideDishCount, Decimal{2, 0});
              }),
         item("CON01", "PAPAS FRITAS", kSupplies, "5.00"), item("CON02", "ENSALADA", kSupplies, "5.00"),
         item("LLEV01", "COMBO PARA LLEVAR", kBurgers, "30.00",
              [](auto& p) { p.setDigit(Productos::takeAwayOnly, 1); }),
         item("TERR01", "JARRA DE SANGRIA", kDrinks, "25.00", [](auto& p) { p.setText(Productos::allowedAreas, "2"); }),
         item("USD01", "VINO IMPORTADO", kDrinks, "0.00",
              [](auto& p) {
                  // item() works out the tax only for the local price, which stays zero here, so
                  // both currency prices are given by hand: 10.00 * 1.16 = 11.60.
                  p.move(Productos::currencyPrice1, d("10.00"));
                  p.move(Productos::currencyPrice1WithTax, d("11.60"));
              }),
         item("EXE01", "AGUA MINERAL", kDrinks, "3.00", [](auto& p) { p.setDigit(Productos::taxCode, 4); }),
         item("AGOT01", "TORTA AGOTADA", kCoffee, "8.00", [](auto& p) { p.move(Productos::stock, d("0.00")); })});
    // The assignment joins groups, not products: it names the burger group, which holds HAMB02,
    // and the supplies group, which holds CON01 and CON02. Moving either side to another group
    // means changing this record too.
    records::Record<records::ContornosAs> sides;
    sides.setText(records::ContornosAs::productGroup, kBurgers);
    sides.setText(records::ContornosAs::sideDishGroup, kSupplies);
    startup::writeRecords(data, records::ContornosAs::file, {std::string(sides.bytes())});
}

}  // namespace tools::demo::floor
