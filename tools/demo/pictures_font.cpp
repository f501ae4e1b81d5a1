// The letters the demo's pictures write: the name "Ostrel", in capitals and
// in small letters.
#include "tools/demo/pictures_canvas.h"

namespace tools::demo::pictures {

namespace {

struct Letter {
    char letter;
    // Seven rows from top to bottom, each five characters wide, '#' forming the stroke: 'T' is
    // "#####" followed by six times "..#..".
    const char* rows[7];
};

// The small 's', 'r' and 'e' leave their first two rows blank, so they stand on the same bottom
// row as the capitals.
constexpr Letter kLetters[] = {
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'s', {".....", ".....", ".####", "#....", ".###.", "....#", "####."}},
    {'t', {"..#..", "..#..", "#####", "..#..", "..#..", "..#.#", "...#."}},
    {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
    {'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
};

}  // namespace

// The match is case-sensitive; the result points into the static table, so nobody frees it.
const char* const* glyph(char letter) {
    for (const auto& l : kLetters)
        if (l.letter == letter) return l.rows;
    // Letters without an entry, such as 'o' or a blank, end here.
    return nullptr;
}

}  // namespace tools::demo::pictures
