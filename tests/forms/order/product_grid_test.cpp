// The order screen's button grid on the real form: a group's products over
// three pages, a product with side dishes, the side-dish page until the last
// one is chosen, and a group whose stay flag keeps its page.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/contornos_as.h"
#include "tests/forms/order/product_entry_fixture.h"

namespace {

using namespace producttest;

std::string sideDishAssignment(const char* productGroup, const char* sideDishGroup) {
    Record<records::ContornosAs> r;
    r.setText(records::ContornosAs::productGroup, productGroup);
    r.setText(records::ContornosAs::sideDishGroup, sideDishGroup);
    return std::string(r.bytes());
}

TEST(ProductGrid, GroupProductsPagesSideDishesAndAStayingGroup) {
    ProductStation station;
    std::vector<std::string> products;
    for (int i = 1; i <= 45; ++i) {
        char code[8], name[16];
        std::snprintf(code, sizeof code, "P%02d", i);
        std::snprintf(name, sizeof name, "PLATO %02d", i);
        products.push_back(product(code, name, "5.00", [i](auto& p) {
            if (i == 1) p.move(Productos::sideDishCount, Decimal{2, 0});
        }));
    }
    const auto inGroup = [](const char* g) {
        return [g](Record<Productos>& p) { p.setText(Productos::groupCode, g); };
    };
    products.push_back(product("S1", "PAPAS", "0.50", inGroup("GC")));
    products.push_back(product("S2", "ENSALADA", "0.50", inGroup("GC")));
    products.push_back(product("B1", "AGUA", "1.00", inGroup("G2")));
    station.load("PRODUCTOS", products);
    auto staying = group("G2", 0);
    staying[records::Grupos::stayFlag.offset] = '1';
    station.load("GRUPOS", {group("G1", 1), staying, group("GC", 0)});
    station.load("CONTORNOS-AS", {sideDishAssignment("G1", "GC")});

    const auto run = station.order(
        "expect-caption Pedido(1) G1\nclick Pedido(1)\n"
        "expect-caption Pedido(1) PLATO\\n01\nexpect-visible Pedido(20) yes\n"
        "click btnPantallaProducto(2)\nexpect-caption Pedido(1) PLATO\\n21\n"
        "click btnPantallaProducto(2)\nexpect-caption Pedido(5) PLATO\\n45\nexpect-visible Pedido(6) no\n"
        "click btnPantallaProducto(2)\nexpect-caption Pedido(1) PLATO\\n41\n"
        "click btnPantallaProducto(1)\nclick btnPantallaProducto(1)\nexpect-caption Pedido(1) PLATO\\n01\n"
        "click Pedido(1)\nexpect-caption Pedido(1) ENSALADA\nexpect-caption Pedido(2) PAPAS\n"
        "click Pedido(2)\nexpect-caption Pedido(1) ENSALADA\nclick Pedido(1)\nexpect-caption Pedido(1) G1\n"
        "click Pedido(2)\nexpect-caption Pedido(1) AGUA\nclick Pedido(1)\nexpect-caption Pedido(1) AGUA\n"
        "click Pedido(1)\nclick BtnGrupos\nexpect-caption Pedido(3) GC\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    std::vector<std::string> codes;
    for (const auto& line : station.lines()) codes.push_back(trimmed(line, PedidosR::productCode));
    EXPECT_EQ(codes, (std::vector<std::string>{"P01", "S1", "S2", "B1", "B1"}));
}

// A product button takes the product's picture name as the record holds it,
// a whole path: the picture folder is not put in front (a bare name is looked
// for in the working folder, not in the folder), and no picture at all when
// the captions carry the codes (company byte 787).
class ProductPictures : public ::testing::TestWithParam<bool> {};

TEST_P(ProductPictures, AreTheRecordsPathsUnchanged) {
    const bool codeCaptions = GetParam();
    ProductStation station;
    std::filesystem::create_directories(station.workdir().path() / "IMAGENES");
    for (const char* name : {"P01.BMP", "P02.BMP"}) std::ofstream(station.workdir().path() / "IMAGENES" / name) << "BM";
    station.item(items::kCampo).set("IMAGENES\\");
    station.item(items::kTamanoCampo).set("10");
    station.load(
        "PRODUCTOS",
        {product("P01", "PLATO UNO", "5.00", [](auto& p) { p.setText(Productos::picture, "IMAGENES\\P01.BMP"); }),
         product("P02", "PLATO DOS", "5.00", [](auto& p) { p.setText(Productos::picture, "P02.BMP"); })});
    station.company([&](auto& c) { c.setDigit(records::Empresas::codeCaptions, codeCaptions ? 1 : 0); });
    const auto run = station.order("click Pedido(1)\nexpect-visible Pedido(2) yes\n");
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(run.transcript.find("P01.BMP"), std::string::npos) << run.transcript;
    EXPECT_EQ(run.transcript.find("no existe el archivo de imagen \"P02.BMP\"") != std::string::npos, !codeCaptions)
        << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(ProductGrid, ProductPictures, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& named) {
                             return std::string(named.param ? "CodeCaptions" : "NameCaptions");
                         });

}  // namespace
