// What the floor plan paints on one table button, without forms or files:
// the caption (words of the table's name, then the waiter's and customer's
// first words or the block-until moment), the state colour, and the check of
// a table block against the station's working date and time.
//
// The caption rule is the floor plan's own: other forms split names by other
// rules (waiter_picker_caption.h, waiter_change_caption.h), kept apart.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/floor/caption_width.h"

namespace forms::floor {

// BackColor values (0x00BBGGRR) of the floor plan.
namespace floor_colour {
inline constexpr std::uint32_t kSilver = 0xC0C0C0;   // a shown table, an area not shown
inline constexpr std::uint32_t kCyan = 0xFFFF00;     // the area shown
inline constexpr std::uint32_t kYellow = 0x00FFFF;   // occupied; an area with occupied or pending tables
inline constexpr std::uint32_t kBlue = 0xFF0000;     // occupied, pre-bill printed
inline constexpr std::uint32_t kGreen = 0x00FF00;    // the table's green switch
inline constexpr std::uint32_t kRed = 0x0000FF;      // a pending invoice
inline constexpr std::uint32_t kWhite = 0xFFFFFF;    // blocked
inline constexpr std::uint32_t kMagenta = 0xFF00FF;  // a seat of the table is in use
}  // namespace floor_colour

inline constexpr double kTableFontSize = 9.25;
inline constexpr double kCustomerFontSize = 8.25;

// Caption lines are 20 characters; six of them, of which only 1 to 4 are filled.
inline constexpr std::size_t kCaptionLineWidth = 20;
inline constexpr std::size_t kCaptionLines = 6;
using CaptionLines = std::array<std::string, kCaptionLines>;

// One word of a text: the characters from `from` up to the next blank (one
// blank ends a word, so two blanks in a row give an empty word) or the end.
struct Word {
    std::string_view text;
    bool endedByBlank = false;
    std::size_t blankAt = 0;  // where the ending blank stands, when there is one
};
Word wordAt(std::string_view text, std::size_t from);

struct CaptionFacts {
    std::string_view tableName;  // 30 characters as stored
    bool orderTotalNotZero = false;
    bool showWaiter = false;          // company switch: waiter's first word on occupied tables
    bool showCustomer = false;        // company switch: customer's first word on occupied tables
    std::string_view waiterName;      // 30 characters, blanks when unknown
    std::string_view customerName;    // 50 characters, blanks when unknown
    bool showBlock = false;           // table blocks in use and this table blocked
    std::string_view blockUntilDate;  // YYYYMMDD
    std::string_view blockUntilTime;  // HHMMSScc
};

struct Caption {
    std::string text;  // Windows-1252, lines joined by CR LF, at most 50 characters
    double fontSize = kTableFontSize;
};

// The lines before the breaks: the table name's first two words, then the
// waiter and customer lines or the block-until date and time.
CaptionLines captionLines(const CaptionFacts& facts);
// A line holding a word of 18 characters or less gets CR LF at its first
// blank when a later line holds a word, so a blank line between two words
// (no waiter line before the customer's) never glues them together.
void insertLineBreaks(CaptionLines& lines);
// Each line up to its first blank, in order, cut at 50 characters.
std::string joinCaption(const CaptionLines& lines);
// The three steps, and the font that goes with them.
Caption tableCaption(const CaptionFacts& facts);

// "DD/MM/YYYY" of a YYYYMMDD text and "HH:MM" of a HHMMSScc text, taken
// character by character.
std::string blockDateText(std::string_view yyyymmdd);
std::string blockTimeText(std::string_view hhmmsscc);

// The block has run out once the working date is later than the block-until
// date, or the same day with a later time (to the hundredth: the very moment
// itself has not run out). Compared as digit texts; the 10-character
// TIEMPO-SISTEMA against the 8-digit time followed by two blanks.
bool blockRunOut(std::string_view fechaSistema, std::string_view tiempoSistema, std::string_view untilDate,
                 std::string_view untilTime);

// The notice of a run-out block: "Tiempo Vencido de: " and the first 20
// characters of the table's name (Windows-1252).
std::string timeExpiredNotice(std::string_view tableName);

struct StateFacts {
    bool occupied = false;          // order total not zero, or a time-charged table
    bool preBillPrinted = false;    // the order header's pre-bill flag is "S"
    bool blueAfterPreBill = false;  // the cash desk's switch for it
    bool green = false;             // the table's green switch
    bool pendingInvoice = false;
    bool settleBar = false;  // the user may not take payment for tables
    bool blocked = false;    // table blocks in use and this table blocked
};

struct TableLook {
    std::uint32_t colour = floor_colour::kSilver;
    bool enabled = true;
    bool areaYellow = false;  // the area's button turns yellow
};

// Later rules win: white over red, red over green, green over blue and yellow.
TableLook tableLook(const StateFacts& facts);

// The user's own-table switch keeps every other table off the plan, unless the
// own table is "0000" (none).
bool hiddenByOwnTable(bool ownTableSwitch, std::string_view ownTable, std::string_view tableCode);

}  // namespace forms::floor
