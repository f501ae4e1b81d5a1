// The floor part of the demo restaurant (areas, tables, waiters, open orders
// and an unpaid document); tools/demo/floor_parts.h lists what each table shows.
#include "tools/demo/demo.h"
#include "tools/demo/floor_parts.h"

namespace tools::demo {

void addFloorData(const DemoOptions& options, const platform::data::DataContext& data) {
    floor::addAreas(data);
    floor::addTables(options, data);
    floor::addWaiters(data);
    floor::addOrders(options, data);
    floor::addKitchenSetup(data);
    floor::addStock(data);
    floor::addStockMovements(options, data);
    floor::addProductEntrySet(data);
}

}  // namespace tools::demo
