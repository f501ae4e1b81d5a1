// bench_data DIR --multi-file-commit [UNITS]: one operation's durable commit
// across several data files in the embedded engine's possible layouts
// (multi_file_commit.cpp).
#pragma once

#include <string>

// Times UNITS operations in each layout under DIR and prints one table; 0 when it ran.
int runMultiFileCommit(const std::string& dir, int units);
