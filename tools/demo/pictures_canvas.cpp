/*
 * Paints shapes into a buffer of one palette index per pixel and packs the result into a 16-colour
 * Windows bitmap. Every shape ends in dot(), directly or through fill(), so clipping at the canvas
 * edge happens in that one place. bitmap() reads the buffer back through at() and writes the
 * headers, the palette and the rows; save() puts those bytes on disk. The order of kPalette has to
 * match the Colour values, since a pixel stores nothing but its index.
 */
#include "tools/demo/pictures_canvas.h"
#include "platform/files/file_modes.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace tools::demo::pictures {

namespace {

// Palette entries as red, green, blue.
constexpr std::uint8_t kPalette[16][3] = {
    {0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}, {0xF0, 0xF0, 0xF0}, {0xC0, 0xC0, 0xC0},
    {0x60, 0x60, 0x60}, {0xE0, 0x20, 0x20}, {0x90, 0x10, 0x10}, {0x30, 0xB0, 0x30},
    {0x10, 0x70, 0x10}, {0x30, 0x60, 0xE0}, {0x10, 0x20, 0x70}, {0xF8, 0xD0, 0x20},
    {0xF0, 0x80, 0x10}, {0x80, 0x50, 0x20}, {0x40, 0xD0, 0xE0}, {0xF4, 0xE8, 0xD0},
};

// text() reads seven rows of five characters from each glyph without checking lengths, so the
// letter set has to keep to this size.
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// Writes the low byte first, as the bitmap format wants: 118 in four bytes becomes 76 00 00 00 in
// hexadecimal.
void putLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// Both sizes must be positive, and their product has to fit an int because it is multiplied before
// the cast.
Canvas::Canvas(int width, int height, Colour background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), background) {}

// Pixels lie row by row from the top. Unlike dot(), this does no range check, so the caller must
// stay inside the canvas.
Colour Canvas::at(int x, int y) const { return static_cast<Colour>(pixels_[static_cast<std::size_t>(y * width_ + x)]); }

// Both axes need the test: x equal to the width would otherwise land on the first pixel of the
// next row.
void Canvas::dot(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y * width_ + x)] = c;
}

// A zero or negative width or height paints nothing.
void Canvas::fill(int x, int y, int w, int h, Colour c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) dot(i, j, c);
}

// The border lies inside the w by h box, hence the -1 on the bottom and right edges.
void Canvas::frame(int x, int y, int w, int h, Colour c) {
    fill(x, y, w, 1, c);
    fill(x, y + h - 1, w, 1, c);
    fill(x, y, 1, h, c);
    fill(x + w - 1, y, 1, h, c);
}

// Bresenham's line: `err` tracks the drift from the ideal line in whole numbers, with dy kept
// negative. From (4,13) to (9,19), dx is 5, dy is -6 and err starts at -1; e2 is -2, both tests
// pass, and the first step goes diagonally to (5,14).
void Canvas::line(int x0, int y0, int x1, int y1, Colour c, int thickness) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        // The pen is a square around the point: thickness 3 covers one pixel on each side,
        // thickness 2 only the one to the left and above.
        fill(x0 - thickness / 2, y0 - thickness / 2, thickness, thickness, c);
        // Tested after painting, so the end point is drawn and a line of no length still leaves
        // one mark.
        if (x0 == x1 && y0 == y1) break;
        // Taken once, before `err` changes, so that both tests judge the same position.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::disc(int cx, int cy, int r, Colour c) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) dot(cx + x, cy + y, c);
}

void Canvas::ring(int cx, int cy, int r, int thickness, Colour c) {
    const int inner = r - thickness;
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const int d = x * x + y * y;
            // The inner edge is excluded: radius 8 and thickness 2 paint squared distances 37 to
            // 64, so a disc of radius 6 fits inside without overlap. The thickness must not exceed
            // the radius, as the squaring loses the sign of `inner`.
            if (d <= r * r && d > inner * inner) dot(cx + x, cy + y, c);
        }
}

void Canvas::text(int x, int y, std::string_view letters, int scale, Colour c) {
    for (char letter : letters) {
        if (const char* const* rows = glyph(letter))
            for (int row = 0; row < kGlyphHeight; ++row)
                for (int col = 0; col < kGlyphWidth; ++col)
                    if (rows[row][col] == '#') fill(x + col * scale, y + row * scale, scale, scale, c);
        // Outside the test on the glyph, so a letter the set lacks still takes its width.
        x += (kGlyphWidth + 1) * scale;
    }
}

int Canvas::textWidth(std::string_view letters, int scale) {
    if (letters.empty()) return 0;
    // The gap after the last letter is taken off: six letters at scale 3 give 6 * 6 * 3 - 3 = 105.
    return static_cast<int>(letters.size()) * (kGlyphWidth + 1) * scale - scale;
}

std::string Canvas::bitmap() const {
    // Bitmap rows are padded to a multiple of four bytes: 140 pixels need 70 bytes and take 72.
    const int rowBytes = ((width_ * 4 + 31) / 32) * 4;
    // File header, information header and sixteen palette entries of four bytes: 118 bytes before
    // the first pixel.
    const std::uint32_t pixelOffset = 14 + 40 + 16 * 4;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(rowBytes * height_);
    std::string out;
    out.reserve(pixelOffset + imageSize);
    // File header.
    out += "BM";
    putLittle(out, pixelOffset + imageSize, 4);
    putLittle(out, 0, 4);
    putLittle(out, pixelOffset, 4);
    // Information header: 4 bits a pixel, no compression, 16 colours.
    putLittle(out, 40, 4);
    putLittle(out, static_cast<std::uint32_t>(width_), 4);
    // A positive height declares the rows as stored bottom-up, which the loop at the end has to
    // follow.
    putLittle(out, static_cast<std::uint32_t>(height_), 4);
    putLittle(out, 1, 2);
    putLittle(out, 4, 2);
    putLittle(out, 0, 4);
    putLittle(out, imageSize, 4);
    putLittle(out, 3780, 4);  // 96 dots an inch
    putLittle(out, 3780, 4);
    putLittle(out, 16, 4);
    putLittle(out, 16, 4);
    for (const auto& rgb : kPalette) {
        // Palette entries are stored blue, green, red and a zero byte, the reverse of kPalette.
        out.push_back(static_cast<char>(rgb[2]));
        out.push_back(static_cast<char>(rgb[1]));
        out.push_back(static_cast<char>(rgb[0]));
        out.push_back(0);
    }
    // Rows bottom-up, two pixels a byte, the left one in the high half.
    for (int y = height_ - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(rowBytes), '\0');
        for (int x = 0; x < width_; ++x) {
            const auto value = static_cast<std::uint8_t>(at(x, y));
            auto& byte = row[static_cast<std::size_t>(x / 2)];
            // The row starts zeroed, so each half can be merged in with an OR: White (1) on the
            // left and Navy (10) on the right give 0x1A.
            byte = static_cast<char>(static_cast<std::uint8_t>(byte) | (x % 2 == 0 ? value << 4 : value));
        }
        out += row;
    }
    return out;
}

void save(const Canvas& canvas, const std::filesystem::path& file) {
    std::error_code why;
    if (!platform::files::writeStationFile(file, canvas.bitmap(), why))
        throw std::runtime_error("no se pudo escribir la imagen " + file.string() + ": " + why.message());
}

}  // namespace tools::demo::pictures
