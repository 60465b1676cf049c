/*
 * Follows sheets from loading to disposal and checks what happens when their files are spoilt. The
 * first test drives a module directly, the sharing tests go through the library and its cache, and
 * the rest work on copies in a temporary folder. There a case changes the JSON held in memory,
 * load() writes it out and loads it, and the log must name the fault. A unit sheet that is absent
 * or broken must still yield a usable placeholder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "core/sheets/SheetFixture.hpp"
#include "platform/log/LogCapture.hpp"
#include "platform/sprite/SpriteFactory.hpp"
#include "sheets/SheetDataModule.hpp"
#include "support/TempDir.hpp"

namespace sheets {
namespace {

using nlohmann::json;

TEST(SheetModuleLifecycle, EachLoadBuildsAFreshSheetAndDestroyDisposesOfTheLatestOnly) {
    platform::ImageLibrary images{{CLIENT_SOURCE_DIR, "", ""}};
    SheetDataModule module("m1");
    module.destroy();  // nothing loaded: nothing to do

    const platform::SheetLoadResult first = module.load(images);
    ASSERT_TRUE(first.sheet);
    EXPECT_EQ(first.sheet->frameCount(), 185);
    const platform::SheetLoadResult second = module.load(images);
    ASSERT_TRUE(second.sheet);
    // Loading again does not hand back the earlier sheet, even though that one has not been
    // disposed of.
    EXPECT_NE(first.sheet, second.sheet);
    EXPECT_NE(first.setInfo.at("1_atk_5").set, second.setInfo.at("1_atk_5").set);
    module.destroy();
    EXPECT_TRUE(second.sheet->isDisposed());
    // The module lets go of the first sheet at the second load, so destroy() no longer reaches it
    // and whoever holds it has to dispose of it.
    EXPECT_FALSE(first.sheet->isDisposed());
    module.destroy();  // again: nothing left to dispose of

    // A destroyed module can be loaded again and then owns the new sheet.
    const platform::SheetLoadResult third = module.load(images);
    ASSERT_TRUE(third.sheet);
    EXPECT_FALSE(third.sheet->isDisposed());
    module.destroy();
    EXPECT_TRUE(third.sheet->isDisposed());
}

using SheetSharingTest = test::SheetFixture;

TEST_F(SheetSharingTest, RepeatedBattlesShareOneLoadAndLeaveNothingBehind) {
    // Watches the sheet of the battle before without keeping it alive. It starts empty, which also
    // counts as expired, so the check in the loop holds in the first round too.
    std::weak_ptr<const platform::SpriteSheet> previous;
    for (int battle = 0; battle < 3; ++battle) {
        SCOPED_TRACE(battle);
        auto first = library.openUnit(1);
        auto second = library.openUnit(1);
        ASSERT_TRUE(first && second);
        // The same address, not just equal content: both factories use one load.
        EXPECT_EQ(&first->setInfo(), &second->setInfo());
        const auto sheet = first->setInfo().at("1_atk_5").set->sheet();
        EXPECT_TRUE(previous.expired());
        previous = sheet;

        std::vector<std::shared_ptr<platform::Sprite>> units;
        for (int i = 0; i < 20; ++i) units.push_back(first->newSprite("1_atk_5"));
        units[0]->play("1_atkd_5");
        step(100);
        // The two factories are released in different ways, one by dispose() and one by dropping
        // its last pointer. Both must count, or the sheet would stay loaded.
        first->dispose();
        second.reset();
        EXPECT_FALSE(cache.isLoaded("m1"));
        EXPECT_TRUE(sheet->isDisposed());
        // The sprites are still alive when their sheet is disposed of, and are destroyed only
        // after it.
        units.clear();
    }
    EXPECT_TRUE(previous.expired());
}

TEST_F(SheetSharingTest, AUnitTypeWithoutASheetIsShownAsAPlaceholder) {
    platform::LogCapture capture;
    auto factory = library.openUnit(2);
    ASSERT_TRUE(factory);
    EXPECT_TRUE(
        capture.contains("no sheet for unit type 2; showing a placeholder", platform::LogLevel::Warn));
    // Five stages with an attack and an attacked animation each.
    EXPECT_EQ(factory->setInfo().size(), 10u);
    for (const char* name : {"2_atk_1", "2_atk_5", "2_atkd_1", "2_atkd_5"})
        EXPECT_TRUE(factory->hasAnimation(name));

    auto unit = factory->newSprite("2_atk_5");
    const auto records = draw(unit);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].missing);
    EXPECT_EQ(records[0].path, "res/sheets/m2.png");
    EXPECT_DOUBLE_EQ(records[0].dest.x, 126);  // where a unit's rest pose stands
    EXPECT_DOUBLE_EQ(records[0].dest.y, 151);

    int ends = 0;
    // Counts every sprite event, whatever its kind, so the expected 1 also means that nothing but
    // the end was reported within the 250 ms.
    unit->addSpriteListener([&](const platform::SpriteEvent&) { ++ends; });
    unit->play("2_atkd_5");
    step(250);
    EXPECT_EQ(ends, 1);

    // Empties the capture, so that the first warning cannot be mistaken for a second one.
    capture.clear();
    auto again = library.openUnit(2);
    EXPECT_EQ(&again->setInfo(), &factory->setInfo());
    EXPECT_FALSE(capture.contains("placeholder"));  // said once
    // Even a negative type gets a placeholder, with the number used as it stands in the animation
    // names.
    auto odd = library.openUnit(-7);
    ASSERT_TRUE(odd);
    EXPECT_TRUE(odd->hasAnimation("-7_atk_5"));
}

// A sheet folder in a resource directory of its own, holding a copy of a shipped sheet's data and art that a
// case may spoil.
class BrokenSheetTest : public ::testing::Test {
  protected:
    void SetUp() override { reset(); }

    // Unspoilt copies of the shipped files.
    void reset() {
        std::filesystem::create_directories(folder());
        for (const char* name : {"m1", "effect"}) {
            data[name] = readShipped(std::string(name) + ".json");
            art[name] = readShipped(std::string(name) + ".art.json");
        }
    }

    // Reads from the client's source folder, while writing goes to the temporary folder. A file
    // that is missing or unsound makes parse() throw, which fails the test in its setup.
    static json readShipped(const std::string& file) {
        std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / kSheetFolder / file);
        return json::parse(in);
    }

    std::filesystem::path folder() const { return dir.path() / kSheetFolder; }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything reads it.
    void write(const std::string& file, const std::string& text) { std::ofstream(folder() / file) << text; }

    // Loads `name` after writing its data and art; true when the load made a sheet.
    bool load(const std::string& name) {
        write(name + ".json", data[name].dump());
        write(name + ".art.json", art[name].dump());
        // Points at the temporary folder, so the spoilt copies are loaded instead of the shipped
        // files.
        platform::ImageLibrary images{{dir.path(), "", ""}};
        SheetDataModule module(name);
        return module.load(images).sheet != nullptr;
    }

    testsupport::TempDir dir;
    // The JSON by sheet name. Changes made here reach the disk when load() writes them, and
    // reset() undoes them.
    std::map<std::string, json> data, art;
};

// One way to spoil a sheet. The function may change the data, the art or both, and logged is a
// part of the message expected for it.
struct BrokenCase {
    const char* what;
    const char* sheet;
    std::function<void(json& data, json& art)> spoil;
    const char* logged;
};

TEST_F(BrokenSheetTest, DataThatDoesNotAddUpGivesNoSheetAndSaysWhy) {
    // Most cases break one rule and leave the others intact. The pattern AAAAA-CCC-BBB-DDD-A still
    // has 5 + 3 + 3 + 3 + 1 = 15 drawings, so the count is right and only C before B is wrong. The
    // gap case starts at 47 where 46 should follow 45. The effect drawing at x 100 with width 100
    // reaches 200, beyond the 184 of dmg_eff0. Borrowing the drawings of dmg_eff0 fails because it
    // has 30 frames and the borrower 36.
    const BrokenCase cases[] = {
        {"a drawing without a place", "m1", [](json&, json& a) { a["rects"].erase("atk_5/D"); },
         "m1.art.json: no position for image atk_5/D (1_atk_5)"},
        {"a gap before an animation", "m1", [](json& d, json&) { d["animations"][3]["startFrame"] = 47; },
         "m1.json: animations[3] (1_atkd_2): starts at frame 47 where the frames before it end at 45"},
        {"a frame count against the pattern", "m1",
         [](json& d, json&) { d["animations"][0]["frameCount"] = 16; },
         "16 frames against a timing pattern of 15"},
        {"a pattern out of order", "m1",
         [](json& d, json&) { d["patterns"]["atkd"] = "AAAAA-CCC-BBB-DDD-A"; },
         "drawings out of the order of first use"},
        {"an image no frame shows", "m1",
         [](json& d, json&) {
             d["stage5Images"]["atkd"]["E"] = {0, 0, 5, 5};
         },
         "stage5Images.atkd.E: no frame shows this image"},
        {"an off-rule image of no animation", "m1",
         [](json& d, json&) {
             d["offRule"].push_back({{"animation", "1_atk_9"}, {"image", "B"}, {"rect", {1, 1, 2, 2}}});
         },
         "1_atk_9 image B belongs to no animation"},
        {"a stage left out", "m1", [](json& d, json&) { d["animations"].erase(9); },
         "expected an attack and an attacked animation for each of 5 stages"},
        {"a rest pose of two sizes", "m1",
         [](json& d, json&) {
             d["stage5Images"]["atkd"]["A"] = {0, 0, 120, 114};
         },
         "m1.json: image rest_5 has two sizes (in 1_atk_5)"},
        {"an image in another folder", "m1", [](json& d, json&) { d["image"] = "../m1.png"; },
         "image: expected a file name without folders"},
        {"a number where a size goes", "m1", [](json& d, json&) { d["animations"][0]["source"] = 145; },
         "animations[0].source: expected [width, height]"},
        {"a negative position", "m1",
         [](json&, json& a) {
             a["rects"]["rest_5"] = {-1, 0};
         },
         "rects.rest_5: a position must not be negative"},
        {"an effect drawing outside its frame", "effect",
         [](json&, json& a) {
             a["drawings"]["dmg_eff0"]["images"]["A"] = {100, 0, 100, 10};
         },
         "drawings.dmg_eff0.images.A: lies outside the source frame of dmg_eff0"},
        {"drawings of an animation of another length", "effect",
         [](json& d, json&) { d["animations"][11]["drawingsOf"] = "dmg_eff0"; },
         "shows the drawings of an animation of another length or source size"},
        {"effect drawings missing", "effect", [](json&, json& a) { a.erase("drawings"); },
         "drawings.dmg_eff0: missing"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the damage of earlier cases would add up and a later one might report the
        // wrong fault.
        reset();
        c.spoil(data[c.sheet], art[c.sheet]);
        // A new capture for each case, so the message has to come from this load.
        platform::LogCapture capture;
        EXPECT_FALSE(load(c.sheet));
        EXPECT_TRUE(capture.contains("sheet " + std::string(c.sheet) + " cannot be loaded",
                                     platform::LogLevel::Error));
        EXPECT_TRUE(capture.contains(c.logged)) << c.logged;
    }
}

TEST_F(BrokenSheetTest, UnreadableFilesGiveNoSheet) {
    ASSERT_TRUE(load("m1"));  // the copy itself is sound
    // Replaces the sound file with JSON that breaks off in the middle. The module is then loaded
    // directly, because load() would write the good data back.
    write("m1.json", "{\"unitType\": 1, ");
    platform::ImageLibrary images{{dir.path(), "", ""}};
    SheetDataModule module("m1");
    platform::LogCapture capture;
    EXPECT_EQ(module.load(images).sheet, nullptr);
    EXPECT_TRUE(capture.contains("m1.json: not valid JSON"));
    SheetDataModule absent("m999");
    EXPECT_EQ(absent.load(images).sheet, nullptr);
    EXPECT_TRUE(capture.contains("m999.json: cannot be read"));
    // Destroying a module whose load failed must do no harm.
    absent.destroy();
}

TEST_F(BrokenSheetTest, ABrokenUnitSheetFallsBackToThePlaceholder) {
    art["m1"]["rects"].erase("rest_1");
    // Also leaves the spoilt files on disk, where the library below finds them.
    ASSERT_FALSE(load("m1"));
    // Builds its own cache and library, since the shared fixture reads the shipped files and not
    // this folder.
    platform::ManualClock clock;
    platform::FrameListeners frames;
    platform::ImageLibrary images{{dir.path(), "", ""}};
    platform::SheetCache cache{images, clock, frames};
    SheetLibrary library{cache};
    auto factory = library.openUnit(1);
    ASSERT_TRUE(factory);
    EXPECT_TRUE(factory->hasAnimation("1_atk_5"));
    // The placeholder's attack animation has 22 frames, so code that relies on the frame count can
    // go on working.
    EXPECT_EQ(factory->setInfo().at("1_atk_5").frameCount, 22);
}

}  // namespace
}  // namespace sheets
