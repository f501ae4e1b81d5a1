// Small helpers the order screen's source files share.
#pragma once

#include <string>
#include <string_view>

#include "platform/items/item.h"

namespace forms::order {

inline constexpr std::string_view kTitle = "QV";

// What the button grid shows, and what follows the choice of a product.
inline constexpr std::string_view kGridGroups = "GRUPO";
inline constexpr std::string_view kGridProducts = "PRODUCTO";
inline constexpr std::string_view kGridSideDishes = "CONTORNO";
inline constexpr std::string_view kAfterChoiceBack = "SALIR";
inline constexpr std::string_view kAfterChoiceStay = "QUEDARSE";

// A code of digits shown as a number: "007" shows 7, "000" shows 0.
std::string codeAsNumber(std::string_view digits);

// The item holds `value`, blank-padded.
bool itemReads(const platform::items::Item& item, std::string_view value);

}  // namespace forms::order
