#include "Looks.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "ButtonSigns.hpp"

namespace artpainter {

namespace {

using paintkit::Canvas;
using paintkit::Fonts;
using paintkit::fromHsv;
using paintkit::mix;
using paintkit::Rgb;

constexpr Rgb kWhite{255, 255, 255, 255};
constexpr Rgb kInk{24, 20, 16, 255};
constexpr Rgb kGold{214, 176, 92, 255};
constexpr Rgb kChosen{255, 226, 96, 255};

std::string fileStem(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.rfind('.'));
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The hue of a family: the file name without its state, so a button's three states share one colour.
double familyHue(const std::string& path) {
    std::string stem = fileStem(path);
    for (const char* state : {"_off", "_on", "_disable"})
        if (endsWith(stem, state)) stem.resize(stem.size() - std::string(state).size());
    return paintkit::hueOf(stem);
}

// `text` centred in `box` at the largest size that fits, white over a dark shadow; nothing when none fits.
void caption(Canvas& canvas, Fonts& fonts, const std::string& text, SDL_Rect box, int largest,
             Rgb colour = kWhite) {
    if (text.empty() || box.w <= 4 || box.h <= 4) return;
    const int size = Canvas::fittingSize(fonts, text, box.w - 4, box.h, std::min(largest, box.h), 7);
    if (size == 0) return;
    TTF_Font* font = fonts.at(size);
    const int top = box.y + (box.h - TTF_FontHeight(font)) / 2;
    canvas.centredLine(font, text, box.x + box.w / 2 + 1, top + 1, box.w, {0, 0, 0, 160});
    canvas.centredLine(font, text, box.x + box.w / 2, top, box.w, colour);
}

SDL_Rect whole(const Canvas& canvas) {
    return {0, 0, canvas.width(), canvas.height()};
}

void paintButton(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    const std::string stem = fileStem(e.path);
    const bool pressed = endsWith(stem, "_on"), disabled = endsWith(stem, "_disable");
    const double hue = familyHue(e.path);
    const SDL_Rect box = whole(canvas);
    const int radius = std::max(3, std::min(box.w, box.h) / 5);
    const int edge = std::max(2, std::min(box.w, box.h) / 16);
    if (disabled) {
        canvas.roundedBox(box, radius, {118, 118, 118, 255}, edge, {70, 70, 70, 255});
    } else if (pressed) {
        // Pressed or chosen: darker body, a bright gold edge and the face sunk by a pixel or two.
        canvas.roundedBox(box, radius, fromHsv(hue, 0.7, 0.42), edge + 1, kChosen);
    } else {
        canvas.roundedBox(box, radius, fromHsv(hue, 0.6, 0.78), edge, fromHsv(hue, 0.7, 0.35));
        const SDL_Rect shine{box.x + edge + radius / 2, box.y + edge + 1, box.w - 2 * edge - radius,
                             std::max(1, (box.h - 2 * edge) / 3)};
        canvas.roundedBox(shine, radius / 2, fromHsv(hue, 0.35, 0.92));
    }
    const ButtonSign sign = buttonSign(stem);
    std::string glyph = e.label.empty() ? sign.text : e.label;
    if (stem.rfind("check", 0) == 0 && !pressed) glyph.clear();  // a box is ticked only when on
    SDL_Rect inside{edge * 2, edge * 2 + (pressed ? 1 : 0), box.w - edge * 4, box.h - edge * 4};
    if (sign.atLeft) inside.w = inside.w * 2 / 5;
    caption(canvas, fonts, glyph, inside, box.h * 2 / 3, disabled ? Rgb{200, 200, 200, 255} : kWhite);
}

void paintFrame(const ArtEntry& e, Canvas& canvas, Fonts& fonts, bool inner) {
    const SDL_Rect box = whole(canvas);
    const int small = std::min(box.w, box.h);
    const int edge = std::clamp(small / 40, 1, inner ? 2 : 4);
    const int radius = std::clamp(small / 12, 2, 14);
    const Rgb body = inner ? Rgb{74, 62, 50, 235} : Rgb{38, 34, 52, 240};
    canvas.roundedBox(box, radius, body, edge, inner ? Rgb{150, 120, 72, 255} : kGold);
    if (!inner && small >= 40) {
        const int corner = std::clamp(small / 14, 4, 12);
        for (const auto& [x, y] :
             std::array<std::pair<int, int>, 4>{{{edge * 2, edge * 2},
                                                 {box.w - edge * 2 - corner, edge * 2},
                                                 {edge * 2, box.h - edge * 2 - corner},
                                                 {box.w - edge * 2 - corner, box.h - edge * 2 - corner}}})
            canvas.roundedBox({x, y, corner, corner}, corner / 3, kGold);
    }
    if (!e.label.empty()) caption(canvas, fonts, e.label, {0, 0, box.w, std::min(box.h, 36)}, 22, kGold);
}

void paintIcon(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    const double hue = e.label.empty() ? paintkit::hueOf(e.path) : paintkit::hueOf(e.label);
    const double r = std::min(canvas.width(), canvas.height()) / 2.0;
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    canvas.disc(cx, cy, r, fromHsv(hue, 0.7, 0.3));
    canvas.disc(cx, cy, r * 0.86, fromHsv(hue, 0.6, 0.72));
    canvas.disc(cx - r * 0.2, cy - r * 0.25, r * 0.35, fromHsv(hue, 0.3, 0.85));
    const int side = static_cast<int>(r * 1.4);
    caption(canvas, fonts, e.label,
            {static_cast<int>(cx) - side / 2, static_cast<int>(cy) - side / 2, side, side}, side * 3 / 4);
}

void paintTile(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    // A building on its lot: a ground shadow, a body in the colour of its type and a roof, with its name.
    const int w = canvas.width(), h = canvas.height();
    const double hue =
        paintkit::hueOf(e.label.empty() ? fileStem(e.path) : e.label.substr(0, e.label.find(' ')));
    canvas.ellipse({w / 12, h * 2 / 3, w * 5 / 6, h / 3}, {40, 60, 30, 150});
    const SDL_Rect body{w / 5, h * 2 / 5, w * 3 / 5, h * 2 / 5};
    canvas.roundedBox(body, 4, fromHsv(hue, 0.45, 0.8), 2, fromHsv(hue, 0.6, 0.35));
    for (int row = 0; row < h / 4; ++row) {
        const int half = (w * 7 / 20) * (row + 1) / (h / 4);
        canvas.fill({w / 2 - half, h * 3 / 20 + row, 2 * half, 1}, fromHsv(hue + 20, 0.65, 0.55));
    }
    caption(canvas, fonts, e.label, {w / 10, body.y + 2, w * 4 / 5, std::min(body.h - 4, h / 5)}, 18);
}

void paintPortrait(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    const int w = canvas.width(), h = canvas.height();
    double hue = paintkit::hueOf(e.path);
    try {
        hue = 30 + 90 * std::stoi(e.label);  // tinted by race
    } catch (const std::exception&) {
    }
    canvas.verticalGradient(whole(canvas), fromHsv(hue, 0.35, 0.7), fromHsv(hue, 0.5, 0.35));
    const Rgb shade = fromHsv(hue, 0.5, 0.18);
    canvas.ellipse({w / 6, h * 5 / 8, w * 2 / 3, h * 3 / 4}, shade);
    canvas.disc(w / 2.0, h * 0.42, std::min(w, h) * 0.2, shade);
    canvas.border(whole(canvas), std::max(1, w / 45), fromHsv(hue, 0.5, 0.25));
    std::string digits;
    for (char c : fileStem(e.path))
        if (c >= '0' && c <= '9') digits += c;
    caption(canvas, fonts, digits, {0, h * 4 / 5, w, h / 5}, 14, {230, 230, 230, 255});
}

std::uint32_t hashOf(const std::string& text) {
    return static_cast<std::uint32_t>(paintkit::hueOf(text) * 7919);
}

void paintTerrain(const ArtEntry& e, Canvas& canvas, Fonts& fonts, bool withBlobs) {
    const double hue = 70 + std::fmod(paintkit::hueOf(e.path), 70.0);  // greens to ochres
    canvas.verticalGradient(whole(canvas), fromHsv(hue, 0.4, 0.62), fromHsv(hue - 30, 0.5, 0.4));
    if (withBlobs) {
        std::uint32_t state = hashOf(e.path) | 1;
        const auto next = [&state](int range) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            return static_cast<int>(state % static_cast<std::uint32_t>(std::max(range, 1)));
        };
        // A few woods, fields and lakes, soft against the ground so what stands on the map reads first.
        const int count = canvas.width() * canvas.height() / 90000 + 3;
        for (int i = 0; i < count; ++i) {
            const int r = 12 + next(std::max(canvas.width(), canvas.height()) / 24 + 1);
            const bool water = i % 5 == 0;
            canvas.ellipse(
                {next(canvas.width()), next(canvas.height()), r * 3, r * 2},
                water ? fromHsv(200, 0.3, 0.6) : fromHsv(hue + (i % 2 ? 20 : -10), 0.4, i % 2 ? 0.5 : 0.58));
        }
    }
    caption(canvas, fonts, e.label, {0, canvas.height() / 2 - 30, canvas.width(), 60}, 40,
            {255, 255, 255, 200});
}

// A region of the world map: a pale ellipse (the map tints it) with the region's name across it, broken into
// lines at each "|" so that a narrow region still carries a legible name.
void paintArea(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    const double hue = paintkit::hueOf(e.path);
    const SDL_Rect box = whole(canvas);
    canvas.ellipse(box, fromHsv(hue, 0.6, 0.3, 200));
    canvas.ellipse({box.w / 20, box.h / 20, box.w * 9 / 10, box.h * 9 / 10}, fromHsv(hue, 0.5, 0.75, 150));
    std::vector<std::string> lines;
    for (std::size_t from = 0;;) {
        const std::size_t bar = e.label.find('|', from);
        lines.push_back(e.label.substr(from, bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    constexpr int kLineHeight = 22;
    const int top = (box.h - kLineHeight * static_cast<int>(lines.size())) / 2;
    int size = kLineHeight;
    for (const std::string& line : lines)
        size = std::min(size, Canvas::fittingSize(fonts, line, box.w - 6, kLineHeight, kLineHeight, 7));
    if (size == 0) return;
    // A dark plate under the name keeps it legible through the tint and the map's transparency.
    TTF_Font* font = fonts.at(size);
    int widest = 0;
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        const std::lock_guard<std::mutex> hold(paintkit::fontLock());
        TTF_SizeUTF8(font, line.c_str(), &w, &h);
        widest = std::max(widest, w);
    }
    const int plateWidth = std::min(box.w, widest + 8);
    canvas.roundedBox(
        {(box.w - plateWidth) / 2, top, plateWidth, kLineHeight * static_cast<int>(lines.size())}, 5,
        {20, 16, 12, 210});
    for (std::size_t i = 0; i < lines.size(); ++i)
        caption(canvas, fonts, lines[i], {0, top + kLineHeight * static_cast<int>(i), box.w, kLineHeight},
                size);
}

void paintBar(const ArtEntry& e, Canvas& canvas, Fonts&) {
    const std::string stem = fileStem(e.path);
    double hue = familyHue(e.path);
    for (const auto& [word, h] : std::array<std::pair<const char*, double>, 5>{
             {{"green", 110}, {"red", 0}, {"blue", 215}, {"yellow", 50}, {"violet", 280}}})
        if (stem.find(word) != std::string::npos) hue = h;
    const SDL_Rect box = whole(canvas);
    if (endsWith(stem, "_bg")) {
        canvas.roundedBox(box, box.h / 2, {30, 26, 22, 230}, 1, {120, 100, 70, 255});
        return;
    }
    canvas.verticalGradient(box, fromHsv(hue, 0.45, 0.95), fromHsv(hue, 0.75, 0.55));
}

// A picture of a scene: a sky in the picture's own colours over hills and a keep on the skyline, with its
// label (when it has one) across the sky.
void paintPicture(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    const double hue = paintkit::hueOf(e.path);
    const int w = canvas.width(), h = canvas.height();
    canvas.verticalGradient(whole(canvas), fromHsv(hue, 0.45, 0.85), fromHsv(hue + 40, 0.35, 0.55));
    canvas.disc(w * (0.2 + std::fmod(hue, 60.0) / 100), h * 0.28, h * 0.1, fromHsv(hue + 180, 0.35, 1.0));
    canvas.ellipse({-w / 4, h * 11 / 20, w, h * 9 / 10}, fromHsv(hue + 100, 0.45, 0.45));
    canvas.ellipse({w / 3, h * 3 / 5, w, h * 4 / 5}, fromHsv(hue + 120, 0.5, 0.35));
    const Rgb stone = fromHsv(hue, 0.15, 0.3);
    const int keepX = w * 3 / 5, keepTop = h * 2 / 5;
    canvas.fill({keepX, keepTop, w / 8, h * 3 / 10}, stone);
    for (int merlon = 0; merlon < 3; ++merlon)
        canvas.fill({keepX + merlon * w / 20, keepTop - h / 20, w / 40 + 1, h / 20}, stone);
    canvas.border(whole(canvas), 2, fromHsv(hue, 0.3, 0.8));
    caption(canvas, fonts, e.label, {0, h / 10, w, h / 5}, 28);
}

// A result headline laid over a panel: a ribbon across the top carrying the word, see-through below it,
// where the panel puts the hero's portrait.
void paintHeadline(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    const double hue = paintkit::hueOf(e.path);
    const int w = canvas.width(), band = canvas.height() / 3;
    canvas.roundedBox({0, band / 6, w, band * 2 / 3}, band / 6, fromHsv(hue, 0.6, 0.45), 3, kGold);
    caption(canvas, fonts, e.label, {w / 12, band / 6, w * 5 / 6, band * 2 / 3}, 48, kChosen);
}

void paintBackdrop(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    const double hue = 200 + std::fmod(paintkit::hueOf(e.path), 80.0);  // blues to violets
    canvas.verticalGradient(whole(canvas), fromHsv(hue, 0.55, 0.45), fromHsv(hue + 30, 0.6, 0.12));
    const int w = canvas.width(), h = canvas.height();
    for (int i = 0; i < 3; ++i)
        canvas.ellipse({-w / 4 + i * w / 3, h * 3 / 5 + i * h / 20, w * 2 / 3, h * 3 / 4},
                       fromHsv(hue + 10 * i, 0.45, 0.16 + 0.05 * i));
    caption(canvas, fonts, e.label, {0, h * 3 / 8, w, h / 4}, 96, {255, 255, 255, 230});
}

// A light plate for dark text laid over it (a counter of the HUD).
void paintPlate(const ArtEntry&, Canvas& canvas, Fonts&) {
    const SDL_Rect box = whole(canvas);
    canvas.roundedBox(box, std::max(2, box.h / 4), {236, 226, 200, 255}, std::max(1, box.h / 12),
                      {120, 100, 70, 255});
}

void paintBox(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    canvas.fill(whole(canvas), kWhite);
    caption(canvas, fonts, e.label, whole(canvas), 20, kInk);
}

// An enemy already beaten: a dark veil over its icon, crossed out in red, so it reads neither as one still
// to fight nor as the one chosen.
void paintBeaten(const ArtEntry&, Canvas& canvas, Fonts&) {
    const double r = std::min(canvas.width(), canvas.height()) / 2.0;
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    canvas.disc(cx, cy, r * 0.95, {16, 12, 10, 150});
    for (const auto& [colour, thickness] :
         std::array<std::pair<Rgb, double>, 2>{{{kWhite, r * 0.2}, {{200, 30, 24, 255}, r * 0.13}}})
        for (const double slope : {1.0, -1.0})
            for (double t = -0.55; t <= 0.55; t += 0.02)
                canvas.disc(cx + t * r, cy + slope * t * r, thickness, colour);
}

void paintMarker(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    // A marker over the map or a slot: a ring in a bright colour, see-through inside.
    const double r = std::min(canvas.width(), canvas.height()) / 2.0;
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    const double hue = paintkit::hueOf(e.path);
    canvas.disc(cx, cy, r, fromHsv(hue, 0.8, 0.95));
    canvas.disc(cx, cy, r - std::max(2.0, r / 6), {0, 0, 0, 0});
    caption(canvas, fonts, e.label, whole(canvas), static_cast<int>(r / 2));
}

// The attendance board's slot: a dark panel for the title, the days and the prizes, with a light strip
// where the prizes' names are written in dark ink.
void paintAttendanceSlot(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    paintFrame(e, canvas, fonts, true);
    const int w = canvas.width(), h = canvas.height();
    canvas.roundedBox({8, h * 67 / 100, w - 16, h * 26 / 100}, 6, {236, 226, 200, 255});
}

// The top-left corner piece of a stitched frame (mirrored for the others): gold bands along its top and
// left edges and a stud, see-through elsewhere so the popup's body shows.
void paintCorner(const ArtEntry&, Canvas& canvas, Fonts&) {
    const int w = canvas.width(), h = canvas.height(), band = std::max(3, std::min(w, h) / 6);
    canvas.fill({0, 0, w, band}, kGold);
    canvas.fill({0, 0, band, h}, kGold);
    canvas.disc(band * 2.2, band * 2.2, band * 1.1, kChosen);
}

// The account login panel (608 x 350): a frame with the two fields, the login button and the two links
// where the login screen places its touch areas.
void paintSignIn(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    paintFrame(e, canvas, fonts, false);
    const Rgb field{236, 230, 214, 255}, fieldEdge{120, 100, 70, 255};
    for (const auto& [y, name] :
         std::array<std::pair<int, const char*>, 2>{{{96, "ID"}, {183, "Password"}}}) {
        caption(canvas, fonts, name, {36, y - 30, 120, 28}, 20, kGold);
        canvas.roundedBox({36, y, 368, 62}, 6, field, 2, fieldEdge);
    }
    canvas.roundedBox({421, 96, 156, 149}, 14, fromHsv(120, 0.6, 0.7), 3, fromHsv(120, 0.7, 0.3));
    caption(canvas, fonts, "LOGIN", {425, 140, 148, 60}, 30);
    caption(canvas, fonts, "Find account", {124, 291, 234, 28}, 18, kGold);
    caption(canvas, fonts, "Sign up", {389, 291, 95, 28}, 18, kGold);
}

// A padlock over what is not open yet.
void paintPadlock(const ArtEntry&, Canvas& canvas, Fonts&) {
    const int w = canvas.width(), h = canvas.height();
    const Rgb metal{90, 84, 78, 255}, body{214, 176, 92, 255};
    canvas.disc(w / 2.0, h * 0.4, w * 0.24, metal);
    canvas.disc(w / 2.0, h * 0.4, w * 0.15, {0, 0, 0, 0});
    canvas.roundedBox({w / 5, h * 2 / 5, w * 3 / 5, h / 2}, w / 12, body, 2, {110, 80, 30, 255});
    canvas.disc(w / 2.0, h * 0.6, w * 0.06, {60, 40, 10, 255});
    canvas.fill({w / 2 - w / 40, static_cast<int>(h * 0.6), w / 20 + 1, h / 7}, {60, 40, 10, 255});
}

// A tick place of the agreement: a box, ticked when `ticked`, and what ticking it agrees to.
void paintTickPlace(Canvas& canvas, Fonts& fonts, SDL_Rect place, const std::string& what, bool ticked) {
    canvas.roundedBox(place, 10, ticked ? Rgb{70, 110, 60, 255} : Rgb{60, 52, 70, 255}, 3,
                      ticked ? kChosen : Rgb{150, 140, 160, 255});
    const int side = place.h - 30;
    const SDL_Rect box{place.x + 16, place.y + 15, side, side};
    canvas.roundedBox(box, 6, {236, 230, 214, 255}, 3, {90, 80, 70, 255});
    if (ticked) caption(canvas, fonts, "V", box, side, {40, 140, 40, 255});
    caption(canvas, fonts, what, {box.x + side + 8, place.y, place.w - side - 32, place.h}, 22);
}

const char* agreementOf(const std::string& path) {
    return path.find("stipulation") != std::string::npos ? "I agree to the terms"
                                                         : "I agree to the privacy policy";
}

// The agreement screen (960 x 640): the two halves with their titles, text places and tick places, and the
// exit mark at the top right, where the agreement places its touch areas.
void paintAgreement(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    paintBackdrop(e, canvas, fonts);
    for (const auto& [x, title, file] : std::array<std::tuple<int, const char*, const char*>, 2>{
             {{52, "Terms of service", "stipulation"}, {532, "Privacy policy", "pi"}}}) {
        caption(canvas, fonts, title, {x, 296, 376, 40}, 28, kGold);
        canvas.roundedBox({x, 346, 376, 142}, 8, {236, 230, 214, 255}, 2, {120, 100, 70, 255});
        paintTickPlace(canvas, fonts, {x, 500, 376, 89}, agreementOf(file), false);
    }
    canvas.roundedBox({912, 4, 44, 48}, 8, fromHsv(0, 0.6, 0.7), 2, fromHsv(0, 0.7, 0.3));
    caption(canvas, fonts, "X", {912, 4, 44, 48}, 36);
}

// A ticked place of the agreement, drawn over the screen's unticked one.
void paintTicked(const ArtEntry& e, Canvas& canvas, Fonts& fonts) {
    paintTickPlace(canvas, fonts, whole(canvas), agreementOf(e.path), true);
}

// A strip of a stitched frame: plain gold.
void paintEdge(const ArtEntry&, Canvas& canvas, Fonts&) {
    canvas.fill(whole(canvas), kGold);
}

// An empty building lot: bare earth with a paler rim.
void paintLot(const ArtEntry&, Canvas& canvas, Fonts&) {
    const int w = canvas.width(), h = canvas.height();
    canvas.ellipse({w / 10, h / 3, w * 4 / 5, h / 2}, {150, 124, 84, 200});
    canvas.ellipse({w / 10 + 4, h / 3 + 4, w * 4 / 5 - 8, h / 2 - 8}, {118, 94, 62, 220});
}

// The tutorial's pointer: a bright arrow pointing right, its tip at the right edge.
void paintArrow(const ArtEntry&, Canvas& canvas, Fonts&) {
    const int w = canvas.width(), h = canvas.height();
    const Rgb fill{255, 200, 40, 255}, edge{120, 60, 0, 255};
    for (const auto& [colour, inset] : std::array<std::pair<Rgb, int>, 2>{{{edge, 0}, {fill, 4}}}) {
        const int head = w / 2;
        canvas.fill({inset, h * 3 / 8 + inset, w - head, h / 4 - 2 * inset}, colour);
        for (int x = w - head; x < w - inset; ++x) {
            const int half = (h / 2 - inset) * (w - inset - x) / (head - inset);
            canvas.fill({x, h / 2 - half, 1, 2 * half}, colour);
        }
    }
}

const std::map<std::string, std::function<void(const ArtEntry&, Canvas&, Fonts&)>>& looks() {
    static const std::map<std::string, std::function<void(const ArtEntry&, Canvas&, Fonts&)>> table{
        {"button", paintButton},
        {"frame", [](const ArtEntry& e, Canvas& c, Fonts& f) { paintFrame(e, c, f, false); }},
        {"panel", [](const ArtEntry& e, Canvas& c, Fonts& f) { paintFrame(e, c, f, true); }},
        {"icon", paintIcon},
        {"tile", paintTile},
        {"portrait", paintPortrait},
        {"terrain", [](const ArtEntry& e, Canvas& c, Fonts& f) { paintTerrain(e, c, f, true); }},
        {"ground", [](const ArtEntry& e, Canvas& c, Fonts& f) { paintTerrain(e, c, f, false); }},
        {"area", paintArea},
        {"bar", paintBar},
        {"picture", paintPicture},
        {"headline", paintHeadline},
        {"backdrop", paintBackdrop},
        {"box", paintBox},
        {"plate", paintPlate},
        {"marker", paintMarker},
        {"beaten", paintBeaten},
        {"corner", paintCorner},
        {"edge", paintEdge},
        {"lot", paintLot},
        {"arrow", paintArrow},
        {"signin", paintSignIn},
        {"padlock", paintPadlock},
        {"attendance", paintAttendanceSlot},
        {"agreement", paintAgreement},
        {"ticked", paintTicked},
    };
    return table;
}

}  // namespace

bool knownLook(const std::string& look) {
    return looks().count(look) != 0;
}

void paintLook(const ArtEntry& entry, Canvas& canvas, Fonts& fonts) {
    looks().at(entry.look)(entry, canvas, fonts);
}

}  // namespace artpainter
