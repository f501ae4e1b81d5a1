/*
 * Turns facts about one table into what its button shows, working only from the arguments. For the
 * caption, captionLines fills fixed-width lines, insertLineBreaks writes CR LF into them and
 * joinCaption glues them together; that order matters, since joinCaption drops whatever follows a
 * line's first blank. Colour and enabling come from tableLook, while block expiry and own-table
 * hiding are separate yes-or-no tests whose answers the caller has to apply.
 */
#include "forms/floor/floor_painter.h"

#include <algorithm>

#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/date.h"

namespace forms::floor {
namespace {

using platform::text::isBlank;

constexpr std::size_t kDateWidth = 8;     // YYYYMMDD
constexpr std::size_t kTimeWidth = 8;     // HHMMSScc
constexpr std::size_t kMomentWidth = 10;  // TIEMPO-SISTEMA: the time and two blanks
constexpr std::size_t kNoticeNameWidth = 20;
constexpr std::size_t kTableCodeWidth = 20;
constexpr std::string_view kNoOwnTable = "0000";

// A word moved into a caption line: cut to 20 characters or blank-filled.
std::string toLine(std::string_view word) { return platform::text::fit(word, kCaptionLineWidth); }

std::string firstWordLine(std::string_view text) { return toLine(wordAt(text, 0).text); }

}  // namespace

Word wordAt(std::string_view text, std::size_t from) {
    if (from >= text.size()) return {};
    const std::size_t blank = text.find(' ', from);
    // Without a further blank the word runs to the end and blankAt carries no position, so
    // endedByBlank must be tested before blankAt is used. The word is a view into text, which must
    // outlive it.
    if (blank == std::string_view::npos) return {text.substr(from), false, 0};
    return {text.substr(from, blank - from), true, blank};
}

CaptionLines captionLines(const CaptionFacts& facts) {
    CaptionLines lines;
    lines.fill(std::string(kCaptionLineWidth, ' '));

    // The table name's first word, and its second unless the first ended at
    // the name's last position.
    const Word first = wordAt(facts.tableName, 0);
    // For "BARRA 12" the first word ends at the blank in position 5 and the second is read from 6.
    // With two blanks between them the second word is empty and its line stays blank.
    lines[0] = toLine(first.text);
    if (first.endedByBlank && first.blankAt + 1 != facts.tableName.size())
        lines[1] = toLine(wordAt(facts.tableName, first.blankAt + 1).text);

    if (facts.orderTotalNotZero && facts.showWaiter) lines[2] = firstWordLine(facts.waiterName);
    if (facts.orderTotalNotZero && facts.showCustomer && !isBlank(facts.customerName))
        lines[3] = firstWordLine(facts.customerName);

    // The block's date and time take over the waiter's and customer's lines, so this step must
    // come after theirs. It does not depend on the order total.
    if (facts.showBlock) {
        lines[2] = firstWordLine(blockDateText(facts.blockUntilDate));
        lines[3] = firstWordLine(blockTimeText(facts.blockUntilTime));
    }
    return lines;
}

// A line ends with a break when a later line holds a word. (Looking only at
// the very next line glued a one-word name to the waiter, "BARRAJUAN", and a
// name to the customer when no waiter line stood between them.)
void insertLineBreaks(CaptionLines& lines) {
    for (std::size_t i = 0; i + 1 < 5; ++i) {
        std::string& line = lines[i];
        bool laterWord = false;
        for (std::size_t j = i + 1; j < 5; ++j) laterWord = laterWord || !isBlank(lines[j]);
        if (isBlank(line) || !laterWord) continue;
        const std::size_t blank = line.find(' ');
        // Only a word of 18 characters or less leaves room for the pair.
        if (blank == std::string::npos || blank + 2 > kCaptionLineWidth) continue;
        // The pair overwrites two padding blanks, so the line keeps its 20 characters and the
        // break survives the cut in joinCaption: "BARRA" has its blank at 5, gets CR LF at 5 and
        // 6, and is then cut at 7.
        line[blank] = '\r';
        line[blank + 1] = '\n';
    }
}

std::string joinCaption(const CaptionLines& lines) {
    std::string caption;
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string& line = lines[i];
        caption += platform::text::cut(line, line.find(' '));
    }
    // Four words of 18 characters with three breaks make 78, so the cut can fall inside a word,
    // here the third.
    if (caption.size() > kCaptionWidth) caption.resize(kCaptionWidth);
    return caption;
}

Caption tableCaption(const CaptionFacts& facts) {
    CaptionLines lines = captionLines(facts);
    insertLineBreaks(lines);
    // This repeats the test captionLines uses for the customer line; the two must change together,
    // or the font no longer follows that line's rule.
    const bool customerLine = facts.orderTotalNotZero && facts.showCustomer && !isBlank(facts.customerName);
    return {joinCaption(lines), customerLine ? kCustomerFontSize : kTableFontSize};
}

std::string blockDateText(std::string_view d) {
    return platform::values::dateToDisplay(d, platform::values::DateParts::AsStored);
}

std::string blockTimeText(std::string_view t) { return platform::values::timeToDisplay(t); }

bool blockRunOut(std::string_view fechaSistema, std::string_view tiempoSistema, std::string_view untilDate,
                 std::string_view untilTime) {
    using platform::text::cut;
    using platform::text::fit;
    const std::string_view date = cut(fechaSistema, kDateWidth);
    const std::string_view until = cut(untilDate, kDateWidth);
    if (date != until) return date > until;
    // Both sides are 10 characters wide, so text order is time order. With a block until 14300000
    // on the same day, a system time of 14300000 answers false and 14300001 answers true.
    return fit(tiempoSistema, kMomentWidth) > fit(cut(untilTime, kTimeWidth), kMomentWidth);
}

std::string timeExpiredNotice(std::string_view tableName) {
    const std::string_view name = platform::text::cut(tableName, kNoticeNameWidth);
    return platform::text::cp("Tiempo Vencido de: ") + std::string(name);
}

TableLook tableLook(const StateFacts& f) {
    TableLook look;
    if (f.occupied) {
        look.colour = floor_colour::kYellow;
        look.areaYellow = true;
        if (f.preBillPrinted && f.blueAfterPreBill) look.colour = floor_colour::kBlue;
    }
    // From here each test overwrites the colour, so the order of the tests is the priority. An
    // occupied table with a pending invoice and a block ends white, yet keeps areaYellow and, with
    // settleBar, stays disabled.
    if (f.green) look.colour = floor_colour::kGreen;
    if (f.pendingInvoice) {
        look.colour = floor_colour::kRed;
        if (f.settleBar) look.enabled = false;
    }
    if (f.blocked) look.colour = floor_colour::kWhite;
    return look;
}

bool hiddenByOwnTable(bool ownTableSwitch, std::string_view ownTable, std::string_view tableCode) {
    if (!ownTableSwitch) return false;
    // Both codes are widened to 20 so that trailing blanks cannot make equal codes differ: own
    // table "0012" keeps 0012 on the plan, padded or not, and hides 0013.
    const std::string own = platform::text::fit(ownTable, kTableCodeWidth);
    if (platform::text::holdsPadded(own, kNoOwnTable)) return false;
    return own != platform::text::fit(tableCode, kTableCodeWidth);
}

}  // namespace forms::floor
