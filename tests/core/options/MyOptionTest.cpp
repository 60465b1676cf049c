/*
 * Checks the saved options of a character: their defaults, when they reach the disk and which box
 * they go to. init() opens the box named after the Id in the master data, fills in what it lacks
 * and passes the music and effect settings to the hooks. Until then, and again after clear(), no
 * box is open, so reads give defaults and writes are lost. Most tests therefore follow the order
 * of store, option object, init(), then changes.
 */
#include "libs/utils/MyOption.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/time/Clock.hpp"
#include "support/TempDir.hpp"
#include "ui/MasterData.hpp"

namespace {

using nlohmann::json;

struct MyOptionTest : ::testing::Test {
    testsupport::TempDir dir;
    platform::ManualClock clock;
    platform::Timers timers{clock};
    ClientHooks hooks;
    ui::MasterData master{timers, clock, hooks};
    std::vector<std::string> switches;

    // Makes a new store on the same directory, so a check reads the files and not the state of the
    // option object under test.
    platform::OptionStore store() const {
        return platform::OptionStore(
            platform::Files({dir.path() / "res", dir.path() / "docs", dir.path() / "tmp"}));
    }
    void SetUp() override {
        hooks.myStreamSwitch = [this](bool on) { switches.push_back(on ? "music on" : "music off"); };
        hooks.myEffectSwitch = [this](bool on) { switches.push_back(on ? "effects on" : "effects off"); };
        master.update({{"Id", 4242}, {"Lv", 3}});
    }
};

TEST_F(MyOptionTest, InitFillsOnlyMissingKeysAndSwitchesThePlayers) {
    platform::OptionStore raw = store();
    // Prepares a box with two values that differ from the defaults, false and 1, so overwriting
    // them in init() would be noticed.
    platform::OptionBox box = raw.load("4242");
    box.set("BGM", true);
    box.set("LANG", 3);
    box.save();

    libs::utils::MyOption option(raw, master, hooks);
    option.init();
    EXPECT_TRUE(option.getBGM());
    EXPECT_EQ(option.getLANG(), 3);
    EXPECT_TRUE(option.getSOUND());
    EXPECT_TRUE(option.getPUSH());
    EXPECT_TRUE(option.getCHAT());
    EXPECT_FALSE(option.getTALPOPLUS());
    EXPECT_EQ(option.getTUTORIAL(), (json{{"END", 0}, {"LAST", 0}}));
    EXPECT_EQ(option.getHELP().size(), 9u);
    EXPECT_EQ(option.getHELP()["9"], true);
    EXPECT_EQ(option.getFRIENDBONUS(), json::object());
    EXPECT_EQ(switches, (std::vector<std::string>{"music on", "effects on"}));

    // Every key is on disk now, the kept ones unchanged.
    const platform::OptionBox saved = store().load("4242");
    EXPECT_EQ(saved.values().size(), 9u);
    EXPECT_EQ(*saved.find("BGM"), true);
    EXPECT_EQ(*saved.find("LANG"), 3);
}

TEST_F(MyOptionTest, EverySetIsSavedAtOnceAndSurvivesARestart) {
    {
        // The block ends the life of the first store and option object, so what is read afterwards
        // can only come from the disk.
        platform::OptionStore raw = store();
        libs::utils::MyOption option(raw, master, hooks);
        option.init();
        option.setSOUND(false);
        option.setLANG(2);
        // getHELP() hands out the stored object itself, so this changes one entry; setHELP()
        // without a value then writes the object as it stands.
        option.getHELP()["3"] = false;  // changed in place, then saved without a value
        option.setHELP();
        option.getFRIENDBONUS()["77"] = {{"tradeTime", 20240101}};
        option.setFRIENDBONUS();
    }
    platform::OptionStore raw = store();
    libs::utils::MyOption option(raw, master, hooks);
    option.init();
    EXPECT_FALSE(option.getSOUND());
    EXPECT_EQ(option.getLANG(), 2);
    EXPECT_EQ(option.getHELP()["3"], false);
    EXPECT_EQ(option.getHELP()["4"], true);
    EXPECT_EQ(option.getFRIENDBONUS()["77"]["tradeTime"], 20240101);
    EXPECT_EQ(switches.back(), "effects off");
}

TEST_F(MyOptionTest, EachCharacterHasItsOwnBoxTheAgreementIsDeviceWide) {
    platform::OptionStore raw = store();
    libs::utils::MyOption option(raw, master, hooks);
    option.init();
    option.setBGM(true);
    EXPECT_FALSE(option.playAgreeCheck());
    EXPECT_TRUE(option.playAgreeCheck(true));

    // A new Id takes effect only with the next init(). The music setting then starts at its
    // default, while the agreement stays because it lies in the shared box "checkData".
    master.update({{"Id", 7}, {"Lv", 3}});
    option.init();
    EXPECT_FALSE(option.getBGM());
    EXPECT_TRUE(option.playAgreeCheck());
    EXPECT_EQ(*store().load("checkData").find("playAgree"), true);
}

TEST_F(MyOptionTest, ClearEmptiesEveryBoxAndTheOpenBoxIsNotWrittenBack) {
    platform::OptionStore raw = store();
    libs::utils::MyOption option(raw, master, hooks);
    option.init();
    option.setBGM(true);
    option.playAgreeCheck(true);
    option.clear();
    // Both the character's box and the shared one must be empty on disk; an open box saved later
    // would bring the old values back.
    EXPECT_TRUE(store().load("4242").values().empty());
    EXPECT_TRUE(store().load("checkData").values().empty());
    option.setLANG(4);  // no box is open until the next init
    EXPECT_TRUE(store().load("4242").values().empty());
    option.init();
    EXPECT_FALSE(option.getBGM());
    EXPECT_FALSE(option.playAgreeCheck());
}

TEST_F(MyOptionTest, BeforeInitReadsGiveDefaultsAndWritesAreDropped) {
    platform::OptionStore raw = store();
    libs::utils::MyOption option(raw, master, hooks);
    EXPECT_FALSE(option.isOpen());
    EXPECT_TRUE(option.getSOUND());
    EXPECT_EQ(option.getLANG(), 1);
    option.getHELP()["1"] = false;
    option.setHELP();
    // The change above went to a default value that is not kept, so the next read gives the
    // original again.
    EXPECT_EQ(option.getHELP()["1"], true);
    EXPECT_TRUE(store().load("4242").values().empty());

    master.reset();  // no user record: nothing to open
    option.init();
    // Without a user there is no Id to name a box, so init() leaves the options closed and does
    // not call the hooks.
    EXPECT_FALSE(option.isOpen());
    EXPECT_TRUE(switches.empty());
}

}  // namespace
