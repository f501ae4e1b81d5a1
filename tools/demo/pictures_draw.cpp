// The pictures the forms load, drawn for the demo: the logo with the name
// "Ostrel", the button icons, the floor background and the area buttons'
// "serving" picture, all in the company's picture folder.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "tools/demo/pictures_canvas.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::startup {

using namespace pictures;

namespace {

// The icons' coordinates are written for this side length; changing it does not rescale them.
constexpr int kIcon = 24;

// A serving dome on its plate, the restaurant's sign, centred at (cx, base)
// on a `ground` background.
void servingDome(Canvas& c, int cx, int base, int radius, Colour dome, Colour ground) {
    // The order matters: the full disc comes first, the ground colour then wipes its lower half,
    // and the plate is laid over the wiped part. `ground` must therefore equal the canvas
    // background, or a patch would show.
    c.disc(cx, base, radius, dome);
    c.fill(cx - radius - 1, base + 1, 2 * radius + 3, radius + 1, ground);
    // At least two pixels thick: radius 8 would give 1, while radius 30 gives 6.
    const int plate = std::max(2, radius / 5);
    c.fill(cx - radius - radius / 4, base + 1, 2 * (radius + radius / 4) + 1, plate, DarkGrey);
    // The knob's centre is one knob radius above the dome's top, so the two touch: for the logo,
    // 62 - 30 - 5 = 27.
    c.disc(cx, base - radius - std::max(1, radius / 6), std::max(1, radius / 6), DarkGrey);
}

Canvas logo() {
    Canvas c(140, 118, White);
    c.frame(0, 0, 140, 118, Navy);
    // A second frame one pixel further in makes the border two pixels wide.
    c.frame(1, 1, 138, 116, Navy);
    servingDome(c, 70, 62, 30, Orange, White);
    const std::string_view name = "Ostrel";
    // Centred by its measured width: (140 - 105) / 2 puts the name at x = 17.
    c.text((140 - Canvas::textWidth(name, 3)) / 2, 82, name, 3, Navy);
    return c;
}

Canvas search() {
    Canvas c(kIcon, kIcon, Face);
    // The glass has the ring's inner radius, 8 - 2 = 6, so no gap is left between them.
    c.disc(10, 10, 6, Cyan);
    c.ring(10, 10, 8, 2, Navy);
    // The handle starts on the ring itself, 5 right and 5 below its centre, and so joins the lens.
    c.line(15, 15, 21, 21, Brown, 3);
    return c;
}

Canvas leave() {
    Canvas c(kIcon, kIcon, Face);
    c.fill(3, 2, 9, 20, Brown);
    c.frame(3, 2, 9, 20, DarkRed);
    c.dot(9, 12, Yellow);
    c.line(13, 12, 21, 12, Red, 3);
    // Both strokes of the arrowhead end at the shaft's tip, (21,12).
    c.line(17, 8, 21, 12, Red, 2);
    c.line(17, 16, 21, 12, Red, 2);
    return c;
}

Canvas check() {
    Canvas c(kIcon, kIcon, Face);
    c.line(4, 13, 9, 19, DarkGreen, 3);
    // Starts where the short stroke ended and is painted over it, so the corner takes the lighter
    // green.
    c.line(9, 19, 20, 5, Green, 3);
    return c;
}

Canvas diskette() {
    Canvas c(kIcon, kIcon, Face);
    c.fill(3, 3, 18, 18, Navy);
    c.fill(7, 3, 10, 6, Grey);
    c.fill(13, 4, 2, 4, DarkGrey);
    c.fill(6, 12, 12, 9, White);
    c.fill(7, 14, 10, 1, Blue);
    c.fill(7, 17, 10, 1, Blue);
    return c;
}

Canvas calendar() {
    Canvas c(kIcon, kIcon, Face);
    c.fill(3, 4, 18, 17, White);
    c.frame(3, 4, 18, 17, DarkGrey);
    // Painted after the frame, so the red band covers the frame's top edge and the upper part of
    // its sides.
    c.fill(3, 4, 18, 5, Red);
    c.fill(7, 2, 2, 4, DarkGrey);
    c.fill(15, 2, 2, 4, DarkGrey);
    // Twelve day marks, four pixels apart across and three down; the last ends at (19,18), inside
    // the frame.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) c.fill(6 + col * 4, 11 + row * 3, 2, 2, DarkGrey);
    return c;
}

Canvas printer() {
    Canvas c(kIcon, kIcon, Face);
    c.fill(7, 2, 10, 8, White);
    c.frame(7, 2, 10, 8, Grey);
    // The body covers the bottom row of the sheet behind it, and the front sheet is painted later
    // over the body, so the paper seems to pass through.
    c.fill(2, 9, 20, 9, Grey);
    c.frame(2, 9, 20, 9, DarkGrey);
    c.fill(18, 11, 2, 2, Green);
    c.fill(6, 15, 12, 7, White);
    c.frame(6, 15, 12, 7, Grey);
    c.fill(8, 18, 8, 1, DarkGrey);
    return c;
}

Canvas monitor() {
    Canvas c(kIcon, kIcon, Face);
    c.fill(2, 2, 20, 15, DarkGrey);
    c.fill(4, 4, 16, 11, Cyan);
    c.fill(10, 17, 4, 3, DarkGrey);
    c.fill(6, 20, 12, 2, DarkGrey);
    return c;
}

Canvas remove() {
    Canvas c(kIcon, kIcon, Face);
    c.line(5, 5, 18, 18, Red, 3);
    c.line(18, 5, 5, 18, Red, 3);
    return c;
}

Canvas serving() {
    Canvas c(kIcon, kIcon, Face);
    // The ground colour is the button face, so the wiped half of the dome blends into the icon's
    // background.
    servingDome(c, 12, 16, 8, Orange, Face);
    return c;
}

// The floor: light tiles.
Canvas floorBackground() {
    // Grid lines every 48 pixels, starting at 0, make 16 vertical and 11 horizontal ones; the last
    // tiles are cut off by the edge.
    Canvas c(767, 497, Beige);
    for (int x = 0; x < c.width(); x += 48) c.fill(x, 0, 1, c.height(), White);
    for (int y = 0; y < c.height(); y += 48) c.fill(0, y, c.width(), 1, White);
    return c;
}

// The seat forms' background: plain grey, the size of their image control.
Canvas seatsBackground() { return Canvas(241, 392, Grey); }

}  // namespace

// Draws, maps and saves one picture at a time. An unmapped name or a failed write throws and ends
// the run, leaving the pictures already saved in place.
void writePictures(const platform::data::StationPaths& paths) {
    const std::string folder(kPictureFolder);
    // The table holds functions, not canvases, so a picture is drawn only when its turn comes.
    // SIRVIENDO.BMP gives its whole path instead of using `folder`.
    const std::pair<std::string, std::function<Canvas()>> files[] = {
        {folder + "LOGO256.BMP", logo},       {folder + "BUSCAR.BMP", search},
        {folder + "SALIRP.BMP", leave},       {folder + "VISTOBUE.BMP", check},
        {folder + "DISKETTE.BMP", diskette},  {folder + "CALENDAR.BMP", calendar},
        {folder + "IMPRESOR.BMP", printer},   {folder + "MONITOR.BMP", monitor},
        {folder + "ELIMINAR.BMP", remove},    {folder + std::string(kBackgroundPicture), floorBackground},
        {"IMAGENES\\SIRVIENDO.BMP", serving}, {folder + std::string(kSeatsBackgroundPicture), seatsBackground},
    };
    for (const auto& [name, draw] : files) {
        // The names use backslashes, as the forms' paths do; map() turns them into the station's
        // real path, which is tested before anything is drawn.
        const auto mapped = paths.map(name);
        if (!mapped) throw std::runtime_error("ruta de imagen inválida: " + name);
        save(draw(), mapped.path);
    }
}

}  // namespace tools::demo::startup
