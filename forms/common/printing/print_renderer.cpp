/*
 * Expands the markers of one template line from left to right. renderLine copies the template into
 * a longer work line and walks it, and insertField or insertCodes rewrites the line from the
 * marker onward. The walk then continues through the inserted text, so a value may itself hold
 * markers. A flag travels with each character to keep literal text out of that rescan. Positions
 * passed around count from 1, string indexes from 0.
 */
#include "forms/common/printing/print_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/text/ascii.h"

namespace forms::common {
namespace {

// The tail gives the scan room beyond the line: a length of 200 makes 320 positions, enough for a
// limit of 250 and for the characters read ahead of a marker.
constexpr int kWorkTail = 120;
constexpr int kNumberWidth = 14;  // an edited number's digits in its entry

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The work line with, per position, whether the scan may look at it.
struct WorkLine {
    std::string text;
    // True marks a character from a literal entry, which never starts a marker. Both members must
    // keep the same size and move together.
    std::vector<bool> literal;

    char at(int position) const { return text[static_cast<std::size_t>(position - 1)]; }
    bool scanned(int position) const { return !literal[static_cast<std::size_t>(position - 1)]; }
};

// On false, `number` may hold a partial value, so callers must test the result before using it.
bool threeDigits(const WorkLine& line, int from, int& number) {
    number = 0;
    for (int i = 0; i < 3; ++i) {
        const char c = line.at(from + i);
        if (!isDigit(c)) return false;
        number = number * 10 + (c - '0');
    }
    return true;
}

// Width characters: digits, a blank counting 0.
bool width(const WorkLine& line, int from, int& value) {
    value = 0;
    for (int i = 0; i < 2; ++i) {
        const char c = line.at(from + i);
        if (c != ' ' && !isDigit(c)) return false;
        // A blank holds its decimal place: " 5" is 5, but "5 " is 50.
        value = value * 10 + (c == ' ' ? 0 : c - '0');
    }
    return true;
}

// INSERTARCAMPO, the scan on the "@" at `p`.
void insertField(WorkLine& line, int p, const RenderContext& context, int offset) {
    const int length = context.sizes.lineLength;
    const int work = static_cast<int>(line.text.size());
    // The longest marker takes seven positions, p to p + 6, so this test covers the lookups below.
    if (p + 6 > work) return;
    int number = 0;
    if (!threeDigits(line, p + 1, number)) return;
    // The offset lets one template line serve several rows: "@050" with offset 3 reads entry 53.
    const int entry = number + offset;
    const char letter = line.at(p + 4);
    const bool sized = letter == 'A' || letter == 'B' || letter == 'N' || letter == 'O';
    int w = 0;
    if (sized && !width(line, p + 5, w)) return;

    std::string inserted;
    std::vector<bool> insertedLiteral;
    // The short form replaces only "@nnn"; the character after it remains as ordinary text.
    int markerLength = 4;
    bool cut = false;
    const ValueTable& values = context.values;
    auto take = [&](int from, int count) {  // `count` value characters from 0-based `from`
        // Reading from + count characters first makes the cut at `from` yield exactly `count`.
        const std::string text = values.read(entry, from + count).substr(static_cast<std::size_t>(from));
        for (int i = 0; i < count; ++i) {
            inserted.push_back(text[static_cast<std::size_t>(i)]);
            insertedLiteral.push_back(values.literalAt(entry, from + i));
        }
    };
    if (sized) {
        markerLength = 7;
        const bool thisCopy = (letter == 'A' || letter == 'N') || context.copyNumber == context.copySelected;
        if (!thisCopy) {
            // On another copy the marker and everything after it go blank, not just the field.
            cut = true;
        } else if (letter == 'A' || letter == 'B') {
            take(0, w);
        } else {
            // The digits sit at the right of the 14 characters, so a narrow width keeps the last
            // ones: width 6 takes characters 9 to 14. Width 20 puts 6 blanks before all 14.
            const int shown = std::min(w, kNumberWidth);
            inserted.assign(static_cast<std::size_t>(w - shown), ' ');
            insertedLiteral.assign(inserted.size(), false);
            take(kNumberWidth - shown, shown);
        }
    } else {
        const int scan = context.sizes.scanLimit;
        const std::string value = values.read(entry, scan);
        const auto last = value.find_last_not_of(' ');
        // An entry that is all blank still inserts one blank.
        take(0, last == std::string::npos ? 1 : static_cast<int>(last) + 1);
    }

    WorkLine result{std::string(static_cast<std::size_t>(work), ' '),
                    std::vector<bool>(static_cast<std::size_t>(work))};
    std::copy_n(line.text.begin(), p - 1, result.text.begin());
    std::copy_n(line.literal.begin(), p - 1, result.literal.begin());
    if (!cut) {
        int to = p - 1;  // 0-based
        // Both loops stop at the line length, so a long value pushes the end of the line out and a
        // short one pulls it left over blanks.
        for (std::size_t i = 0; i < inserted.size() && to < length; ++i, ++to) {
            result.text[static_cast<std::size_t>(to)] = inserted[i];
            result.literal[static_cast<std::size_t>(to)] = insertedLiteral[i];
        }
        for (int from = p - 1 + markerLength; from < length && to < length; ++from, ++to) {
            result.text[static_cast<std::size_t>(to)] = line.text[static_cast<std::size_t>(from)];
            result.literal[static_cast<std::size_t>(to)] = line.literal[static_cast<std::size_t>(from)];
        }
    }
    line = std::move(result);
}

// INSERTARCODIGOS, the scan on the "|" at `p`.
void insertCodes(WorkLine& line, int p, const RenderContext& context) {
    const int length = context.sizes.lineLength;
    const int work = static_cast<int>(line.text.size());
    if (p + 3 > work) return;
    int number = 0;
    // A number outside 1 to 12 has no heading, and its marker stays as text.
    if (!threeDigits(line, p + 1, number) || number < 1 || number > 12) return;
    std::string heading = context.headings[static_cast<std::size_t>(number - 1)];
    // Padding keeps each group below inside the string even when the heading is shorter.
    heading.resize(50, ' ');
    std::string codes;
    // Up to ten codes stand in groups of four, three digits and a separator: "027 064" gives two
    // bytes. A blank group ends the list, while one with a non-digit is skipped.
    for (std::size_t group = 0; group < 40; group += 4) {
        const std::string_view digits(heading.data() + group, 3);
        if (digits == "   ") break;
        if (!isDigit(digits[0]) || !isDigit(digits[1]) || !isDigit(digits[2])) continue;
        codes.push_back(context.codes.byte((digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0')));
    }
    // With no usable code the marker itself stays in the line, which is what blank headings lead
    // to.
    if (codes.empty()) return;

    // The copy is needed because more than four codes shift the rest to the right, over characters
    // not yet moved.
    const WorkLine before = line;
    const int k = static_cast<int>(codes.size());
    for (int i = 0; i < k; ++i) {
        line.text[static_cast<std::size_t>(p - 1 + i)] = codes[static_cast<std::size_t>(i)];
        line.literal[static_cast<std::size_t>(p - 1 + i)] = false;
    }
    int to = p - 1 + k;
    // Unlike a field, codes may push text into the tail: ten codes replacing four characters move
    // the end of a full line six positions past its length.
    for (int from = p - 1 + 4; from < length && to < work; ++from, ++to) {
        line.text[static_cast<std::size_t>(to)] = before.text[static_cast<std::size_t>(from)];
        line.literal[static_cast<std::size_t>(to)] = before.literal[static_cast<std::size_t>(from)];
    }
    // A shorter insertion leaves the vacated end of the line blank.
    for (; to < length; ++to) {
        line.text[static_cast<std::size_t>(to)] = ' ';
        line.literal[static_cast<std::size_t>(to)] = false;
    }
}

}  // namespace

PrinterHeadings blankHeadings() {
    PrinterHeadings headings;
    headings.fill(std::string(50, ' '));
    return headings;
}

std::string renderLine(std::string_view templateLine, const RenderContext& context, int offset) {
    const int length = context.sizes.lineLength;
    const auto work = static_cast<std::size_t>(length + kWorkTail);
    WorkLine line{std::string(work, ' '), std::vector<bool>(work, false)};
    std::copy_n(templateLine.begin(), std::min(templateLine.size(), static_cast<std::size_t>(length)),
                line.text.begin());

    // The limit is held to the work line's size, so at() stays in range whatever sizes a job
    // gives.
    const int limit = std::min(context.sizes.scanLimit, static_cast<int>(work));
    for (int p = 1; p <= limit; ++p) {
        // The "|" test comes second, so an inserted value that begins with "|" is expanded at the
        // same position. One that begins with "@" is not, since the walk moves on, and so a value
        // naming itself cannot loop forever.
        if (line.at(p) == '@' && line.scanned(p)) insertField(line, p, context, offset);
        if (line.at(p) == '|' && line.scanned(p)) insertCodes(line, p, context);
    }
    return line.text;
}

}  // namespace forms::common
