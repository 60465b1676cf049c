/*
 * Checks which picture path, size and position the image builders produce for game ids. Some ids
 * go straight into the file name, while skills, effects and items are first looked up in a small
 * database that the fixture fills. The race in the master data picks the folder for buildings. A
 * last test covers the lower-level image forms, which differ in whether x and y mean a corner or
 * the centre.
 */
#include "libs/utils/MyImage.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cls/utils/ImageEx.hpp"
#include "core/utils/StaticDataFixture.hpp"
#include "platform/time/Clock.hpp"
#include "ui/MasterData.hpp"

namespace {

using nlohmann::json;
using ImagePtr = std::shared_ptr<platform::Image>;

struct MyImageTest : coretest::StaticDataFixture {
    platform::ManualClock clock;
    platform::Timers timers{clock};
    ClientHooks hooks;
    ui::MasterData master{timers, clock, hooks};
    platform::ImageLibrary library{{dir.path() / "res", dir.path() / "docs", dir.path() / "tmp"}};
    std::unique_ptr<libs::utils::MyImage> images;

    void SetUp() override {
        // The img values differ from the ids on purpose: skill 3 must lead to sk31 and item 1001
        // to i1501, so a builder that skipped the lookup would give a wrong path.
        makeDatabase(R"sql(
            CREATE TABLE t_SDSkill (id INTEGER PRIMARY KEY, img INTEGER);
            INSERT INTO t_SDSkill VALUES (3, 31);
            CREATE TABLE t_SDEffect (id INTEGER PRIMARY KEY, img INTEGER);
            INSERT INTO t_SDEffect VALUES (4, 41);
            CREATE TABLE t_SDItem (id INTEGER PRIMARY KEY, type INTEGER, img INTEGER);
            INSERT INTO t_SDItem VALUES (1001, 0, 1501);
        )sql");
        master.update({{"RaceId", 2}, {"Lv", 1}});
        // The builder takes *db, so makeDatabase() has to run before this line.
        images = std::make_unique<libs::utils::MyImage>(library, *db, "static", master);
    }

    // A failed ASSERT leaves only this helper, so a missing image does not stop the remaining
    // cases of the caller. The path is added to the size and position messages because many cases
    // share this code.
    static void expectPlaced(const ImagePtr& image, const std::string& path, double width, double height) {
        ASSERT_TRUE(image);
        EXPECT_EQ(image->path(), path);
        EXPECT_DOUBLE_EQ(image->width(), width) << path;
        EXPECT_DOUBLE_EQ(image->height(), height) << path;
        EXPECT_DOUBLE_EQ(image->contentBounds().x, 0) << path;  // top-left at (0, 0)
        EXPECT_DOUBLE_EQ(image->contentBounds().y, 0) << path;
    }
};

TEST_F(MyImageTest, PathsAndSizesOfEveryBuilder) {
    struct Case {
        std::function<ImagePtr()> make;
        std::string path;
        double width, height;
    };
    const auto& m = *images;
    // Ids without a row fall back to a fixed picture: skill 99 gives sk9213, effect 5 gives 1210
    // and item 555 gives i0. An item id may also be text; "1001" works like the number, and
    // "sword" ends at i0. Buildings take r2 from RaceId 2 and show lv1 when no level is passed.
    const std::vector<Case> cases{
        {[&] { return m.getResearch(7); }, "res/img/icon/rs/rs7.jpg", 80, 80},
        {[&] { return m.getTraining(8); }, "res/img/icon/tr/tr8.jpg", 80, 80},
        {[&] { return m.getSkill(3); }, "res/img/icon/sk/sk31.jpg", 80, 80},
        {[&] { return m.getSkill(99); }, "res/img/icon/sk/sk9213.jpg", 80, 80},
        {[&] { return m.getItem(1001); }, "res/img/icon/item/i1501.jpg", 80, 80},
        {[&] { return m.getItem("1001", 60, 50); }, "res/img/icon/item/i1501.jpg", 60, 50},
        {[&] { return m.getItem(0); }, "res/img/icon/item/i0.jpg", 80, 80},
        {[&] { return m.getItem(555); }, "res/img/icon/item/i0.jpg", 80, 80},
        {[&] { return m.getItem("sword"); }, "res/img/icon/item/i0.jpg", 80, 80},
        {[&] { return m.getTroop(101); }, "res/img/icon/mt/mt101.png", 135, 135},
        {[&] { return m.getRegionFeature(105); }, "res/img/icon/rf/rf105.png", 90, 90},
        {[&] { return m.getBuilding(11); }, "res/img/town/r2/b11_lv1.png", 187, 127},
        {[&] { return m.getBuilding(1, 5); }, "res/img/town/r2/b1_lv5.png", 187, 127},
        {[&] { return m.getCutScene(3); }, "res/img/cs/cs3.png", 320, 220},
        {[&] { return m.getResIcon("ingot"); }, "res/image/ui/ingame/ingame_icon_ingot.png", 40, 40},
        {[&] { return m.getBuff(4); }, "res/img/icon/bf/41.jpg", 80, 80},
        {[&] { return m.getBuff(5); }, "res/img/icon/bf/1210.jpg", 80, 80},
    };
    for (const auto& c : cases) expectPlaced(c.make(), c.path, c.width, c.height);
}

TEST_F(MyImageTest, HeroFaceInsideAGroupAndTheNaturalSizeCutScene) {
    const auto hero = images->getHero(12);
    ASSERT_TRUE(hero->img);
    // The hero comes as a group with the face as its single child, and lock() turns the img member
    // into the shared pointer that the helper takes.
    expectPlaced(hero->img.lock(), "res/img/face/f12.png", 135, 135);
    EXPECT_EQ(hero->numChildren(), 1u);

    const auto cut = images->getCutSceneBaseWar(2);
    EXPECT_EQ(cut->path(), "res/img/cs/bwcs2.png");
    // This builder sets no fixed size, so the expected edge is worked out from the image's own
    // width; a width of 320 would put it at -160.
    EXPECT_DOUBLE_EQ(cut->contentBounds().x, -cut->width() / 2);  // centred on (0, 0)
}

TEST(ImageExTest, FormsPlaceByCornerOrCentre) {
    testsupport::TempDir dir;
    platform::ImageLibrary library{{dir.path(), dir.path(), dir.path()}};
    const cls::utils::ImageEx ex(library);
    // With a width and height, x and y are the top-left corner, also when a base directory is
    // given.
    const auto sized = ex.newImage("a.png", 10, 20, 30, 40);
    EXPECT_DOUBLE_EQ(sized->contentBounds().x, 10);
    EXPECT_DOUBLE_EQ(sized->contentBounds().y, 20);
    EXPECT_DOUBLE_EQ(sized->width(), 30);
    const auto temp = ex.newImage("p.png", platform::BaseDir::Temporary, 1, 2, 3, 4);
    EXPECT_DOUBLE_EQ(temp->contentBounds().x, 1);
    // Without a size, x and y are the centre instead, so the same two numbers place a picture
    // differently in the two forms.
    const auto centred = ex.newImage("b.png", 100, 100);
    EXPECT_DOUBLE_EQ(centred->contentBounds().x + centred->width() / 2, 100);
    EXPECT_DOUBLE_EQ(centred->contentBounds().y + centred->height() / 2, 100);
}

}  // namespace
