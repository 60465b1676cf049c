/*
 * Builds, for each animation whose `drawingsOf` is empty, a pattern with one letter per frame and
 * a table giving each letter an image rectangle at 0, 0 of the source's size. One animation
 * needing more than 26 letters fails the whole call.
 */
#include "EffectDrawings.hpp"

#include <algorithm>
#include <string>

namespace sheetpacker {

namespace {

constexpr int kFramesPerDrawing = 3;
constexpr int kLetters = 26;

}  // namespace

sheets::plan::Result<sheets::plan::Json> makeEffectDrawings(const sheets::plan::EffectSheetData& sheet) {
    using sheets::plan::Json;
    Json drawings = Json::object();
    for (const sheets::plan::EffectAnimation& a : sheet.animations) {
        if (!a.drawingsOf.empty()) continue;
        // Rounds up so leftover frames get a drawing of their own: 7 frames need 3 drawings and
        // give the pattern "AAA-BBB-C".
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
            images[std::string(1, letter)] = {0, 0, a.source.width, a.source.height};
        }
        drawings[a.name] = {{"pattern", pattern}, {"images", images}};
    }
    return drawings;
}

}  // namespace sheetpacker
