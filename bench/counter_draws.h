// bench_data DIR --counter-draws [DRAWS]: processes drawing counter numbers
// at once (counter_draws.cpp).
#pragma once

#include <string>

// Makes DIR's CONSECUTIVOS anew and runs rounds of 1, 8 and 16 processes,
// each drawing `draws` numbers; prints one table. 0 when it ran.
int runCounterDraws(const std::string& dir, int draws);
