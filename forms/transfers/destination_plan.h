// The floor plan the two move pickers paint: the tables of one area on up to
// 42 buttons, each captioned with the table's name alone and coloured silver
// (free), yellow (an open order) or red (an issued, unpaid document; disabled
// for a user barred from settling tables). Seat sub-tables, deactivated
// tables and codes sorting below "0" are never shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"

namespace forms::transfers {

// BackColor values (0x00BBGGRR) of the pickers.
namespace plan_colour {
inline constexpr std::uint32_t kSilver = 0xC0C0C0;  // a free table; an area not shown
inline constexpr std::uint32_t kYellow = 0x00FFFF;  // an open order
inline constexpr std::uint32_t kRed = 0x0000FF;     // an issued, unpaid document
inline constexpr std::uint32_t kCyan = 0xFFFF00;    // the area shown
}  // namespace plan_colour

inline constexpr int kPlanButtons = 42;

// The caption of a table button from the table's 30-character name: its
// first five words (a blank ends a word, so two blanks give an empty word),
// a word and the next both non-empty joined by CR LF, a 20-character word
// joined to the next without one; at most 50 characters.
std::string planCaption(std::string_view name);

struct PlanTable {
    std::string code;  // 20 characters
    std::string name;  // 30 characters
    std::string caption;
    std::uint32_t colour = plan_colour::kSilver;
    bool enabled = true;
};

// The tables of area `areaCode` in code order, at most kPlanButtons; the
// three files are opened read-only for the painting. A failed read throws
// ReadFailed: no table is painted on what could not be read.
std::vector<PlanTable> planTables(const platform::data::DataContext& data, std::string_view areaCode,
                                  bool settleTablesBarred);

}  // namespace forms::transfers
