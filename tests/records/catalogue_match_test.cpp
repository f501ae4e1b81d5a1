// The data layer's catalogue comes from the record layouts. Every file's
// length and key ranges are part of the stored format (a store keeps them in
// its meta table and refuses a file made with others), so the catalogue must
// give exactly the shapes the files were made with, listed here.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "records/data_catalogue.h"
#include "records/files.h"
#include "tests/support/case_name.h"

namespace {

using platform::data::KeyRange;

struct Shape {
    int length;
    // Start and length of each key, the start counted from 1: AMBIENTES has one byte at 1, then 30
    // bytes from 2. The lists are compared with ==, so the order of the keys counts too.
    std::vector<KeyRange> keys;
    // Off unless a row says so. Rows fill the members by position, so a counter file must first
    // write false for scratch, as CONSECUTIVOS does.
    bool scratch = false;
    bool counter = false;
};

// Built on the first call and kept, so the reference stays valid and the name list and the tests
// read the same table.
const std::map<std::string, Shape>& storedShapes() {
    // The figures are written out, not taken from the layouts; taking them from there would make
    // the comparison prove nothing. Some files share a shape: HISTORICO-R has that of FACTURAS-R,
    // and TEMPORAL-R that of PEDIDOS-R except that it is marked scratch.
    static const std::map<std::string, Shape> shapes = {
        {"AMBIENTES", {532, {{1, 1}, {2, 30}}}},
        {"AUDITORIAS", {1185, {{1, 19}}}},
        {"BLOQUEO", {1041, {{1, 20}}}},
        {"CAJAS", {1209, {{1, 2}}}},
        {"CIERRES", {1079, {{1, 18}}}},
        {"CIERRES-DOCUMENTOS", {1065, {{1, 22}}}},
        {"CLIENTES", {1056, {{1, 12}, {13, 50}}}},
        {"CLIENTESCNE", {163, {{1, 12}, {13, 50}}}},
        {"COMANDAS-IMPRESION", {4000, {{1, 36}}}},
        {"CONSECUTIVOS", {1147, {{1, 2}}, false, true}},
        {"CONTEODINERO", {1627, {{1, 2}}}},
        {"CONTORNOS-AS", {521, {{1, 20}}}},
        {"CUENTASPORCOBRAR", {1671, {{1, 28}, {29, 28}, {57, 20}, {77, 20}, {97, 10}, {107, 18}}}},
        {"DENOMINACIONES", {526, {{1, 2}}}},
        {"DETALLES", {2187, {{1, 13}, {14, 20}, {34, 28}, {62, 28}}}},
        {"EMPRESAS", {3422, {{1, 1}}}},
        {"ESTADO-SISTEMA", {1074, {{1, 2}}, false, true}},
        {"FACTURAS-R", {1258, {{1, 13}, {14, 23}, {37, 20}, {57, 28}, {85, 28}}}},
        {"HISTORICO-R", {1258, {{1, 13}, {14, 23}, {37, 20}, {57, 28}, {85, 28}}}},
        {"FACTURAS-T", {1688, {{1, 10}, {11, 18}, {29, 11}, {40, 28}, {68, 20}, {88, 8}, {96, 8}}}},
        {"HISTORICO-T", {1688, {{1, 10}, {11, 18}, {29, 11}, {40, 28}, {68, 20}, {88, 8}, {96, 8}}}},
        {"FORMASPAGO", {544, {{1, 3}, {4, 30}}}},
        {"GASTOS", {1094, {{1, 10}}}},
        {"GASTOS-H", {1102, {{1, 18}}}},
        {"GRUPOS", {1153, {{1, 10}}}},
        {"IMPRESORAS", {2115, {{1, 3}, {4, 30}}}},
        {"INVENTARIOS", {1120, {{1, 20}, {21, 50}, {71, 10}}, false, true}},
        {"LOGIN", {1059, {{1, 28}}}},
        {"MESAS", {575, {{1, 20}, {21, 30}}}},
        {"MESONEROS", {534, {{1, 3}, {4, 30}}}},
        {"MONITOR", {4688, {{1, 9}, {10, 8}}}},
        {"OPERACIONES", {1195, {{1, 13}, {14, 13}, {27, 28}, {55, 28}}}},
        {"PEDIDOS-R", {1217, {{1, 28}, {29, 23}, {52, 20}}}},
        {"TEMPORAL-R", {1217, {{1, 28}, {29, 23}, {52, 20}}, true}},
        {"TEMP-MESA", {1197, {{1, 28}, {29, 23}, {52, 20}}, true}},
        {"PEDIDOS-T", {1152, {{1, 20}, {21, 3}}}},
        {"PRODUCTOS", {5134, {{1, 20}, {21, 50}, {71, 60}}, false, true}},
        {"TASASIVA", {537, {{1, 8}}}},
        {"TEMPORAL-FR", {1258, {{1, 13}, {14, 23}, {37, 20}}, true}},
        {"TIPOSMESA", {532, {{1, 1}, {2, 30}}}},
        {"USUARIOS", {643, {{1, 12}}}},
    };
    return shapes;
}

// Gives one test per file, so a failure names its file and the other files are still checked.
std::vector<std::string> storedNames() {
    std::vector<std::string> names;
    for (const auto& entry : storedShapes()) names.push_back(entry.first);
    return names;
}

TEST(CatalogueMatch, TheRecordsCatalogueHoldsEveryFileOnceBuilt) {
    const auto catalogue = records::dataCatalogue();
    // The shape tests look up each listed name; the equal count here rules out a catalogue entry
    // that the table lacks.
    ASSERT_EQ(catalogue->entries().size(), storedShapes().size());
    EXPECT_EQ(catalogue, records::dataCatalogue()) << "built once, shared by every caller";
}

class CatalogueShapes : public ::testing::TestWithParam<std::string> {};

TEST_P(CatalogueShapes, TheRecordsCatalogueGivesTheFileTheShapeItWasMadeWith) {
    const std::string& name = GetParam();
    // at cannot throw here, as the names come from this same map.
    const Shape& shape = storedShapes().at(name);
    const auto* entry = records::dataCatalogue()->find(name);
    // Stops on a missing file, since the checks below read through entry.
    ASSERT_NE(entry, nullptr) << "the catalogue lacks this file";
    EXPECT_EQ(entry->layout.recordLength, shape.length);
    // Compares the number of keys, their order, and each start and length; describeKeys puts the
    // catalogue's side into the failure message.
    EXPECT_EQ(entry->layout.keys, shape.keys) << entry->layout.describeKeys();
    EXPECT_EQ(entry->scratch, shape.scratch);
    EXPECT_EQ(entry->counter, shape.counter);
}

INSTANTIATE_TEST_SUITE_P(CatalogueMatch, CatalogueShapes, ::testing::ValuesIn(storedNames()),
                         ostrel::testing::CaseNamer());

}  // namespace
