// The table block of an issued document: until when a table whose document
// sold a product with block hours stays blocked.
//
// The block runs from the document's date and time for the block hours, on
// the real calendar (days past a month's end, leap days and hours beyond 24
// or 100 counted); the hour is stored 00-23, except that a block ending at
// exactly 24:xx of the document's own day keeps the hour "24" on that day.
// Minutes, seconds and hundredths are those of the document time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace forms::order {

struct BlockUntil {
    std::string date;  // YYYYMMDD
    std::string time;  // HHMMSScc
};

// nullopt for no block (hours 0 or less) or a date or time that is not one.
std::optional<BlockUntil> blockUntil(std::string_view documentDate, std::string_view documentTime, int hours);

}  // namespace forms::order
