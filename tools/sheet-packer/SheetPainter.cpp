#include "SheetPainter.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace sheetpacker {

namespace {

struct Label {
    std::string letter;
    std::string caption;
};

// "rest_5" is the rest pose A of stage 5; any other key is "<caption>/<letter>".
Label labelOf(const std::string& key) {
    const std::size_t slash = key.rfind('/');
    if (slash == std::string::npos) return {"A", key};
    return {key.substr(slash + 1), key.substr(0, slash)};
}

SDL_Color colourOf(const Label& label) {
    if (label.caption.rfind("rest_", 0) == 0) return {84, 110, 158, 255};
    const int index = label.letter.empty() ? 0 : label.letter[0] - 'A';
    const bool attacked = label.caption.rfind("atkd_", 0) == 0;
    SDL_Color c{};
    // Hues a golden angle apart, so neighbouring letters differ clearly.
    const double hue = std::fmod(index * 137.5, 360.0) / 60.0;
    const double value = attacked ? 0.95 : 0.8, chroma = value * (attacked ? 0.45 : 0.7);
    const double x = chroma * (1 - std::abs(std::fmod(hue, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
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
    const double m = value - chroma;
    c.r = static_cast<Uint8>((r + m) * 255), c.g = static_cast<Uint8>((g + m) * 255);
    c.b = static_cast<Uint8>((b + m) * 255), c.a = 255;
    return c;
}

class Fonts {
  public:
    explicit Fonts(std::string file) : file_(std::move(file)) {}
    ~Fonts() {
        for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    }
    TTF_Font* at(int size) {
        auto it = fonts_.find(size);
        if (it == fonts_.end()) it = fonts_.emplace(size, TTF_OpenFont(file_.c_str(), size)).first;
        return it->second;
    }

  private:
    std::string file_;
    std::map<int, TTF_Font*> fonts_;
};

// Blits a line centred at (cx, top) when it fits the box's width; gives its height, or 0.
int drawLine(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int cx, int top, int maxWidth) {
    if (!font || text.empty()) return 0;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, text.c_str(), {20, 20, 20, 255});
    if (!line) return 0;
    int height = 0;
    if (line->w <= maxWidth) {
        SDL_Rect at{cx - line->w / 2, top, line->w, line->h};
        SDL_BlitSurface(line, nullptr, sheet, &at);
        height = line->h;
    }
    SDL_FreeSurface(line);
    return height;
}

void paintBox(SDL_Surface* sheet, Fonts& fonts, const std::string& key, SDL_Rect box) {
    const Label label = labelOf(key);
    const SDL_Color c = colourOf(label);
    const SDL_Color edge{static_cast<Uint8>(c.r / 2), static_cast<Uint8>(c.g / 2),
                         static_cast<Uint8>(c.b / 2), 255};
    SDL_FillRect(sheet, &box, SDL_MapRGBA(sheet->format, edge.r, edge.g, edge.b, edge.a));
    SDL_Rect inside{box.x + 1, box.y + 1, box.w - 2, box.h - 2};
    if (inside.w > 0 && inside.h > 0)
        SDL_FillRect(sheet, &inside, SDL_MapRGBA(sheet->format, c.r, c.g, c.b, c.a));

    const int letterSize = std::clamp(std::min(box.h / 2, box.w * 2 / 3), 6, 48);
    const int captionSize = std::clamp(letterSize * 2 / 5, 6, 14);
    TTF_Font* letterFont = fonts.at(letterSize);
    TTF_Font* captionFont = fonts.at(captionSize);
    const int letterHeight = letterFont ? TTF_FontHeight(letterFont) : 0;
    const int captionHeight = captionFont ? TTF_FontHeight(captionFont) : 0;
    const bool withCaption = letterHeight + captionHeight <= box.h - 4;
    const int top = box.y + (box.h - letterHeight - (withCaption ? captionHeight : 0)) / 2;
    const int cx = box.x + box.w / 2;
    drawLine(sheet, letterFont, label.letter, cx, top, box.w - 2);
    if (withCaption) drawLine(sheet, captionFont, label.caption, cx, top + letterHeight, box.w - 4);
}

}  // namespace

bool paintSheet(const SheetArt& art, const std::filesystem::path& png, const std::string& fontFile,
                std::string& error) {
    const auto& extent = art.packing.extent;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> sheet(
        SDL_CreateRGBSurfaceWithFormat(0, extent.width, extent.height, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!sheet) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 0, 0, 0, 0));
    Fonts fonts(fontFile);
    if (!fonts.at(12)) {
        error = "cannot open the font " + fontFile + ": " + TTF_GetError();
        return false;
    }
    for (const auto& image : art.images) {
        const auto& at = art.packing.positions.at(image.key);
        paintBox(sheet.get(), fonts, image.key, {at.x, at.y, image.size.width, image.size.height});
    }
    if (IMG_SavePNG(sheet.get(), png.c_str()) != 0) {
        error = "cannot write " + png.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace sheetpacker
