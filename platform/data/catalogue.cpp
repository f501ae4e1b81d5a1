// The data files of the system with their record lengths and keys.
#include "platform/data/catalogue.h"

#include <vector>

namespace platform::data {

namespace {

CatalogueEntry entry(std::string_view name, int length, std::vector<KeyRange> keys, bool scratch = false,
                     bool counter = false) {
    return CatalogueEntry{name, Layout{length, std::move(keys)}, scratch, counter};
}

const std::vector<CatalogueEntry>& entries() {
    static const std::vector<CatalogueEntry> all = {
        entry("AMBIENTES", 532, {{1, 1}, {2, 30}}),
        entry("AUDITORIAS", 1185, {{1, 19}}),
        entry("BLOQUEO", 1041, {{1, 20}}),
        entry("CAJAS", 1209, {{1, 2}}),
        entry("CIERRES", 1079, {{1, 18}}),
        entry("CLIENTES", 1056, {{1, 12}, {13, 50}}),
        entry("CLIENTESCNE", 163, {{1, 12}, {13, 50}}),
        entry("CONSECUTIVOS", 1147, {{1, 2}}, false, true),
        entry("CONTEODINERO", 1627, {{1, 2}}),
        entry("CONTORNOS-AS", 521, {{1, 20}}),
        entry("CUENTASPORCOBRAR", 1671, {{1, 28}, {29, 28}, {57, 20}, {77, 20}, {97, 10}, {107, 18}}),
        entry("DENOMINACIONES", 526, {{1, 2}}),
        entry("DETALLES", 2187, {{1, 13}, {14, 20}, {34, 28}, {62, 28}}),
        entry("EMPRESAS", 3422, {{1, 1}}),
        entry("FACTURAS-R", 1258, {{1, 13}, {14, 23}, {37, 20}, {57, 28}, {85, 28}}),
        entry("HISTORICO-R", 1258, {{1, 13}, {14, 23}, {37, 20}, {57, 28}, {85, 28}}),
        entry("FACTURAS-T", 1688, {{1, 10}, {11, 18}, {29, 11}, {40, 28}, {68, 20}, {88, 8}, {96, 8}}),
        entry("HISTORICO-T", 1688, {{1, 10}, {11, 18}, {29, 11}, {40, 28}, {68, 20}, {88, 8}, {96, 8}}),
        entry("FORMASPAGO", 544, {{1, 3}, {4, 30}}),
        entry("GASTOS", 1094, {{1, 10}}),
        entry("GASTOS-H", 1102, {{1, 18}}),
        entry("GRUPOS", 1153, {{1, 10}}),
        entry("IMPRESORAS", 2115, {{1, 3}, {4, 30}}),
        entry("INVENTARIOS", 1120, {{1, 20}, {21, 50}, {71, 10}}),
        entry("LOGIN", 1059, {{1, 28}}),
        entry("MESAS", 575, {{1, 20}, {21, 30}}),
        entry("MESONEROS", 534, {{1, 3}, {4, 30}}),
        entry("MONITOR", 4688, {{1, 9}, {10, 8}}),
        entry("OPERACIONES", 1195, {{1, 13}, {14, 13}, {27, 28}, {55, 28}}),
        entry("PEDIDOS-R", 1217, {{1, 28}, {29, 23}, {52, 20}}),
        entry("TEMPORAL-R", 1217, {{1, 28}, {29, 23}, {52, 20}}, true),
        entry("TEMP-MESA", 1197, {{1, 28}, {29, 23}, {52, 20}}, true),
        entry("PEDIDOS-T", 1152, {{1, 20}, {21, 3}}),
        entry("PRODUCTOS", 5134, {{1, 20}, {21, 50}, {71, 60}}),
        entry("TASASIVA", 537, {{1, 8}}),
        entry("TEMPORAL-FR", 1258, {{1, 13}, {14, 23}, {37, 20}}, true),
        entry("TIPOSMESA", 532, {{1, 1}, {2, 30}}),
        entry("USUARIOS", 643, {{1, 12}}),
    };
    return all;
}

}  // namespace

const CatalogueEntry* findDataFile(std::string_view name) {
    for (const CatalogueEntry& e : entries())
        if (e.name == name) return &e;
    return nullptr;
}

std::span<const CatalogueEntry> allDataFiles() { return entries(); }

}  // namespace platform::data
