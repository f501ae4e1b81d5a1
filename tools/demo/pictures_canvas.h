// A small paint box for the demo's pictures: a canvas of 16 palette colours,
// a few shapes, a 5x7 letter set, and the canvas written as a 4-bit Windows
// bitmap (".BMP"), the format the forms load.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tools::demo::pictures {

// The palette. Face is the button face, so icons sit on their buttons.
enum Colour : std::uint8_t {
    Black,
    White,
    Face,
    Grey,
    DarkGrey,
    Red,
    DarkRed,
    Green,
    DarkGreen,
    Blue,
    Navy,
    Yellow,
    Orange,
    Brown,
    Cyan,
    Beige,
};

class Canvas {
public:
    Canvas(int width, int height, Colour background);

    int width() const { return width_; }
    int height() const { return height_; }
    Colour at(int x, int y) const;

    // Points outside the canvas are ignored by every shape.
    void dot(int x, int y, Colour c);
    void fill(int x, int y, int w, int h, Colour c);
    void frame(int x, int y, int w, int h, Colour c);
    void line(int x0, int y0, int x1, int y1, Colour c, int thickness = 1);
    void disc(int cx, int cy, int r, Colour c);
    void ring(int cx, int cy, int r, int thickness, Colour c);
    // Letters of the 5x7 set, each `scale` pixels a dot, one dot column apart.
    void text(int x, int y, std::string_view letters, int scale, Colour c);
    static int textWidth(std::string_view letters, int scale);

    // The 4-bit bitmap file's bytes.
    std::string bitmap() const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

// The 5x7 dots of a letter, one string per row ('#' set); nullptr for a
// letter the set lacks (drawn as a blank).
const char* const* glyph(char letter);

// Writes the canvas to `file`, creating its folder; throws std::runtime_error.
void save(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace tools::demo::pictures
