/*
 * Paints shapes and text onto one 32-bit RGBA surface that the canvas owns. Shapes break down into
 * rectangles, often single rows, that go through fill, which replaces the pixels under it, alpha
 * included; only text is blended. Opening, measuring and rendering fonts share one process-wide
 * lock that is not recursive, so code holding it must not call a function that takes it. Drawing
 * uses the surface unchecked, so ok() has to be true first.
 */
#include "Canvas.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace paintkit {

Rgb fromHsv(double hue, double saturation, double value, Uint8 alpha) {
    // The inner remainder can be negative, so adding 360 and taking it again brings the hue into
    // range: -30 becomes 330, which makes h 5.5.
    const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
    const double chroma = value * saturation;
    const double x = chroma * (1 - std::abs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    // Lifts all three channels equally so that the largest equals `value`: with value 1 and
    // saturation 0.6, chroma is 0.6 and m is 0.4.
    const double m = value - chroma;
    const auto byte = [](double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return {byte(r + m), byte(g + m), byte(b + m), alpha};
}

Rgb mix(Rgb c, Rgb other, double amount) {
    const auto blend = [amount](Uint8 a, Uint8 b) {
        // The bytes widen to int, so the difference may be negative: 200 towards 100 by 0.25 gives
        // 175.
        return static_cast<Uint8>(std::lround(a + (b - a) * std::clamp(amount, 0.0, 1.0)));
    };
    return {blend(c.r, other.r), blend(c.g, other.g), blend(c.b, other.b), blend(c.a, other.a)};
}

double hueOf(const std::string& text) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash % 360;
}

std::mutex& fontLock() {
    static std::mutex lock;
    return lock;
}

Fonts::~Fonts() {
    const std::lock_guard<std::mutex> hold(fontLock());
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* Fonts::at(int size) {
    const std::lock_guard<std::mutex> hold(fontLock());
    auto it = fonts_.find(size);
    // A failed open is stored as null too, so that size is not tried again and callers must check
    // the pointer. The font stays owned by this object.
    if (it == fonts_.end()) it = fonts_.emplace(size, TTF_OpenFont(file_.c_str(), size)).first;
    return it->second;
}

namespace {

Uint32& pixelAt(SDL_Surface* surface, int x, int y) {
    // The pitch counts bytes and may exceed four times the width, so the row is found before the
    // cast to pixels. Coordinates are not checked here.
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
}

Uint8 alphaAt(SDL_Surface* surface, int x, int y) {
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixelAt(surface, x, y), surface->format, &r, &g, &b, &a);
    return a;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                              SDL_PIXELFORMAT_RGBA32),
               SDL_FreeSurface) {
    if (surface_) SDL_FillRect(surface_.get(), nullptr, SDL_MapRGBA(surface_->format, 0, 0, 0, 0));
}

void Canvas::fill(SDL_Rect box, Rgb c) {
    if (box.w <= 0 || box.h <= 0) return;
    SDL_FillRect(surface_.get(), &box, SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a));
}

void Canvas::plot(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
    pixelAt(surface_.get(), x, y) = SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a);
}

void Canvas::border(SDL_Rect box, int thickness, Rgb c) {
    // Capping at half the box keeps opposite strips from overlapping: a 10 x 6 box asked for 5
    // gets 3, and the side strips, now 0 high, are dropped by fill.
    const int t = std::min({thickness, box.w / 2, box.h / 2});
    if (t <= 0) return;
    fill({box.x, box.y, box.w, t}, c);
    fill({box.x, box.y + box.h - t, box.w, t}, c);
    fill({box.x, box.y + t, t, box.h - 2 * t}, c);
    fill({box.x + box.w - t, box.y + t, t, box.h - 2 * t}, c);
}

namespace {

// How far row `y` of a box rounded by `radius` is cut in at each end.
int cutIn(int y, int height, int radius) {
    const int fromEdge = std::min(y, height - 1 - y);
    if (fromEdge >= radius) return 0;
    // Measured from the middle of the row: with radius 4 in a tall box, the first four rows are
    // cut in by 2, 1, 0 and 0.
    const double dy = radius - fromEdge - 0.5;
    return static_cast<int>(
        std::lround(radius - std::sqrt(std::max(0.0, double(radius) * radius - dy * dy))));
}

}  // namespace

void Canvas::roundedBox(SDL_Rect box, int radius, Rgb c, int edgeWidth, Rgb edge) {
    radius = std::clamp(radius, 0, std::min(box.w, box.h) / 2);
    const auto rows = [&](SDL_Rect b, int r, Rgb colour) {
        for (int y = 0; y < b.h; ++y) {
            const int cut = cutIn(y, b.h, r);
            fill({b.x + cut, b.y + y, b.w - 2 * cut, 1}, colour);
        }
    };
    if (edgeWidth > 0) {
        // The edge is painted as a whole shape and the inside then replaces its middle, so the
        // order matters. Even a see-through inside colour shows no edge colour beneath it.
        rows(box, radius, edge);
        box = {box.x + edgeWidth, box.y + edgeWidth, box.w - 2 * edgeWidth, box.h - 2 * edgeWidth};
        radius = std::max(0, radius - edgeWidth);
    }
    if (box.w > 0 && box.h > 0) rows(box, radius, c);
}

void Canvas::disc(double cx, double cy, double radius, Rgb c) {
    for (int y = static_cast<int>(std::floor(cy - radius)); y <= static_cast<int>(std::ceil(cy + radius));
         ++y) {
        const double dy = y + 0.5 - cy;
        // The outermost rows can have their middle beyond the disc; skipping them keeps the number
        // under the root from going negative.
        if (std::abs(dy) > radius) continue;
        const double half = std::sqrt(radius * radius - dy * dy);
        const int left = static_cast<int>(std::lround(cx - half)),
                  right = static_cast<int>(std::lround(cx + half));
        fill({left, y, right - left, 1}, c);
    }
}

void Canvas::ellipse(SDL_Rect box, Rgb c) {
    const double rx = box.w / 2.0, ry = box.h / 2.0;
    for (int y = 0; y < box.h; ++y) {
        const double dy = (y + 0.5 - ry) / ry;
        const double half = rx * std::sqrt(std::max(0.0, 1 - dy * dy));
        const int left = static_cast<int>(std::lround(rx - half));
        fill({box.x + left, box.y + y, box.w - 2 * left, 1}, c);
    }
}

void Canvas::verticalGradient(SDL_Rect box, Rgb top, Rgb bottom) {
    // Dividing by one less than the height makes the last row exactly `bottom`; a single row takes
    // `top`.
    for (int y = 0; y < box.h; ++y)
        fill({box.x, box.y + y, box.w, 1}, mix(top, bottom, box.h > 1 ? double(y) / (box.h - 1) : 0));
}

void Canvas::blendLine(SDL_Surface* line, int left, int top) {
    SDL_Rect inside{};
    const SDL_Rect at{left, top, line->w, line->h}, canvas{0, 0, surface_->w, surface_->h};
    if (!SDL_IntersectRect(&at, &canvas, &inside)) return;
    // The old alphas are saved before the blit overwrites them. Both loops must walk the clipped
    // area in the same order, or `place` would pair a pixel with another's alpha.
    std::vector<Uint8> under;
    for (int y = inside.y; y < inside.y + inside.h; ++y)
        for (int x = inside.x; x < inside.x + inside.w; ++x) under.push_back(alphaAt(surface_.get(), x, y));
    // SDL writes the clipped rectangle back into the one it is given, so it gets a copy.
    SDL_Rect target = at;
    SDL_BlitSurface(line, nullptr, surface_.get(), &target);
    // SDL's blend leaves a place under half-covering text a little short of opaque (254 for 255): each
    // alpha is set to what the text over the place gives.
    auto place = under.begin();
    for (int y = inside.y; y < inside.y + inside.h; ++y)
        for (int x = inside.x; x < inside.x + inside.w; ++x) {
            const int text = alphaAt(line, x - left, y - top);
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixelAt(surface_.get(), x, y), surface_->format, &r, &g, &b, &a);
            // Adding 127 rounds to the nearest: text alpha 128 over 255 gives 128 + 127 = 255, and
            // over 100 gives 128 + 50 = 178.
            pixelAt(surface_.get(), x, y) = SDL_MapRGBA(
                surface_->format, r, g, b, static_cast<Uint8>(text + (*place++ * (255 - text) + 127) / 255));
        }
}

int Canvas::centredLine(TTF_Font* font, const std::string& text, int cx, int top, int maxWidth, Rgb c) {
    if (!font || text.empty()) return 0;
    SDL_Surface* line = nullptr;
    {
        const std::lock_guard<std::mutex> hold(fontLock());
        // This gives a new 32-bit surface, the pixel size pixelAt relies on; it is freed below
        // whether or not the line was narrow enough to draw.
        line = TTF_RenderUTF8_Blended(font, text.c_str(), {c.r, c.g, c.b, c.a});
    }
    if (!line) return 0;
    int height = 0;
    if (line->w <= maxWidth) {
        blendLine(line, cx - line->w / 2, top);
        height = line->h;
    }
    SDL_FreeSurface(line);
    return height;
}

int Canvas::fittingSize(Fonts& fonts, const std::string& text, int width, int height, int largest,
                        int smallest) {
    const auto fits = [&](int size, int& w, int& h) {
        TTF_Font* font = fonts.at(size);
        // Taken only after at() has returned, since at() locks the same mutex and would deadlock.
        const std::lock_guard<std::mutex> hold(fontLock());
        if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return false;
        h = TTF_FontHeight(font);
        return w <= width && h <= height;
    };
    int w = 0, h = 0;
    if (largest < smallest) return 0;
    if (fits(largest, w, h)) return largest;
    // Both are still 0 when the font could not be opened, which leaves no ratio to estimate from.
    if (w <= 0 || h <= 0) return 0;
    // Text grows about in proportion to its size: start near the size that fits and step down from there.
    int size =
        std::min(largest - 1, static_cast<int>(largest * std::min(double(width) / w, double(height) / h)));
    // If size 40 measures 200 x 50 and the space is 100 x 40, the smaller ratio is 0.5 and the
    // search starts at 20.
    for (; size >= smallest; --size)
        if (fits(size, w, h)) return size;
    return 0;
}

bool Canvas::save(const std::filesystem::path& file, std::string& error) {
    const bool jpeg = file.extension() == ".jpg";
    const int result =
        jpeg ? IMG_SaveJPG(surface_.get(), file.c_str(), 90) : IMG_SavePNG(surface_.get(), file.c_str());
    if (result != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace paintkit
