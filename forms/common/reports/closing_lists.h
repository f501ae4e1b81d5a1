// The desk and printer lists of the closing forms (the money count, the
// closing form, the options menu): each entry is a name blank-padded to 100
// characters followed by its code (a desk's 2 digits, a printer's 3), and
// the procedures find a chosen desk or printer by the code at position 101,
// never by the name.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "platform/data/status.h"

namespace platform::forms {
class Control;
}

namespace forms::common {

inline constexpr std::size_t kListEntryCodeAt = 100;
inline constexpr std::size_t kDeskCodeLength = 2;
inline constexpr std::size_t kPrinterCodeLength = 3;

// The desk list's first entry, the desk code "00".
inline constexpr std::string_view kNoDeskName = "<NINGUNA>";
inline constexpr std::string_view kNoDesk = "00";

// `name` blank-padded to 100 characters, then `code`.
std::string listEntry(std::string_view name, std::string_view code);

// The code of an entry, `length` characters from position 101; blank when
// the entry is shorter (no entry chosen).
std::string entryCode(std::string_view entry, std::size_t length);

// "<NINGUNA>", then every desk of CAJAS in code order that is not
// deactivated: all of them when `everyDesk`, otherwise only `ownDesk`.
// What opening CAJAS answered; a missing file leaves "<NINGUNA>" alone.
platform::data::FileOutcome fillDeskList(platform::forms::Control& list, const platform::data::DataContext& data,
                                         bool everyDesk, std::string_view ownDesk);

// Every printer of IMPRESORAS in code order that is not deactivated ("A").
platform::data::FileOutcome fillPrinterList(platform::forms::Control& list, const platform::data::DataContext& data);

// Chooses entry 1, then the entry whose code is `code` when one is (every
// entry is compared); nothing when the list is empty.
void chooseEntryByCode(platform::forms::Control& list, std::string_view code);

}  // namespace forms::common
