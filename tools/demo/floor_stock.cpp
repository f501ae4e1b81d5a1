// The demo's stock: inventory items that the recipes of the hamburger and the
// mixed grill consume, every product with a stock of its own, block hours on
// the pool table's hour product, and the switches that make sales keep them
// (company: recipes 578, product stock 1266, hour block 925; desks 01 and 02:
// recipes 40).
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/indexed_file.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/inventarios.h"
#include "records/productos.h"
#include "records/record.h"
#include "tools/demo/floor_parts.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::floor {

namespace {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::values::Decimal;
using records::Inventarios;
using records::Productos;

std::string inventoryItem(std::string_view code, std::string_view name, int stock) {
    records::Record<Inventarios> r;
    r.setText(Inventarios::itemCode, code);
    r.setText(Inventarios::itemName, name);
    r.move(Inventarios::itemStock, Decimal{stock, 0});
    return std::string(r.bytes());
}

// Reads the record of `key` from `file`, lets `change` set its fields, rewrites it.
template <class L, class Change>
void amend(const platform::data::DataContext& data, std::string_view key, Change change) {
    IndexedFile file(data, L::file);
    if (!file.open(OpenMode::Update).ok()) return;
    records::RecordRef<L> area(file.area());
    area.clear();
    area.setKey(0, key);
    if (file.read().ok()) {
        change(area);
        if (!file.rewrite().ok()) throw std::runtime_error("no se pudo regrabar " + std::string(L::file));
    }
    (void)file.close();  // the write answered; the close commits nothing
}

struct Recipe {
    std::string_view product;
    std::vector<std::pair<std::string_view, int>> components;  // item and units per product
};

}  // namespace

void addStock(const platform::data::DataContext& data) {
    startup::writeRecords(
        data, Inventarios::file,
        {inventoryItem("CARNE", "CARNE DE RES (GR)", 20000), inventoryItem("PAN", "PAN DE HAMBURGUESA", 200),
         inventoryItem("PAPA", "PAPAS (GR)", 15000), inventoryItem("POLLO", "POLLO (GR)", 10000),
         inventoryItem("QUESO", "QUESO AMARILLO (GR)", 5000)});
    const std::vector<Recipe> recipes = {
        {"HAMB01", {{"PAN", 1}, {"CARNE", 150}, {"QUESO", 30}}},
        {"PAR01", {{"CARNE", 300}, {"POLLO", 200}, {"PAPA", 250}}},
    };
    for (std::string_view code : {"CAF01", "HAMB01", "HORA", "JUG01", "PAR01", "PAS01", "POL01", "REF01"})
        amend<Productos>(data, code, [&](records::RecordRef<Productos>& p) {
            p.move(Productos::stock, Decimal{10000, 2});
            p.setDigit(Productos::stockExempt, code == "HORA" ? 1 : 0);
            p.move(Productos::blockHours, Decimal{code == "HORA" ? 2 : 0, 0});
            for (const Recipe& recipe : recipes) {
                if (recipe.product != code) continue;
                for (std::size_t i = 0; i < recipe.components.size(); ++i) {
                    const int n = static_cast<int>(i) + 1;
                    p.setText(Productos::recipeComponent(n), recipe.components[i].first);
                    p.move(Productos::recipeQuantity(n), Decimal{recipe.components[i].second, 0});
                }
            }
        });
    amend<records::Empresas>(data, "1", [](records::RecordRef<records::Empresas>& c) {
        c.setDigit(records::Empresas::inventoryPostingA, 1);
        c.setDigit(records::Empresas::stockControl, 1);
        c.setDigit(records::Empresas::tableTimeBlock, 1);
    });
    for (std::string_view desk : {"01", "02"})
        amend<records::Cajas>(data, desk, [](records::RecordRef<records::Cajas>& d) {
            d.setDigit(records::Cajas::inventoryPostingC, 1);
        });
}

}  // namespace tools::demo::floor
