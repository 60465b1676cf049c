/*
 * Compares the shipped effect sheets with a table of expected values and checks rules that hold
 * between their frames. Each test opens sheets by name through the fixture's cache and reads the
 * animations from the factory's setInfo(), whose entries lead on to the sequence, the frames and
 * the shared sheet. The table serves both the value test and the count of animations per sheet, so
 * a new animation in a listed sheet needs a row there. Further tests compare drawings between
 * animations and between sheets, and watch what loading writes to the log.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/sheets/SheetFixture.hpp"
#include "platform/log/LogCapture.hpp"
#include "platform/sprite/SpriteFactory.hpp"

namespace sheets {
namespace {

using EffectSheetsTest = test::SheetFixture;

// One animation's expected values. The duration is stated on its own because it does not always
// follow from count and rate: 30 frames at 40 per second give 750 ms, but level_up0 has 48 frames
// at 30 per second and lasts 800 ms, not 1600.
struct EffectCase {
    const char* sheet;
    const char* animation;
    int startFrame, frameCount;
    double frameRate, durationMs;
    double xReference, yReference;
    double width, height;
};

// Frames count from 1 and run on without gaps within a sheet: dmg_eff0 covers 1 to 30, so dmg_eff1
// starts at 31. The last effect row ends at 376 + 33 - 1 = 408, the size of that sheet.
const EffectCase kEffects[] = {
    {"effect", "dmg_eff0", 1, 30, 40, 750, -90, -72, 184, 148},
    {"effect", "dmg_eff1", 31, 30, 40, 750, -69, -47.5, 88, 77},
    {"effect", "dmg_eff2", 61, 45, 40, 1125, -67, -53.5, 96, 77},
    {"effect", "dmg_eff3", 106, 36, 40, 900, -65, -53, 90, 86},
    {"effect", "dmg_eff4", 142, 36, 40, 900, -62.5, -50, 129, 104},
    {"effect", "on_fire", 178, 30, 40, 750, -57.5, -47, 67, 86},
    {"effect", "skl_eff0", 208, 24, 40, 600, -62.5, -65, 129, 74},
    {"effect", "skl_eff2", 232, 27, 40, 675, -65.5, -45.5, 81, 95},
    {"effect", "skl_eff4", 259, 21, 40, 525, -49, -50, 42, 104},
    {"effect", "skldmg_eff0", 280, 33, 40, 825, -75, -56, 98, 84},
    {"effect", "skldmg_eff1", 313, 27, 40, 675, -65.5, -50.5, 67, 39},
    {"effect", "skldmg_eff2", 340, 36, 40, 900, -62.5, -50, 129, 104},
    {"effect", "skldmg_eff3", 376, 33, 40, 825, -63, -62.5, 64, 63},
    {"finger", "finger", 1, 36, 40, 900, -154.5, -195, 199, 242},
    {"quest_done", "quest_done", 1, 48, 40, 1200, -81, -88.5, 162, 181},
    {"lvup", "level_up0", 1, 48, 30, 800, -100, -110.5, 204, 223},
    {"dnup", "done0", 1, 48, 30, 800, -96, -117.5, 188, 209},
    {"dnlvup", "level_up", 1, 48, 30, 800, -100, -110.5, 204, 223},
    {"dnlvup", "done", 49, 48, 30, 800, -96, -117.5, 188, 209},
};

TEST_F(EffectSheetsTest, AnimationsHoldTheirDeclaredValuesAndDurations) {
    for (const EffectCase& c : kEffects) {
        SCOPED_TRACE(c.animation);
        auto factory = open(c.sheet);
        ASSERT_TRUE(factory);
        // Has to stop the test on failure, since at() below throws for an unknown name.
        ASSERT_TRUE(factory->hasAnimation(c.animation));
        const platform::SpriteSetInfo& info = factory->setInfo().at(c.animation);
        EXPECT_EQ(info.startFrame, c.startFrame);
        EXPECT_EQ(info.frameCount, c.frameCount);
        EXPECT_EQ(info.frameRate, c.frameRate);
        // The same rate in frames per millisecond, for example 40 / 1000 = 0.04.
        EXPECT_DOUBLE_EQ(info.fpss, c.frameRate / 1000);
        EXPECT_EQ(info.xReference, c.xReference);
        EXPECT_EQ(info.yReference, c.yReference);
        EXPECT_EQ(info.spriteSourceSize.width, c.width);
        EXPECT_EQ(info.spriteSourceSize.height, c.height);
        const platform::SpriteSequence* sequence = info.set->sequence(c.animation);
        ASSERT_NE(sequence, nullptr);
        EXPECT_DOUBLE_EQ(sequence->durationMs, c.durationMs);
        EXPECT_EQ(sequence->loopCount, 1);
        // A wrong count ends the test here, before front() and back() are used on a list that
        // might be empty.
        ASSERT_EQ(info.frames().size(), static_cast<std::size_t>(c.frameCount));
        // Frame names count from 1 within their animation, not within the sheet: the first frame
        // of dmg_eff1 is "dmg_eff1-1", although it is frame 31 of its sheet.
        EXPECT_EQ(info.frames().front().name, std::string(c.animation) + "-1");
        EXPECT_EQ(info.frames().back().name, std::string(c.animation) + "-" + std::to_string(c.frameCount));
    }
}

TEST_F(EffectSheetsTest, SheetsHoldTheirAnimationsAndNoMore) {
    const std::pair<const char*, std::size_t> sheets[] = {{"effect", 408}, {"finger", 36}, {"quest_done", 48},
                                                          {"lvup", 48},    {"dnup", 48},   {"dnlvup", 96}};
    for (const auto& [name, frames] : sheets) {
        auto factory = open(name);
        ASSERT_TRUE(factory);
        // Counting table rows instead of writing the number down makes an animation that has no
        // row fail here.
        const std::size_t animations =
            std::count_if(std::begin(kEffects), std::end(kEffects),
                          [&](const EffectCase& c) { return c.sheet == std::string(name); });
        EXPECT_EQ(factory->setInfo().size(), animations) << name;
        // The animations of one factory share a sheet, so the first one is enough to reach the
        // total frame count.
        EXPECT_EQ(factory->setInfo().begin()->second.set->sheet()->frameCount(), static_cast<int>(frames))
            << name;
    }
}

TEST_F(EffectSheetsTest, FramesFollowTheFrameRecordForm) {
    // Goes through the library's own list of names, so sheets outside the table are checked as
    // well.
    for (const std::string& name : SheetLibrary::effectSheetNames()) {
        auto factory = open(name);
        ASSERT_TRUE(factory);
        ASSERT_NE(factory->setInfo().begin()->second.set->sheet()->image(), nullptr)
            << name << " image missing";
        for (const auto& [animation, info] : factory->setInfo()) {
            SCOPED_TRACE(animation);
            const platform::Size source = info.spriteSourceSize;
            // The centre of the source frame must fall on a whole pixel. In dmg_eff1 the height 77
            // is odd and the reference a half: -47.5 + 38.5 = -9.
            EXPECT_EQ(std::floor(info.xReference + source.width / 2), info.xReference + source.width / 2);
            EXPECT_EQ(std::floor(info.yReference + source.height / 2), info.yReference + source.height / 2);
            const platform::SpriteFrame& first = info.frames().front();
            // The unscaled rectangle is that of the first frame, put together from two sources:
            // the position comes from the colour rectangle, the size from the texture rectangle.
            EXPECT_EQ(info.unscaledSpriteRect.x, first.spriteColorRect.x);
            EXPECT_EQ(info.unscaledSpriteRect.y, first.spriteColorRect.y);
            EXPECT_EQ(info.unscaledSpriteRect.width, first.textureRect.width);
            EXPECT_EQ(info.unscaledSpriteRect.height, first.textureRect.height);
            for (const platform::SpriteFrame& f : info.frames()) {
                EXPECT_EQ(f.spriteSourceSize.width, source.width);
                EXPECT_EQ(f.spriteSourceSize.height, source.height);
                const platform::Rect place = f.placeInSource();
                // Trimmed or not, a drawing has to lie inside the source frame.
                EXPECT_TRUE(place.x >= 0 && place.y >= 0 && place.right() <= source.width &&
                            place.bottom() <= source.height)
                    << f.name;
                // An untrimmed frame fills its source frame, so it has no offset and its texture
                // is of full size.
                if (!f.spriteTrimmed) {
                    EXPECT_EQ(f.spriteColorRect.x, 0) << f.name;
                    EXPECT_EQ(f.spriteColorRect.y, 0) << f.name;
                    EXPECT_EQ(f.textureRect.width, source.width) << f.name;
                    EXPECT_EQ(f.textureRect.height, source.height) << f.name;
                }
            }
        }
    }
}

// Compares shape and trimming first, then whether the place in the image is the same or different,
// as the caller asks. With samePlaceInImage false, two frames at the same place do not match;
// false means "must differ", not "does not matter".
bool sameDrawing(const platform::SpriteFrame& a, const platform::SpriteFrame& b, bool samePlaceInImage) {
    const bool sameShape = a.spriteColorRect.x == b.spriteColorRect.x &&
                           a.spriteColorRect.y == b.spriteColorRect.y &&
                           a.textureRect.width == b.textureRect.width &&
                           a.textureRect.height == b.textureRect.height && a.spriteTrimmed == b.spriteTrimmed;
    const bool samePlace = a.textureRect.x == b.textureRect.x && a.textureRect.y == b.textureRect.y;
    return sameShape && samePlace == samePlaceInImage;
}

TEST_F(EffectSheetsTest, TwoBattleEffectsShowTheSameDrawingsUnderTheirOwnNames) {
    auto factory = open("effect");
    ASSERT_TRUE(factory);
    const auto& hit = factory->setInfo().at("dmg_eff4");
    const auto& skill = factory->setInfo().at("skldmg_eff2");
    // The two animations have separate sets, each knowing its own sequence name, while their
    // frames point at the same places in the image.
    EXPECT_NE(hit.set, skill.set);
    EXPECT_NE(hit.set->sequence("dmg_eff4"), nullptr);
    EXPECT_EQ(hit.set->sequence("skldmg_eff2"), nullptr);
    // The loop indexes both lists by one counter, so the lengths have to agree first.
    ASSERT_EQ(hit.frames().size(), skill.frames().size());
    for (std::size_t i = 0; i < hit.frames().size(); ++i)
        EXPECT_TRUE(sameDrawing(hit.frames()[i], skill.frames()[i], true)) << i;
}

TEST_F(EffectSheetsTest, TheCombinedTownSheetRepeatsTheTownAnimationsElsewhereInItsImage) {
    auto combined = open("dnlvup");
    auto levelUp = open("lvup");
    auto done = open("dnup");
    ASSERT_TRUE(combined && levelUp && done);
    // The pairs point into the three factories, which have to stay open until the loop is done.
    const std::pair<const platform::SpriteSetInfo*, const platform::SpriteSetInfo*> pairs[] = {
        {&combined->setInfo().at("level_up"), &levelUp->setInfo().at("level_up0")},
        {&combined->setInfo().at("done"), &done->setInfo().at("done0")}};
    // One image holds both animations, so at least one of them lies elsewhere than in its own sheet.
    bool movedInImage = false;
    for (const auto& [mine, original] : pairs) {
        EXPECT_EQ(mine->xReference, original->xReference);
        EXPECT_EQ(mine->yReference, original->yReference);
        ASSERT_EQ(mine->frames().size(), original->frames().size());
        for (std::size_t i = 0; i < mine->frames().size(); ++i) {
            // Either answer about the place is accepted, so together the two calls test the shape
            // alone. The next line notes whether the place differed.
            EXPECT_TRUE(sameDrawing(mine->frames()[i], original->frames()[i], true) ||
                        sameDrawing(mine->frames()[i], original->frames()[i], false));
            movedInImage = movedInImage || !sameDrawing(mine->frames()[i], original->frames()[i], true);
        }
    }
    EXPECT_TRUE(movedInImage);
}

TEST_F(EffectSheetsTest, OnlyTheCombinedTownSheetReportsItsMemoryUse) {
    // The capture has to exist before the sheets are opened, because the lines are written during
    // loading. The quiet sheet goes first, so that no memory line can stem from the combined one.
    platform::LogCapture capture;
    auto quiet = open("lvup");
    EXPECT_FALSE(capture.contains("memUsage"));
    auto combined = open("dnlvup");
    std::vector<std::string> lines;
    for (const auto& line : capture.lines())
        if (line.loggerName == "sheets") lines.push_back(line.message);
    // Stops before the indexing below if the number of lines is wrong.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "dnlvup.png - s");
    // A result of 0 from rfind with start 0 means that the line begins with this text; the figure
    // after it is left open.
    EXPECT_EQ(lines[1].rfind("memUsage = ", 0), 0u);
    EXPECT_NE(lines[1].find(" KB.  texture = 0.000 KB"), std::string::npos);
    EXPECT_EQ(lines[2].rfind("memUsage = ", 0), 0u);
    EXPECT_EQ(lines[3], "dnlvup.png - e");
}

TEST_F(EffectSheetsTest, TheQuestMarkerAndGaugeSheetHoldsWhatItsPlayersAskFor) {
    auto factory = open("tutoef");
    ASSERT_TRUE(factory);
    // A lower bound, so the animation may have more frames than 24 but not fewer.
    EXPECT_GE(factory->setInfo().at("tu_ef_01").frameCount, 24);
    auto gauge = factory->newSprite("exemax");
    const platform::Rect bounds = gauge->localBounds();
    EXPECT_EQ(bounds.x, 0);
    EXPECT_EQ(bounds.y, 0);
    EXPECT_EQ(bounds.width, 216);
    EXPECT_EQ(bounds.height, 25);
}

}  // namespace
}  // namespace sheets
