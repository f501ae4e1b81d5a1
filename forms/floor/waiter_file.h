// What the waiter forms read of MESONEROS: the active waiters for the button
// grid, in code order, and one waiter by code when a choice is made. The
// file is opened read-only around each reading and closed at once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"

namespace forms::floor {

// The waiter grid of the picker and of the waiter change: 7 rows of 7.
inline constexpr std::size_t kWaiterButtons = 49;

struct GridWaiter {
    std::string code;  // 3 digits as stored
    std::string name;  // 30 characters as stored
};

// The first `limit` waiters in code order from "000" whose status does not
// read 1; deactivated ones take no place. A file that cannot be read gives
// what was read before the failure.
std::vector<GridWaiter> gridWaiters(const platform::data::DataContext& data, std::size_t limit = kWaiterButtons);

struct WaiterOnFile {
    bool found = false;
    bool deactivated = false;  // status reads 1 ("A")
    std::string name;          // 30 characters, "???.." padded when not found
    bool hasPassword = false;  // the password is not all blanks
};

// The waiter whose code is `code` (3 characters).
WaiterOnFile readWaiter(const platform::data::DataContext& data, std::string_view code);

}  // namespace forms::floor

namespace forms::floor {

// The notice for a chosen code without an active waiter (UTF-8).
inline constexpr std::string_view kWaiterNotAvailable = "Mesonero no existe o está desactivado!";

}  // namespace forms::floor
