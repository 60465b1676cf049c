#include "SheetPainter.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "Canvas.hpp"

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

paintkit::Rgb colourOf(const Label& label) {
    if (label.caption.rfind("rest_", 0) == 0) return {84, 110, 158, 255};
    const int index = label.letter.empty() ? 0 : label.letter[0] - 'A';
    const bool attacked = label.caption.rfind("atkd_", 0) == 0;
    // Hues a golden angle apart, so neighbouring letters differ clearly.
    return paintkit::fromHsv(std::fmod(index * 137.5, 360.0), attacked ? 0.45 : 0.7, attacked ? 0.95 : 0.8);
}

constexpr paintkit::Rgb kInk{20, 20, 20, 255};

void paintBox(paintkit::Canvas& sheet, paintkit::Fonts& fonts, const std::string& key, SDL_Rect box) {
    const Label label = labelOf(key);
    const paintkit::Rgb c = colourOf(label);
    sheet.fill(box,
               {static_cast<Uint8>(c.r / 2), static_cast<Uint8>(c.g / 2), static_cast<Uint8>(c.b / 2), 255});
    sheet.fill({box.x + 1, box.y + 1, box.w - 2, box.h - 2}, c);

    const int letterSize = std::clamp(std::min(box.h / 2, box.w * 2 / 3), 6, 48);
    const int captionSize = std::clamp(letterSize * 2 / 5, 6, 14);
    TTF_Font* letterFont = fonts.at(letterSize);
    TTF_Font* captionFont = fonts.at(captionSize);
    const int letterHeight = letterFont ? TTF_FontHeight(letterFont) : 0;
    const int captionHeight = captionFont ? TTF_FontHeight(captionFont) : 0;
    const bool withCaption = letterHeight + captionHeight <= box.h - 4;
    const int top = box.y + (box.h - letterHeight - (withCaption ? captionHeight : 0)) / 2;
    const int cx = box.x + box.w / 2;
    sheet.centredLine(letterFont, label.letter, cx, top, box.w - 2, kInk);
    if (withCaption) sheet.centredLine(captionFont, label.caption, cx, top + letterHeight, box.w - 4, kInk);
}

}  // namespace

bool paintSheet(const SheetArt& art, const std::filesystem::path& png, const std::string& fontFile,
                std::string& error) {
    const auto& extent = art.packing.extent;
    paintkit::Canvas sheet(extent.width, extent.height);
    if (!sheet.ok()) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    paintkit::Fonts fonts(fontFile);
    if (!fonts.at(12)) {
        error = "cannot open the font " + fontFile + ": " + TTF_GetError();
        return false;
    }
    for (const auto& image : art.images) {
        const auto& at = art.packing.positions.at(image.key);
        paintBox(sheet, fonts, image.key, {at.x, at.y, image.size.width, image.size.height});
    }
    return sheet.save(png, error);
}

}  // namespace sheetpacker
