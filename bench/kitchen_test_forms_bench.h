// The kitchen-order test forms' benchmarks of bench_kitchen
// (kitchen_test_forms_bench.cpp).
#pragma once

// Registers the four test-form benchmarks: `otherLines` lines of other
// tables and of other documents beside the 50 printed (--other-lines=N,
// 100,000 by default), `runs` timed runs each (--runs=N, 50 by default).
void registerTestFormBenchmarks(int otherLines, int runs);
