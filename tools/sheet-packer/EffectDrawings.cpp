#include "EffectDrawings.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace sheetpacker {

namespace {

constexpr int kFramesPerDrawing = 3;
constexpr int kLetters = 26;

int scaled(int length, double factor) {
    return std::clamp(static_cast<int>(std::lround(length * factor)), 1, length);
}

}  // namespace

sheets::plan::Result<sheets::plan::Json> makeEffectDrawings(const sheets::plan::EffectSheetData& sheet) {
    using sheets::plan::Json;
    Json drawings = Json::object();
    for (const sheets::plan::EffectAnimation& a : sheet.animations) {
        if (!a.drawingsOf.empty()) continue;
        const int count = (a.frameCount + kFramesPerDrawing - 1) / kFramesPerDrawing;
        if (count > kLetters)
            return sheets::plan::Result<Json>::failure(a.name +
                                                       " needs more drawings than there are letters");
        std::string pattern;
        Json images = Json::object();
        for (int i = 0; i < count; ++i) {
            const char letter = static_cast<char>('A' + i);
            const int frames = std::min(kFramesPerDrawing, a.frameCount - i * kFramesPerDrawing);
            if (i > 0) pattern += '-';
            pattern.append(static_cast<std::size_t>(frames), letter);
            const double swell = std::sin(M_PI * (i + 0.5) / count);
            const double factor = std::min(1.0, 0.55 + 0.5 * swell);
            const int w = scaled(a.source.width, factor), h = scaled(a.source.height, factor);
            images[std::string(1, letter)] = {(a.source.width - w) / 2, (a.source.height - h) / 2, w, h};
        }
        drawings[a.name] = {{"pattern", pattern}, {"images", images}};
    }
    return drawings;
}

}  // namespace sheetpacker
