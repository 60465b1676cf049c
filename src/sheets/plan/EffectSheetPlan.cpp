/*
 * Reads an effect sheet in two steps: first the declared animations, then the plan that joins them
 * with the drawings of the art file. The first step checks names, frame numbering and shared
 * drawings across the whole sheet, and the second relies on those checks, so it should be given
 * only data that passed them. In both, a JsonReader collects the first error, which becomes the
 * failed result.
 */
#include "sheets/plan/EffectSheetPlan.hpp"

#include <map>
#include <set>

#include "sheets/plan/TimingPattern.hpp"

namespace sheets::plan {

namespace {

const EffectAnimation* findAnimation(const EffectSheetData& sheet, const std::string& name) {
    for (const EffectAnimation& a : sheet.animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Runs after all rows are read, so an animation may show the drawings of one declared later in the
// list.
void checkSharedDrawings(JsonReader& in, const EffectSheetData& sheet) {
    for (std::size_t i = 0; i < sheet.animations.size() && !in.failed(); ++i) {
        const EffectAnimation& a = sheet.animations[i];
        if (a.drawingsOf.empty()) continue;
        const std::string where = "animations[" + std::to_string(i) + "] (" + a.name + ")";
        const EffectAnimation* owner = findAnimation(sheet, a.drawingsOf);
        // The owner must have drawings itself, which rules out chains and also an animation that
        // names itself.
        if (!owner || !owner->drawingsOf.empty())
            return in.fail(where, "drawingsOf names no animation with drawings of its own");
        // One pattern and one set of rectangles serve both animations, so the number of frames and
        // the source frame they are measured in have to agree. Frame rate and reference point may
        // differ.
        if (owner->frameCount != a.frameCount || !(owner->source == a.source))
            return in.fail(where, "shows the drawings of an animation of another length or source size");
    }
}

}  // namespace

Result<EffectSheetData> readEffectSheet(const Json& data, const std::string& fileName) {
    JsonReader in(fileName);
    EffectSheetData sheet;
    sheet.image = in.fileName(data, "image", "");
    sheet.timeScale = in.number(data, "timeScale", "");
    sheet.reportsMemory = in.flag(data, "reportsMemory", false, "");
    if (!in.failed() && sheet.timeScale <= 0) in.fail("timeScale", "must be positive");
    const Json& rows = in.array(data, "animations", "");
    if (!in.failed() && rows.empty()) in.fail("animations", "a sheet needs an animation");
    std::set<std::string> names;
    int nextStart = 1;
    for (std::size_t i = 0; i < rows.size() && !in.failed(); ++i) {
        const Json& row = rows[i];
        const std::string where = "animations[" + std::to_string(i) + "]";
        EffectAnimation a;
        a.name = in.text(row, "name", where);
        // Used only as a cross-check and not stored: the animations must number their frames
        // without gap or overlap. After a first animation of 8 frames the next has to declare 9.
        const int startFrame = in.whole(row, "startFrame", where);
        a.frameCount = in.whole(row, "frameCount", where);
        a.frameRate = in.number(row, "frameRate", where);
        a.xReference = in.number(row, "xReference", where);
        a.yReference = in.number(row, "yReference", where);
        a.source = in.size(in.value(row, "source", where), where + ".source");
        if (row.is_object() && row.contains("drawingsOf")) a.drawingsOf = in.text(row, "drawingsOf", where);
        if (in.failed()) break;
        // The checks from here on may fail together for one row. The reader keeps the first error,
        // so their order decides which is reported, and the loop condition then ends the reading.
        if (a.name.empty() || !names.insert(a.name).second) in.fail(where, "needs a name of its own");
        if (startFrame != nextStart)
            in.fail(where, "starts at frame " + std::to_string(startFrame) +
                               " where the frames before it end at " + std::to_string(nextStart - 1));
        if (a.frameCount <= 0 || a.frameRate <= 0) in.fail(where, "needs frames and a positive frame rate");
        nextStart += a.frameCount;
        sheet.animations.push_back(std::move(a));
    }
    if (!in.failed()) checkSharedDrawings(in, sheet);
    if (in.failed()) return Result<EffectSheetData>::failure(in.error());
    return sheet;
}

Result<SheetPlan> planEffectSheet(const EffectSheetData& sheet, const Json& drawings,
                                  const std::string& artFileName) {
    JsonReader in(artFileName);
    SheetPlan plan;
    plan.image = sheet.image;
    plan.timeScale = sheet.timeScale;
    plan.reportsMemory = sheet.reportsMemory;
    for (const EffectAnimation& a : sheet.animations) {
        const std::string& owner = a.drawingsOwner();
        const std::string where = "drawings." + owner;
        const Json& entry = in.object(drawings, owner, "drawings");
        // A missing entry or pattern gives an empty text here. in.failed() is tested before the
        // letters' own result, so the missing field is reported rather than a complaint about the
        // pattern.
        auto letters = parseTimingPattern(in.text(entry, "pattern", where));
        if (in.failed()) break;
        if (!letters.ok()) {
            in.fail(where + ".pattern", letters.error());
            break;
        }
        if (static_cast<int>(letters.value().size()) != a.frameCount) {
            in.fail(where + ".pattern", "has " + std::to_string(letters.value().size()) + " frames, " +
                                            a.name + " " + std::to_string(a.frameCount));
            break;
        }
        const Json& images = in.object(entry, "images", where);
        std::map<char, PixelRect> rects;
        for (char letter : letters.value()) {
            // A letter held for several frames has one rectangle, so it is read and checked only
            // at its first appearance.
            if (rects.count(letter)) continue;
            const std::string key(1, letter);
            PixelRect rect = in.rect(in.value(images, key, where + ".images"), where + ".images." + key);
            // Rectangles are in source frame pixels. With a source of 200 x 100, [150, 0, 60, 40]
            // ends at 210 and is refused, while [140, 0, 60, 40] ends at 200 and passes.
            if (!in.failed() && (rect.right() > a.source.width || rect.bottom() > a.source.height))
                in.fail(where + ".images." + key, "lies outside the source frame of " + a.name);
            rects[letter] = rect;
        }
        if (in.failed()) break;

        PlannedAnimation p;
        p.name = a.name;
        p.frameRate = a.frameRate;
        p.xReference = a.xReference;
        p.yReference = a.yReference;
        p.source = a.source;
        for (char letter : letters.value()) {
            const PixelRect& rect = rects.at(letter);
            // A frame counts as trimmed unless its drawing covers the source frame exactly: for
            // 200 x 100, {0, 0, 200, 100} is whole and {20, 0, 100, 100} is trimmed.
            const bool whole = rect == PixelRect{0, 0, a.source.width, a.source.height};
            // The key uses the owner's name, not a.name, so animations that share drawings lead to
            // the same entries in the art positions.
            p.frames.push_back({owner + "/" + letter, rect, !whole});
        }
        // front() needs at least one frame. That holds because readEffectSheet refuses a
        // frameCount of 0 or less and the pattern length was matched to it above.
        p.unscaledSpriteRect = p.frames.front().inSource;
        plan.animations.push_back(std::move(p));
    }
    if (in.failed()) return Result<SheetPlan>::failure(in.error());
    return plan;
}

}  // namespace sheets::plan
