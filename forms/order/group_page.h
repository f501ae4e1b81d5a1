// The groups page of the order screen's button grid: the first twenty groups
// in code order that are active, not hidden and meant for this desk (a desk
// field of 0 or blanks means every desk), each with its caption laid out by
// the button caption rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"

namespace forms::order {

inline constexpr int kGridButtons = 20;

// The button caption rule: at most five words cut at every blank (20
// characters each, two blanks giving an empty word), a CR LF after a word
// of at most 18 characters that another word follows, joined and cut to 50.
// `length` is how much of the text counts (30 for group names, 50 for entries).
std::string buttonCaption(std::string_view text, std::size_t length);

struct GroupButton {
    std::string code;  // 10 characters
    std::string caption;
    int stay = 0;         // 1 keeps the grid on the group's products
    std::string picture;  // 80 characters, blank for none
};

// At most kGridButtons groups for desk `deskCode` (two digits); none when
// GRUPOS cannot be read (logged by the data layer).
std::vector<GroupButton> groupPage(const platform::data::DataContext& data, std::string_view deskCode);

}  // namespace forms::order
