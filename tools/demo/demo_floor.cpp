// The floor part of the demo restaurant (areas, tables, waiters, open orders).
#include "tools/demo/demo.h"

namespace tools::demo {

void addFloorData(const DemoOptions&, const platform::data::DataContext&) {}

}  // namespace tools::demo
