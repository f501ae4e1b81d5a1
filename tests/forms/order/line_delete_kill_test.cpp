// A station killed (SIGKILL) while it deletes an order line that went to the
// kitchen: at the audit record's write, at the line's removal and right
// after their commit, the line is gone with its audit record or still on
// the table with none. The station runs the deletion from the order screen
// as a waiter would, over the demo.
// The same deletion with one of the run's reads failing, at every read: the
// line is gone with its audit record or still there with none, the waiter
// was told of a file's problem, and the next deletion goes through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/pedidos_r.h"
#include "records/record.h"
#include "tests/support/data_context.h"
#include "tests/support/folder_station.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"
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

std::vector<std::string> productsOn0002(const platform::data::DataContext& data) {
    std::vector<std::string> products;
    for (const std::string& bytes : ostrel::testing::allRecords(data, PedidosR::file)) {
        const records::ConstRecordRef<PedidosR> line(bytes);
        if (line.text(PedidosR::tableCode).starts_with("0002 ")) products.emplace_back(line.text(PedidosR::productCode));
    }
    return products;
}

Deletion deletionIn(StationFixture& station) {
    return {ostrel::testing::dumpFiles(station, {"AUDITORIAS"}), productsOn0002(station.data())};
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

// PEDIDOS-R is checked by its products: the renumbering after the commit
// is a step of its own, told when it fails.
TEST(FailedReadIssue, ALineDeletionGoesWithItsAuditRecordOrNotAtAllAndSaysSo) {
    std::size_t untouched = 0;
    {
        ostrel::testing::TempWorkdir folder;
        const auto data = ostrel::testing::dataContext(folder);
        ostrel::testing::buildDemoIn(data);
        untouched = productsOn0002(data).size();
    }
    ostrel::testing::failAtEveryRead({
        [](const platform::data::DataContext& data) { ostrel::testing::buildDemoIn(data); },
        [](const platform::data::DataContext& data) {
            return ostrel::testing::toldOfProblem(ostrel::testing::runOver(data, kDeleteScript));
        },
        {"AUDITORIAS"},
        [&](const platform::data::DataContext& data, bool whole) {
            EXPECT_EQ(productsOn0002(data).size(), untouched - (whole ? 1 : 0));
            const auto next = ostrel::testing::runOver(data, kDeleteScript);
            EXPECT_EQ(next.exitStatus, 0) << next.transcript << next.diagnostics;
            EXPECT_EQ(productsOn0002(data).size(), untouched - (whole ? 2 : 1));
        },
    });
}

}  // namespace
