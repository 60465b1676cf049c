/*
 * Pins the numbers of the unit sheets against tables: set info entries, single frames, totals per
 * module and the frames that show the stage-5 rest pose. Each test opens a module through the
 * fixture, reaches the sheet through the set of an animation and compares it with its table rows.
 * The tables count sheet frames from 1 while frames() is indexed from 0, hence the - 1 at each
 * lookup. A frame's name carries its number within the animation, not within the sheet.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/sheets/SheetFixture.hpp"
#include "platform/sprite/SpriteFactory.hpp"

namespace sheets {
namespace {

using UnitSheetValuesTest = test::SheetFixture;

// width and height are the source frame's size; x, y, restWidth and restHeight are the rest pose's
// rectangle inside it. The rows are filled by position, so the order of the fields matters.
struct SetInfoCase {
    const char* module;
    const char* animation;
    int startFrame, frameCount;
    double xReference, yReference;
    double width, height;
    double x, y, restWidth, restHeight;
    double durationMs;
};

TEST_F(UnitSheetValuesTest, SetInfoEntriesHoldTheirDeclaredValues) {
    // The start frames follow from the order in the sheet. m1 begins with the attacked animations
    // from stage 5 down, so 1_atkd_3 starts at 1 + 2 * 15 = 31 and 1_atk_5 at 1 + 5 * 15 = 76. The
    // others begin with the attack animations from stage 1 up, so 101_atk_3 starts at 1 + 2 * 23 =
    // 47.
    const SetInfoCase cases[] = {
        {"m1", "1_atk_5", 76, 22, -170, -207, 214, 116, 63, 2, 124, 114, 1100.0 / 3},
        {"m1", "1_atkd_3", 31, 15, -221, -207, 100, 112, 0, 0, 79, 112, 250},
        {"m11", "11_atkd_4", 156, 15, -202.5, -207.5, 125, 111, 0, 0, 105, 111, 250},
        {"m12", "12_atkd_3", 141, 15, -221, -207.5, 94, 111, 0, 0, 73, 111, 250},
        {"m101", "101_atk_3", 47, 23, -173, -202.5, 192, 129, 68, 8, 112, 121, 1150.0 / 3},
        {"m101", "101_atkd_4", 161, 15, -196, -207, 132, 122, 0, 0, 127, 122, 250},
        {"m102", "102_atkd_3", 146, 15, -214, -195, 106, 144, 0, 0, 99, 144, 250},
        {"m111", "111_atkd_3", 146, 15, -209.5, -206, 109, 122, 0, 0, 102, 122, 250},
        {"m112", "112_atk_4", 70, 23, -176.5, -196.5, 207, 143, 53, 14, 130, 129, 1150.0 / 3},
        {"m113", "113_atk_4", 70, 23, -180.5, -205.5, 185, 125, 54, 4, 114, 121, 1150.0 / 3},
        {"m121", "121_atkd_3", 146, 15, -211, -204.5, 106, 125, 0, 0, 99, 125, 250},
    };
    for (const SetInfoCase& c : cases) {
        SCOPED_TRACE(c.animation);
        auto factory = open(c.module);
        ASSERT_TRUE(factory);
        // Checked first because at() throws for a name it does not hold.
        ASSERT_TRUE(factory->hasAnimation(c.animation));
        const platform::SpriteSetInfo& info = factory->setInfo().at(c.animation);
        EXPECT_EQ(info.startFrame, c.startFrame);
        EXPECT_EQ(info.frameCount, c.frameCount);
        EXPECT_EQ(info.frameRate, 30);
        // 0.03 has no exact binary form, so it is compared with a tolerance. Whole and half
        // numbers do have one, so the references and sizes below can use plain equality.
        EXPECT_DOUBLE_EQ(info.fpss, 0.03);
        EXPECT_EQ(info.xReference, c.xReference);
        EXPECT_EQ(info.yReference, c.yReference);
        EXPECT_EQ(info.spriteSourceSize.width, c.width);
        EXPECT_EQ(info.spriteSourceSize.height, c.height);
        EXPECT_EQ(info.unscaledSpriteRect.x, c.x);
        EXPECT_EQ(info.unscaledSpriteRect.y, c.y);
        EXPECT_EQ(info.unscaledSpriteRect.width, c.restWidth);
        EXPECT_EQ(info.unscaledSpriteRect.height, c.restHeight);

        // The set covers the animation's run of the sheet's own records; its one sequence plays it once.
        ASSERT_EQ(info.frames().size(), static_cast<std::size_t>(c.frameCount));
        // Compares addresses, not contents: a copy with equal values would fail. For 1_atk_5 the
        // set's first frame must be the sheet's element 75.
        EXPECT_EQ(&info.frames()[0], &info.set->sheet()->frames()[c.startFrame - 1]);
        for (int i = 0; i < c.frameCount; ++i)
            EXPECT_EQ(info.frames()[i].name, std::string(c.animation) + "-" + std::to_string(i + 1));
        const platform::SpriteSequence* sequence = info.set->sequence(c.animation);
        ASSERT_NE(sequence, nullptr);
        // Counted within the set, not the sheet: 1_atk_5 starts at sheet frame 76, yet its
        // sequence starts at 1.
        EXPECT_EQ(sequence->startFrame, 1);
        EXPECT_EQ(sequence->frameCount, c.frameCount);
        EXPECT_EQ(sequence->loopCount, 1);
        // The thirds cannot be held exactly, so a tiny difference is allowed. 22 frames of 1000/60
        // ms make 1100/3 ms.
        EXPECT_NEAR(sequence->durationMs, c.durationMs, 1e-9);
    }
}

// sheetFrame counts through the whole sheet and the number in name through the animation: in m1,
// 1_atk_5 starts at 76, so sheet frame 84 is 1_atk_5-9.
struct SheetFrameCase {
    const char* module;
    int sheetFrame;
    const char* name;
    double x, y, width, height;  // the drawing's place in its source frame
};

TEST_F(UnitSheetValuesTest, SheetFramesShowTheirImages) {
    // Many rows sit on the seams between animations, where a shifted start frame shows at once. In
    // m101, frame 23 is the last of stage 1 and frame 24 the first of stage 2.
    const SheetFrameCase cases[] = {
        {"m1", 1, "1_atkd_5-1", 0, 0, 124, 114},
        {"m1", 75, "1_atkd_1-15", 0, 0, 38, 55},
        {"m1", 76, "1_atk_5-1", 63, 2, 124, 114},
        {"m1", 84, "1_atk_5-9", 0, 0, 167, 116},
        {"m1", 100, "1_atk_4-3", 71, 2, 111, 112},
        {"m1", 115, "1_atk_4-18", 66, 4, 115, 110},  // off the stage rule
        {"m1", 180, "1_atk_1-17", 56, 5, 53, 52},    // off the stage rule
        {"m1", 185, "1_atk_1-22", 63, 2, 38, 55},
        {"m11", 1, "11_atk_1-1", 59, 0, 33, 54},
        {"m11", 3, "11_atk_1-3", 67, 2, 45, 52},  // off the stage rule
        {"m11", 100, "11_atk_5-12", 0, 2, 159, 111},
        {"m11", 110, "11_atk_5-22", 59, 0, 119, 113},
        {"m11", 111, "11_atkd_1-1", 0, 0, 33, 54},
        {"m11", 180, "11_atkd_5-10", 21, 0, 118, 113},
        {"m11", 185, "11_atkd_5-15", 0, 0, 119, 113},
        {"m12", 1, "12_atk_1-1", 89, 0, 32, 54},
        {"m12", 28, "12_atk_2-6", 92, 6, 88, 77},  // off the stage rule
        {"m12", 99, "12_atk_5-11", 20, 8, 173, 105},
        {"m12", 110, "12_atk_5-22", 89, 0, 118, 113},
        {"m12", 111, "12_atkd_1-1", 0, 0, 32, 54},
        {"m12", 185, "12_atkd_5-15", 0, 0, 118, 113},
        {"m101", 3, "101_atk_1-3", 75, 6, 72, 73},
        {"m101", 23, "101_atk_1-23", 68, 8, 72, 71},
        {"m101", 24, "101_atk_2-1", 68, 8, 112, 95},
        {"m101", 100, "101_atk_5-8", 71, 5, 142, 126},
        {"m101", 115, "101_atk_5-23", 68, 8, 147, 123},
        {"m101", 116, "101_atkd_1-1", 0, 0, 72, 71},
        {"m101", 190, "101_atkd_5-15", 0, 0, 147, 123},
        {"m102", 16, "102_atk_1-16", 0, 26, 123, 68},
        {"m102", 100, "102_atk_5-8", 60, 18, 158, 128},
        {"m102", 115, "102_atk_5-23", 86, 0, 134, 146},
        {"m102", 116, "102_atkd_1-1", 0, 0, 59, 94},
        {"m102", 183, "102_atkd_5-8", 7, 0, 134, 146},
        {"m102", 190, "102_atkd_5-15", 0, 0, 134, 146},
        {"m111", 3, "111_atk_1-3", 71, 19, 66, 71},
        {"m111", 100, "111_atk_5-8", 71, 3, 132, 139},
        {"m111", 115, "111_atk_5-23", 68, 18, 137, 124},
        {"m111", 116, "111_atkd_1-1", 0, 0, 62, 72},
        {"m111", 190, "111_atkd_5-15", 0, 0, 137, 124},
        {"m112", 3, "112_atk_1-3", 68, 15, 67, 77},
        {"m112", 100, "112_atk_5-8", 48, 0, 153, 144},
        {"m112", 115, "112_atk_5-23", 53, 14, 150, 130},
        {"m112", 116, "112_atkd_1-1", 0, 0, 75, 78},
        {"m112", 183, "112_atkd_5-8", 7, 0, 150, 130},
        {"m112", 190, "112_atkd_5-15", 0, 0, 150, 130},
        {"m113", 1, "113_atk_1-1", 54, 4, 59, 70},
        {"m113", 5, "113_atk_1-5", 62, 5, 58, 69},  // off the stage rule
        {"m113", 74, "113_atk_4-5", 63, 5, 112, 120},
        {"m113", 93, "113_atk_5-1", 54, 4, 134, 122},
        {"m113", 100, "113_atk_5-8", 54, 1, 151, 125},
        {"m113", 115, "113_atk_5-23", 54, 4, 134, 122},
        {"m113", 116, "113_atkd_1-1", 0, 0, 59, 70},
        {"m113", 190, "113_atkd_5-15", 0, 0, 134, 122},
        {"m121", 1, "121_atk_1-1", 52, 6, 59, 75},
        {"m121", 5, "121_atk_1-5", 60, 7, 59, 74},  // off the stage rule
        {"m121", 100, "121_atk_5-8", 52, 1, 139, 132},
        {"m121", 115, "121_atk_5-23", 52, 6, 134, 127},
        {"m121", 116, "121_atkd_1-1", 0, 0, 59, 75},
        {"m121", 190, "121_atkd_5-15", 0, 0, 134, 127},
    };
    for (const SheetFrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto factory = open(c.module);
        ASSERT_TRUE(factory);
        // The animations share one sheet, so the first entry serves as well as another.
        const auto& frames = factory->setInfo().begin()->second.set->sheet()->frames();
        // Stops the test before the lookup below could read past the end of the frames.
        ASSERT_LE(c.sheetFrame, static_cast<int>(frames.size()));
        const platform::SpriteFrame& f = frames[c.sheetFrame - 1];
        EXPECT_EQ(f.name, c.name);
        EXPECT_TRUE(f.spriteTrimmed);
        EXPECT_EQ(f.spriteColorRect.x, c.x);
        EXPECT_EQ(f.spriteColorRect.y, c.y);
        // The images are trimmed, so the texture's size is also the drawing's size in the source
        // frame.
        EXPECT_EQ(f.textureRect.width, c.width);
        EXPECT_EQ(f.textureRect.height, c.height);
    }
}

// textures counts distinct rectangles. It is far below frames because a drawing is held over
// several frames and the rest poses are used by two animations.
struct ModuleTotals {
    const char* module;
    int frames;
    std::size_t textures;
};

TEST_F(UnitSheetValuesTest, ModulesHoldTheirFramesAndDistinctTextures) {
    const ModuleTotals cases[] = {{"m1", 185, 60},   {"m11", 185, 50},  {"m12", 185, 50},
                                  {"m101", 190, 50}, {"m102", 190, 50}, {"m111", 190, 50},
                                  {"m112", 190, 50}, {"m113", 190, 50}, {"m121", 190, 50}};
    for (const ModuleTotals& c : cases) {
        SCOPED_TRACE(c.module);
        auto factory = open(c.module);
        ASSERT_TRUE(factory);
        // Two kinds of animation at five stages each.
        EXPECT_EQ(factory->setInfo().size(), 10u);
        const auto& frames = factory->setInfo().begin()->second.set->sheet()->frames();
        EXPECT_EQ(static_cast<int>(frames.size()), c.frames);
        // Position and size together identify a texture, and the set drops repeats. Two drawings
        // of equal size at different places in the image count as two.
        std::set<std::tuple<double, double, double, double>> textures;
        for (const platform::SpriteFrame& f : frames)
            textures.insert({f.textureRect.x, f.textureRect.y, f.textureRect.width, f.textureRect.height});
        EXPECT_EQ(textures.size(), c.textures);
    }
}

// The list must not be empty, and its first frame must itself show the rest pose, since the others
// are measured against that one.
struct SharedRestPose {
    const char* module;
    std::vector<int> sheetFrames;  // every frame that shows the stage-5 rest pose
};

TEST_F(UnitSheetValuesTest, TheStage5RestPoseIsOneTextureShownByBothAnimations) {
    // In m1, frames 1 to 5 and 15 belong to 1_atkd_5, while 76, 77, 96 and 97 are the first two
    // and last two frames of 1_atk_5.
    const SharedRestPose cases[] = {
        {"m1", {1, 2, 3, 4, 5, 15, 76, 77, 96, 97}},
        {"m11", {89, 90, 109, 110, 171, 172, 173, 174, 175, 185}},
        {"m101", {93, 94, 114, 115, 176, 177, 178, 179, 180, 181, 182, 190}},
    };
    for (const SharedRestPose& c : cases) {
        SCOPED_TRACE(c.module);
        auto factory = open(c.module);
        ASSERT_TRUE(factory);
        const auto& frames = factory->setInfo().begin()->second.set->sheet()->frames();
        const platform::Rect rest = frames[c.sheetFrames.front() - 1].textureRect;
        // Walks every frame of the sheet, not just the listed ones, so the list has to be
        // complete.
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const platform::Rect& r = frames[i].textureRect;
            const bool shows =
                r.x == rest.x && r.y == rest.y && r.width == rest.width && r.height == rest.height;
            const bool listed =
                std::count(c.sheetFrames.begin(), c.sheetFrames.end(), static_cast<int>(i + 1)) > 0;
            // Fails both ways: when a listed frame shows another texture and when an unlisted
            // frame shows the rest pose.
            EXPECT_EQ(shows, listed) << "sheet frame " << i + 1;
        }
    }
}

}  // namespace
}  // namespace sheets
