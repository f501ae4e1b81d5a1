// A station killed (SIGKILL) while it deletes an order line that went to the
// kitchen: at the audit record's write, at the line's removal and right
// after their commit, the line is gone with its audit record or still on
// the table with none. The station runs the deletion from the order screen
// as a waiter would, over the demo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/pedidos_r.h"
#include "records/record.h"
#include "tests/support/kill_points.h"
#include "tests/support/station_kill.h"

namespace {

using ostrel::testing::StationFixture;
using records::PedidosR;

// JOSE PEREZ deletes table 0002's hamburger with CARMEN ROJAS's authority.
constexpr const char* kDeleteScript = R"(clock 20261214 13000000
type txtClave 1111
click btnAceptar
expect-form frmEscogerMesa
type txtMesa 0002
key Enter
expect-form frmPedidos
key F4
expect-form frmAutorizacion
type txtClave 1234
click btnAceptar
expect-form frmEliminarRenglon
click btnAcceso(1)
type txtMotivo CLIENTE CAMBIO DE IDEA
click btnAceptar
expect-form frmPedidos
key F2
expect-form frmEscogerMesa
click btnSalir
expect-message Desea Salir del Sistema?
answer yes
)";

// The audit file as dumped, and the products left on table 0002 (the
// renumbering after the commit is not part of the deletion's unit).
struct Deletion {
    std::string audits;
    std::vector<std::string> products;
    bool operator==(const Deletion&) const = default;
};

Deletion deletionIn(StationFixture& station) {
    Deletion d{ostrel::testing::dumpFiles(station, {"AUDITORIAS"}), {}};
    for (const std::string& bytes : ostrel::testing::allRecords(station.data(), PedidosR::file)) {
        const records::ConstRecordRef<PedidosR> line(bytes);
        if (line.text(PedidosR::tableCode).starts_with("0002 "))
            d.products.emplace_back(line.text(PedidosR::productCode));
    }
    return d;
}

class KilledLineDeletion : public ::testing::TestWithParam<std::string> {};

TEST_P(KilledLineDeletion, LeavesTheLineWithNoAuditOrNeither) {
    StationFixture before;
    const Deletion untouched = deletionIn(before);
    StationFixture whole;
    ASSERT_EQ(ostrel::testing::runStationScript(whole, kDeleteScript, "OSTREL_TEST_NOTHING=1"), 0);
    const Deletion deleted = deletionIn(whole);
    ASSERT_NE(deleted.audits, untouched.audits);
    ASSERT_EQ(deleted.products.size() + 1, untouched.products.size());

    StationFixture killed;
    EXPECT_EQ(ostrel::testing::runStationScript(killed, kDeleteScript, GetParam()), -1) << "not killed";
    const Deletion after = deletionIn(killed);
    EXPECT_EQ(after == deleted, GetParam() == "OSTREL_KILL_AFTER_UNIT_COMMIT=1");
    EXPECT_TRUE(after == untouched || after == deleted) << after.audits;
}

INSTANTIATE_TEST_SUITE_P(EveryPoint, KilledLineDeletion,
                         ::testing::Values("OSTREL_KILL_AT_UNIT_WRITE=1", "OSTREL_KILL_AT_UNIT_WRITE=2",
                                           "OSTREL_KILL_AFTER_UNIT_COMMIT=1"),
                         [](const auto& tested) { return ostrel::testing::killSettingName(tested.param); });

}  // namespace
