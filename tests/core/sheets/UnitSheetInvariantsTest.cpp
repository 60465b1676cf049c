// Properties that every frame of the nine unit sheets holds, checked over all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "core/sheets/SheetFixture.hpp"
#include "platform/sprite/SpriteFactory.hpp"

namespace sheets {
namespace {

using platform::Rect;
using platform::SpriteFrame;
using platform::SpriteSetInfo;

// Compares exactly, without a tolerance, which suits the whole-pixel coordinates of these sheets.
bool sameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Negative whole numbers pass too, so a caller that needs a pixel position in an image also checks
// v >= 0.
bool whole(double v) {
    return std::floor(v) == v;
}

// One entry of a sheet's set info with its name taken apart. info points into the factory's own
// map, so the factory must outlive this.
struct Animation {
    std::string name;
    std::string kind;  // "atk" or "atkd"
    int stage = 0;
    const SpriteSetInfo* info = nullptr;
};

// Keeps the factory beside the animations that point into it, so moving the whole struct into
// sheets_ leaves those pointers valid.
struct LoadedUnitSheet {
    int unitType = 0;
    std::shared_ptr<platform::SpriteFactory> factory;
    std::vector<Animation> animations;  // by start frame
    // All frames of the sheet, reached through the first animation because the animations share
    // one sheet. The list of animations must not be empty.
    const std::vector<SpriteFrame>& sheetFrames() const {
        return animations.front().info->set->sheet()->frames();
    }
    // The kind and stage must exist on the sheet, as the search result is dereferenced directly.
    // Valid are "atk" and "atkd" with stages 1 to 5.
    const Animation& find(const std::string& kind, int stage) const {
        return *std::find_if(animations.begin(), animations.end(),
                             [&](const Animation& a) { return a.kind == kind && a.stage == stage; });
    }
};

class UnitSheetInvariantsTest : public ::testing::Test {
  protected:
    // Loads the unit sheets once for the whole suite. The tests only read them, so their order
    // does not matter.
    static void SetUpTestSuite() {
        runtime_ = std::make_unique<test::SheetRuntime>();
        for (int type : SheetLibrary::unitTypes()) {
            LoadedUnitSheet sheet{type, runtime_->cache.open(test::unitModule(type)), {}};
            ASSERT_TRUE(sheet.factory) << type;
            for (const auto& [name, info] : sheet.factory->setInfo()) {
                const std::string prefix = std::to_string(type) + "_";
                ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
                // The last underscore parts kind from stage. In "11_atkd_3" the prefix is 3
                // characters long and sep is 7, which gives the 4 characters "atkd" and stage 3.
                const std::size_t sep = name.rfind('_');
                sheet.animations.push_back({name, name.substr(prefix.size(), sep - prefix.size()),
                                            std::stoi(name.substr(sep + 1)), &info});
            }
            // The gapless-run test walks this list with a running start frame, so it must be in
            // sheet order whatever order setInfo() yields.
            std::sort(sheet.animations.begin(), sheet.animations.end(),
                      [](const Animation& a, const Animation& b) {
                          return a.info->startFrame < b.info->startFrame;
                      });
            sheets_.push_back(std::move(sheet));
        }
    }
    static void TearDownTestSuite() {
        // The factories came from the runtime's cache, so they are released before the runtime
        // goes.
        sheets_.clear();
        runtime_.reset();
    }

    // Static because googletest makes a new fixture object for each test, while the loaded sheets
    // have to last through the suite.
    static std::unique_ptr<test::SheetRuntime> runtime_;
    static std::vector<LoadedUnitSheet> sheets_;
};

std::unique_ptr<test::SheetRuntime> UnitSheetInvariantsTest::runtime_;
std::vector<LoadedUnitSheet> UnitSheetInvariantsTest::sheets_;

TEST_F(UnitSheetInvariantsTest, TenAnimationsWhoseStartFramesRunOnWithoutGaps) {
    // The loops over sheets_ would pass on an empty list, so the number of sheets is pinned first.
    ASSERT_EQ(sheets_.size(), 9u);
    for (const LoadedUnitSheet& sheet : sheets_) {
        SCOPED_TRACE(sheet.unitType);
        ASSERT_EQ(sheet.animations.size(), 10u);
        // Start frames count from 1 across the whole sheet. Each animation must begin where the
        // one before it stopped.
        int next = 1;
        for (const Animation& a : sheet.animations) {
            EXPECT_EQ(a.info->startFrame, next) << a.name;
            // With five stages of each kind, a sheet of a type below 100 has 5 * 22 + 5 * 15 = 185
            // frames and the others have 5 * 23 + 5 * 15 = 190.
            EXPECT_EQ(a.info->frameCount, a.kind == "atkd" ? 15 : (sheet.unitType < 100 ? 22 : 23)) << a.name;
            EXPECT_EQ(a.info->frames().size(), static_cast<std::size_t>(a.info->frameCount));
            for (int i = 0; i < a.info->frameCount; ++i)
                EXPECT_EQ(a.info->frames()[i].name, a.name + "-" + std::to_string(i + 1));
            next += a.info->frameCount;
        }
        // next now stands one past the last frame, so equality proves that no sheet frame lies
        // outside an animation.
        EXPECT_EQ(static_cast<int>(sheet.sheetFrames().size()), next - 1);
    }
}

TEST_F(UnitSheetInvariantsTest, EveryAnimationBeginsAndEndsOnItsRestPose) {
    for (const LoadedUnitSheet& sheet : sheets_)
        for (const Animation& a : sheet.animations) {
            SCOPED_TRACE(a.name);
            const SpriteFrame& first = a.info->frames().front();
            const SpriteFrame& last = a.info->frames().back();
            // Same texture at the same place: an animation that has ended shows exactly what it
            // showed at its start.
            EXPECT_TRUE(sameRect(first.textureRect, last.textureRect));
            EXPECT_EQ(first.spriteColorRect.x, last.spriteColorRect.x);
            EXPECT_EQ(first.spriteColorRect.y, last.spriteColorRect.y);
            const Rect rest = a.info->unscaledSpriteRect;
            // The rest rectangle is in source frame coordinates: its position is that of the
            // trimmed image in the source, its size that of the texture.
            EXPECT_TRUE(sameRect(rest, {first.spriteColorRect.x, first.spriteColorRect.y,
                                        first.textureRect.width, first.textureRect.height}));
        }
}

TEST_F(UnitSheetInvariantsTest, ImagesLieInsideAndTogetherFillTheirSourceFrame) {
    for (const LoadedUnitSheet& sheet : sheets_)
        for (const Animation& a : sheet.animations) {
            SCOPED_TRACE(a.name);
            const platform::Size source = a.info->spriteSourceSize;
            // Grows to the bounding box of all the images. It must reach all four edges of the
            // source frame, which shows that the frame has no spare margin; it does not mean that
            // every pixel is covered.
            Rect covered = a.info->frames().front().placeInSource();
            for (const SpriteFrame& f : a.info->frames()) {
                EXPECT_TRUE(f.spriteTrimmed) << f.name;
                EXPECT_EQ(f.spriteSourceSize.width, source.width) << f.name;
                EXPECT_EQ(f.spriteSourceSize.height, source.height) << f.name;
                const Rect place = f.placeInSource();
                // Trimmed images may touch the edges of the source frame but not cross them.
                EXPECT_TRUE(place.x >= 0 && place.y >= 0 && place.right() <= source.width &&
                            place.bottom() <= source.height)
                    << f.name;
                for (double v : {f.textureRect.x, f.textureRect.y, f.textureRect.width, f.textureRect.height,
                                 f.spriteColorRect.x, f.spriteColorRect.y})
                    EXPECT_TRUE(whole(v) && v >= 0) << f.name;
                covered = covered.unite(place);
            }
            EXPECT_TRUE(sameRect(covered, {0, 0, source.width, source.height}));
        }
}

// Shorter drawings are placed lower, so the feet line stays put. In 1_atk_5 the first frame has 2
// + 114 = 116 and the ninth 0 + 116 = 116, the source height.
TEST_F(UnitSheetInvariantsTest, EveryImageStandsOnTheBottomEdgeOfItsSourceFrame) {
    for (const LoadedUnitSheet& sheet : sheets_)
        for (const SpriteFrame& f : sheet.sheetFrames())
            EXPECT_EQ(f.spriteColorRect.y + f.textureRect.height, f.spriteSourceSize.height) << f.name;
}

TEST_F(UnitSheetInvariantsTest, ReferencePointsPutTheSourceCornersOnWholePixels) {
    for (const LoadedUnitSheet& sheet : sheets_)
        for (const Animation& a : sheet.animations) {
            EXPECT_LT(a.info->xReference, 0) << a.name;
            EXPECT_LT(a.info->yReference, 0) << a.name;
            // The source is centred on the negated reference, so a half in the reference must meet
            // an odd size. For 11_atkd_4, -202.5 + 125 / 2 = -140, while an even width would leave
            // the corner on half a pixel.
            EXPECT_TRUE(whole(a.info->xReference + a.info->spriteSourceSize.width / 2)) << a.name;
            EXPECT_TRUE(whole(a.info->yReference + a.info->spriteSourceSize.height / 2)) << a.name;
        }
}

TEST_F(UnitSheetInvariantsTest, BothAnimationsOfAStageShowOneRestPoseAtOnePlace) {
    for (const LoadedUnitSheet& sheet : sheets_)
        for (int stage = 1; stage <= 5; ++stage) {
            SCOPED_TRACE(std::to_string(sheet.unitType) + " stage " + std::to_string(stage));
            const SpriteSetInfo& attack = *sheet.find("atk", stage).info;
            const SpriteSetInfo& attacked = *sheet.find("atkd", stage).info;
            EXPECT_TRUE(sameRect(attack.frames().front().textureRect, attacked.frames().front().textureRect));
            // The negated distance from the sprite's origin to the rest pose's top left. 1_atk_5
            // gives -170 + 107 - 63 = -126 and -207 + 58 - 2 = -151. Were it to differ between the
            // two animations, the unit would jump when switching.
            auto offset = [](const SpriteSetInfo& i) {
                return std::pair{i.xReference + i.spriteSourceSize.width / 2 - i.unscaledSpriteRect.x,
                                 i.yReference + i.spriteSourceSize.height / 2 - i.unscaledSpriteRect.y};
            };
            EXPECT_EQ(offset(attack), offset(attacked));
            // The attacked animation has its rest pose in the top left corner and at full source
            // height, so its source frame can be larger only to the right: 1_atkd_3 has a 79 by
            // 112 pose in a 100 by 112 frame.
            EXPECT_EQ(attacked.unscaledSpriteRect.x, 0);
            EXPECT_EQ(attacked.unscaledSpriteRect.y, 0);
            EXPECT_EQ(attacked.spriteSourceSize.height, attacked.unscaledSpriteRect.height);
            const SpriteSetInfo& top = *sheet.find("atk", 5).info;
            // The attack pose keeps one position within the source frame through all stages, so
            // stage 5 can stand for the rest.
            EXPECT_EQ(attack.unscaledSpriteRect.x, top.unscaledSpriteRect.x);
            EXPECT_EQ(attack.unscaledSpriteRect.y, top.unscaledSpriteRect.y);
            // Stage 5 has no stage above it. Equal sizes are allowed; only shrinking from one
            // stage to the next is not.
            if (stage < 5) {
                const Rect above = sheet.find("atk", stage + 1).info->unscaledSpriteRect;
                EXPECT_LE(attack.unscaledSpriteRect.width, above.width);
                EXPECT_LE(attack.unscaledSpriteRect.height, above.height);
            }
        }
}

TEST_F(UnitSheetInvariantsTest, DistinctTexturesNeitherOverlapNorServeTwoAnimationsButTheRestPose) {
    for (const LoadedUnitSheet& sheet : sheets_) {
        SCOPED_TRACE(sheet.unitType);
        using TextureKey = std::tuple<double, double, double, double>;
        // Maps each distinct texture rectangle to the names of the animations that show it, so a
        // drawing held for several frames counts once.
        std::map<TextureKey, std::set<std::string>> users;
        // Keyed by animation as well, because a shared rest pose may lie at different places in
        // the two source frames: (63, 2) in 1_atk_5 but (0, 0) in 1_atkd_5.
        std::map<std::pair<TextureKey, std::string>, std::set<std::pair<double, double>>> colourPositions;
        for (const Animation& a : sheet.animations)
            for (const SpriteFrame& f : a.info->frames()) {
                const Rect& r = f.textureRect;
                const TextureKey key{r.x, r.y, r.width, r.height};
                users[key].insert(a.name);
                colourPositions[{key, a.name}].insert({f.spriteColorRect.x, f.spriteColorRect.y});
            }
        for (const auto& [use, positions] : colourPositions)
            EXPECT_EQ(positions.size(), 1u) << use.second << ": one texture at two places";
        std::size_t shared = 0;
        for (const auto& [key, animations] : users) {
            EXPECT_LE(animations.size(), 2u);
            // The comparison adds 1 for a texture with two users and 0 otherwise.
            shared += animations.size() == 2;
        }
        EXPECT_EQ(shared, 5u);  // the five rest poses
        // Built from the map's unique keys. Taken from the frames directly, a repeated drawing
        // would be reported as overlapping itself.
        std::vector<Rect> rects;
        for (const auto& [key, animations] : users)
            rects.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)});
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_TRUE(rects[i].intersect(rects[j]).empty())
                    << rects[i].x << "," << rects[i].y << " and " << rects[j].x << "," << rects[j].y;

        // Checked for null before its size is read. The size bounds every texture rectangle, since
        // all animations of a sheet draw from this one image.
        const platform::LoadedImage* image = sheet.animations.front().info->set->sheet()->image();
        ASSERT_NE(image, nullptr) << "the sheet image is missing";
        for (const Rect& r : rects) EXPECT_TRUE(r.right() <= image->width && r.bottom() <= image->height);
    }
}

}  // namespace
}  // namespace sheets
