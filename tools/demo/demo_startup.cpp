// The start-up part of the demo restaurant (company, users, cash desks, tax
// periods, station configuration, pictures).
#include "tools/demo/demo.h"

namespace tools::demo {

void addStartupData(const DemoOptions&, const platform::data::DataContext&) {}

}  // namespace tools::demo
