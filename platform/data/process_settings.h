// The data layer's settings of the whole process: how the C library keeps
// the heap and how the embedded engine allocates and journals. They hold for
// every connection of the process and must be made before the engine starts
// (its first connection), so each program that works data says them first
// thing at its start: the station (app/), the data tool (tools/ostrel-data).
// makeStore() says them too before it makes a store, for a program that
// starts elsewhere (a test, a benchmark); they are made once, whichever
// comes first.
#pragma once

namespace platform::data {

void configureProcess();

}  // namespace platform::data
