/*
 * Expands a unit's compact JSON into a full sheet plan of ten animations, two kinds by five
 * stages. The data is gathered in UnitData first, and the animation rows are read last, since each
 * frame's rectangle is worked out from the patterns, the stage 5 images, the reductions and the
 * overrides together. One JsonReader goes through all the steps and carries the error, so a later
 * step starts only while nothing has failed. On an error the caller gets that error and no part of
 * the plan.
 */
#include "sheets/plan/UnitSheetPlan.hpp"

#include <charconv>
#include <map>
#include <set>
#include <utility>

#include "sheets/plan/TimingPattern.hpp"

namespace sheets::plan {

namespace {

const char* const kKinds[] = {"atk", "atkd"};
constexpr int kTopStage = 5;

struct AnimationName {
    std::string kind;
    int stage = 0;
};

// "<unitType>_<kind>_<stage>", as "1_atk_5".
bool parseAnimationName(const std::string& name, int unitType, AnimationName& out) {
    const std::string prefix = std::to_string(unitType) + "_";
    if (name.rfind(prefix, 0) != 0) return false;
    const std::size_t sep = name.rfind('_');
    // For unit type 1, "1_atk_5" has its last underscore at 5, past the prefix of length 2, which
    // gives the kind "atk" and the stage "5". "1_5" has only the prefix's own underscore, at 1,
    // and is refused here before the unsigned length below could wrap.
    if (sep < prefix.size()) return false;
    out.kind = name.substr(prefix.size(), sep - prefix.size());
    const char* first = name.data() + sep + 1;
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, out.stage);
    // The tail must be exactly one digit, so "05" and "5x" are refused and each kind and stage has
    // a single spelling. readAnimations relies on that when it counts names.
    return ec == std::errc() && end == last && last - first == 1 && out.stage >= 1 &&
           out.stage <= kTopStage && (out.kind == kKinds[0] || out.kind == kKinds[1]);
}

using Rects = std::map<char, PixelRect>;

// Filled by the read functions, then only looked up. The at() calls hold because readKinds leaves
// a rectangle for each letter of both patterns and readReductions an amount for stages 1 to 4, or
// else the reader has failed.
struct UnitData {
    int unitType = 0;
    std::map<std::string, std::string> letters;  // frame letters by kind
    std::map<std::string, Rects> stage5;         // by kind
    std::map<int, PixelSize> reductions;         // by stage 1 to 4
    std::map<std::pair<std::string, char>, PixelRect> offRule;
};

void readKinds(JsonReader& in, const Json& data, UnitData& unit) {
    const Json& patterns = in.object(data, "patterns", "");
    const Json& images = in.object(data, "stage5Images", "");
    for (const char* kind : kKinds) {
        const std::string pattern = in.text(patterns, kind, "patterns");
        if (in.failed()) return;
        auto letters = parseTimingPattern(pattern);
        if (!letters.ok()) return in.fail(std::string("patterns.") + kind, letters.error());
        unit.letters[kind] = letters.value();

        const std::string where = std::string("stage5Images.") + kind;
        const Json& table = in.object(images, kind, "stage5Images");
        for (const auto& [letter, rect] : table.items()) {
            if (letter.size() != 1) return in.fail(where + "." + letter, "an image is named by one letter");
            if (letters.value().find(letter[0]) == std::string::npos)
                return in.fail(where + "." + letter, "no frame shows this image");
            unit.stage5[kind][letter[0]] = in.rect(rect, where + "." + letter);
        }
        // The loop above catches images that no frame shows, this one letters that have no image.
        // Together they make the table match the pattern exactly.
        for (char letter : letters.value())
            if (!unit.stage5[kind].count(letter)) return in.fail(where, std::string("no image ") + letter);
    }
}

void readReductions(JsonReader& in, const Json& data, UnitData& unit) {
    const Json& table = in.object(data, "stageReductions", "");
    for (int stage = 1; stage < kTopStage && !in.failed(); ++stage) {
        const std::string key = std::to_string(stage);
        unit.reductions[stage] = in.amount(in.value(table, key, "stageReductions"), "stageReductions." + key);
    }
}

void readOffRule(JsonReader& in, const Json& data, UnitData& unit) {
    const Json& list = in.array(data, "offRule", "");
    for (std::size_t i = 0; i < list.size() && !in.failed(); ++i) {
        const std::string where = "offRule[" + std::to_string(i) + "]";
        const std::string animation = in.text(list[i], "animation", where);
        const std::string image = in.text(list[i], "image", where);
        const PixelRect rect = in.rect(in.value(list[i], "rect", where), where + ".rect");
        if (in.failed()) return;
        if (image.size() != 1) return in.fail(where + ".image", "an image is named by one letter");
        if (!unit.offRule.emplace(std::make_pair(animation, image[0]), rect).second)
            return in.fail(where, "listed twice");
    }
}

// The drawing of `letter` in an animation of `kind` at `stage`: stage 5's, smaller by the stage's amount,
// unless the data lists it off that rule.
PixelRect imageRect(const UnitData& unit, const std::string& animation, const std::string& kind, int stage,
                    char letter, std::set<std::pair<std::string, char>>& usedOffRule) {
    // An override is final: no reduction is taken from it, and it applies at stage 5 too. Each hit
    // is noted so that readAnimations can report the overrides left over.
    if (auto it = unit.offRule.find({animation, letter}); it != unit.offRule.end()) {
        usedOffRule.insert(it->first);
        return it->second;
    }
    // Only the size shrinks; x and y stay those of stage 5. With a reduction of 10 by 6, a drawing
    // of 100 by 80 becomes 90 by 74. The result can fall to zero or below, which the caller
    // checks.
    PixelRect rect = unit.stage5.at(kind).at(letter);
    if (stage < kTopStage) {
        rect.width -= unit.reductions.at(stage).width;
        rect.height -= unit.reductions.at(stage).height;
    }
    return rect;
}

void readAnimations(JsonReader& in, const Json& data, const UnitData& unit, SheetPlan& plan) {
    const Json& rows = in.array(data, "animations", "");
    std::set<std::string> names;
    std::set<std::pair<std::string, char>> usedOffRule;
    // Frames are numbered from 1 across all rows. After a first animation of 9 frames nextStart is
    // 10 and the second row must start there, so a gap, an overlap or a swapped row is an error.
    int nextStart = 1;
    for (std::size_t i = 0; i < rows.size() && !in.failed(); ++i) {
        const Json& row = rows[i];
        std::string where = "animations[" + std::to_string(i) + "]";
        PlannedAnimation a;
        a.name = in.text(row, "name", where);
        const int startFrame = in.whole(row, "startFrame", where);
        const int frameCount = in.whole(row, "frameCount", where);
        a.frameRate = kUnitFrameRate;
        a.xReference = in.number(row, "xReference", where);
        a.yReference = in.number(row, "yReference", where);
        a.source = in.size(in.value(row, "source", where), where + ".source");
        a.unscaledSpriteRect =
            in.rect(in.value(row, "unscaledSpriteRect", where), where + ".unscaledSpriteRect");
        if (in.failed()) return;
        where += " (" + a.name + ")";

        AnimationName parsed;
        if (!parseAnimationName(a.name, unit.unitType, parsed))
            return in.fail(where, "expected a name like " + std::to_string(unit.unitType) + "_atk_5");
        if (!names.insert(a.name).second) return in.fail(where, "named twice");
        if (startFrame != nextStart)
            return in.fail(where, "starts at frame " + std::to_string(startFrame) +
                                      " where the frames before it end at " + std::to_string(nextStart - 1));
        const std::string& letters = unit.letters.at(parsed.kind);
        if (frameCount != static_cast<int>(letters.size()))
            return in.fail(where, std::to_string(frameCount) + " frames against a timing pattern of " +
                                      std::to_string(letters.size()));
        nextStart += frameCount;

        for (char letter : letters) {
            const PixelRect rect = imageRect(unit, a.name, parsed.kind, parsed.stage, letter, usedOffRule);
            if (rect.width <= 0 || rect.height <= 0)
                return in.fail(where, std::string("image ") + letter + " has no size left at this stage");
            a.frames.push_back({unitImageKey(parsed.kind, parsed.stage, letter), rect, true});
        }
        plan.animations.push_back(std::move(a));
    }
    // Each accepted name is unique and stands for one of 2 kinds and 5 stages, so ten names can
    // only be the full set.
    if (!in.failed() && names.size() != 2 * kTopStage)
        return in.fail("animations", "expected an attack and an attacked animation for each of 5 stages");
    // Which overrides were used is known only after all rows. One with a misspelt animation name,
    // or a letter outside that animation's pattern, is caught here, and the failed() test keeps
    // the first error.
    for (const auto& [key, rect] : unit.offRule)
        if (!usedOffRule.count(key) && !in.failed())
            in.fail("offRule", key.first + " image " + key.second + " belongs to no animation");
}

}  // namespace

std::string unitImageKey(const std::string& kind, int stage, char letter) {
    // The kind is dropped for A, so "1_atk_3" and "1_atkd_3" both give "rest_3". Their A drawings
    // must therefore agree in size, as distinctImages takes a key with two sizes for an error.
    if (letter == 'A') return "rest_" + std::to_string(stage);
    return kind + "_" + std::to_string(stage) + "/" + letter;
}

Result<SheetPlan> planUnitSheet(const Json& data, const std::string& fileName) {
    JsonReader in(fileName);
    UnitData unit;
    SheetPlan plan;
    plan.timeScale = kUnitTimeScale;
    unit.unitType = in.whole(data, "unitType", "");
    plan.image = in.fileName(data, "image", "");
    if (!in.failed()) readKinds(in, data, unit);
    if (!in.failed()) readReductions(in, data, unit);
    if (!in.failed()) readOffRule(in, data, unit);
    if (!in.failed()) readAnimations(in, data, unit, plan);
    if (in.failed()) return Result<SheetPlan>::failure(in.error());
    return plan;
}

}  // namespace sheets::plan
