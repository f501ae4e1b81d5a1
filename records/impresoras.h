// IMPRESORAS: the printers of the installation, read-only for the system (a
// shared file: one record area per run).
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status: 1 (or "A") deactivated
//        1     3  printer code (primary key)
//        4    30  printer name (key 2, duplicates)
//       34   120  bump-bar folder (blank: none)
//      154   120  printer command before the file name
//      274   120  printer command after the file name
//      395    50  heading text 1; entry n = 1..12 at 395 + 60(n-1): 50
//                 bytes of text, then 10 read by no form
//     1115    20  printer model ("<NINGUNA>", "EPSON", ...), compared whole
//     1136     1  kitchen-monitor flag
//     1137     1  kitchen-display flag
//     1138     2  fiscal amount width ("11", "12"; anything else 10)
//     1140     2  relay wait, seconds
//
// Records of 2115 bytes; the fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Impresoras;

namespace printers_layout {
// Heading text n (1..12): the first 50 of the entry's 60 bytes.
constexpr TextField<Impresoras> heading(int n) { return {"heading", 395 + 60 * (n - 1), 50}; }
}  // namespace printers_layout

struct Impresoras {
    using Layout = Impresoras;
    using Text = TextField<Impresoras>;
    static constexpr std::string_view file = "IMPRESORAS";
    static constexpr int length = 2115;

    static constexpr DigitField<Impresoras> status{"status", 0};
    static constexpr CodeField<Impresoras> printerCode{"printerCode", 1, 3};
    static constexpr Text printerName{"printerName", 4, 30};
    static constexpr Text bumpBarFolder{"bumpBarFolder", 34, 120};
    static constexpr Text commandBefore{"commandBefore", 154, 120};
    static constexpr Text commandAfter{"commandAfter", 274, 120};
    static constexpr int headings = 12;
    // Heading text n (1..12).
    static constexpr Text heading(int n) { return printers_layout::heading(n); }
    static constexpr Text model{"model", 1115, 20};
    static constexpr DigitField<Impresoras> kitchenMonitorFlag{"kitchenMonitorFlag", 1136};
    static constexpr DigitField<Impresoras> kitchenDisplayFlag{"kitchenDisplayFlag", 1137};
    static constexpr Text fiscalAmountWidth{"fiscalAmountWidth", 1138, 2};
    static constexpr UnsignedField<Impresoras> relayWait{"relayWait", 1140, 2};

    // The model of a printer with none.
    static constexpr std::string_view noModel = "<NINGUNA>";

    static constexpr auto fields = fieldList(
        status, printerCode, printerName, bumpBarFolder, commandBefore, commandAfter, printers_layout::heading(1),
        printers_layout::heading(2), printers_layout::heading(3), printers_layout::heading(4),
        printers_layout::heading(5), printers_layout::heading(6), printers_layout::heading(7),
        printers_layout::heading(8), printers_layout::heading(9), printers_layout::heading(10),
        printers_layout::heading(11), printers_layout::heading(12), model, kitchenMonitorFlag, kitchenDisplayFlag,
        fiscalAmountWidth, relayWait);
    static constexpr auto fillers = fillerList(
        Filler<Impresoras>{"unused394", 394, 1}, Filler<Impresoras>{"headingSpare1", 445, 10},
        Filler<Impresoras>{"headingSpare2", 505, 10}, Filler<Impresoras>{"headingSpare3", 565, 10},
        Filler<Impresoras>{"headingSpare4", 625, 10}, Filler<Impresoras>{"headingSpare5", 685, 10},
        Filler<Impresoras>{"headingSpare6", 745, 10}, Filler<Impresoras>{"headingSpare7", 805, 10},
        Filler<Impresoras>{"headingSpare8", 865, 10}, Filler<Impresoras>{"headingSpare9", 925, 10},
        Filler<Impresoras>{"headingSpare10", 985, 10}, Filler<Impresoras>{"headingSpare11", 1045, 10},
        Filler<Impresoras>{"headingSpare12", 1105, 10}, Filler<Impresoras>{"unused1135", 1135, 1},
        Filler<Impresoras>{"unused1142", 1142, 973});
    static constexpr auto keys = keyList(primaryKey(printerCode), duplicatesKey(printerName));
};
static_assert(checkLayout<Impresoras>());

}  // namespace records
