// The column names of a store's table that both engines share: alternate key
// `key`'s value and its duplicate sequence ("k1", "s1").
#pragma once

#include <string>

namespace platform::data {

inline std::string k(int key) { return "k" + std::to_string(key); }
inline std::string s(int key) { return "s" + std::to_string(key); }

}  // namespace platform::data
