// The pickers' floor plan with one of its reads failing, at every read: the
// tables are painted as the files hold them, or the painting stops with the
// file's message; a failed read never paints an order or a pending document
// away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/common/record_access.h"
#include "forms/transfers/destination_plan.h"
#include "platform/data/fault_seams.h"
#include "platform/operation/operation.h"
#include "records/facturas_t.h"
#include "records/mesas.h"
#include "records/pedidos_t.h"
#include "tests/forms/transfers/transfer_records.h"
#include "tests/support/armed_faults.h"
#include "tests/support/data_context.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"

namespace {

using forms::transfers::PlanTable;
using namespace transferstest;

// A free table, one with an order and one with a pending document.
void prepare(const platform::data::DataContext& data) {
    ostrel::testing::loadRecords(data, records::Mesas::file, {table("0001"), table("0002"), table("0003")});
    ostrel::testing::loadRecords(data, records::PedidosT::file, {order("0002", "007", 1000)});
    ostrel::testing::loadRecords(data, records::FacturasT::file, {unpaidDocument("0100000007", "0003")});
}

std::vector<std::string> painted(const std::vector<PlanTable>& tables) {
    std::vector<std::string> out;
    for (const PlanTable& t : tables) out.push_back(t.code.substr(0, 4) + " " + std::to_string(t.colour));
    return out;
}

TEST(FailedReadPlan, ATableIsPaintedAsTheFilesHoldItOrThePaintingStops) {
    ostrel::testing::TempWorkdir folder;
    const auto data = ostrel::testing::dataContext(folder);
    prepare(data);
    const auto start = platform::data::readsSoFar();
    const auto whole = painted(forms::transfers::planTables(data, "A", false));
    const int reads = static_cast<int>(platform::data::readsSoFar() - start);
    ASSERT_EQ(whole.size(), 3u);
    for (int n : ostrel::testing::readPoints(reads)) {
        SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(reads) + " failed");
        platform::operation::Scope operation;
        ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(n));
        try {
            EXPECT_EQ(painted(forms::transfers::planTables(data, "A", false)), whole);
        } catch (const forms::common::ReadFailed&) {
        }
    }
}

}  // namespace
