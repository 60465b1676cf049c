// A newcomer's first session on the stand-in: it builds, claims its quests and fights; the town's experience
// fills the gauge, the town reaches level 2 with the client's own level-up dialog, and the region map, closed
// at level 1, opens from the HUD, where the newcomer beats the bandit of its quest.
#include <gtest/gtest.h>

#include <algorithm>

#include "cls/utils/JsonRead.hpp"
#include "e2e/quests/QuestsOverTown.hpp"
#include "libs/service/BattleService.hpp"
#include "libs/service/BuildingListService.hpp"
#include "libs/service/HeroListService.hpp"
#include "standin/RegionState.hpp"
#include "standin/TownLevel.hpp"
#include "standin/TownRules.hpp"
#include "ui/Region.hpp"
#include "ui/WorldScenes.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/control/CommUI.hpp"
#include "ui/maps/MapHookRecorder.hpp"
#include "ui/popup/BattleEntry.hpp"

namespace {

using nlohmann::json;

constexpr int kStartRegion = 3;  // race 0
constexpr int kBandit = 1;       // the NPC of the newcomer's third quest

struct NewcomerSession : questtest::QuestsOverTown {
    std::shared_ptr<ui::MapShared> maps;
    libs::service::BuildingListService buildings{context};
    libs::service::BattleService battles{context};
    libs::service::HeroListService heroes{context, battles};

    void SetUp() override {
        QuestsOverTown::SetUp();
        maps = ui::registerMapScenes(client);
        // The HUD follows the town level itself, and the dialogs are the client's own.
        frame.reset();
        frame = std::make_unique<ui::control::CommUIHost>(client);
        frame->showFrame();
        client.hooks.alertAllPop = [this] { client.alert.allPop(); };
        client.masterData.update(await([&](auto cb) { main.loadUserInfo(cb); }).value()["User"]);
    }

    const ui::control::CommUI& hudOf() { return *frame->commUI(); }
    int64_t level() { return cls::utils::jsonInt(client.masterData.User, "Lv"); }
    int64_t exp() { return cls::utils::jsonInt(client.masterData.User, "Exp"); }

    // A construction on an empty lot, and the record the client then loads.
    void construct(int siteId, int type) {
        const libs::service::ServiceValue built = await([&](auto cb) { buildings.build(siteId, type, cb); });
        ASSERT_FALSE(built.isAbsent() || built.isCode()) << built.value();
        client.masterData.update(await([&](auto cb) { main.loadUserInfo(cb); }).value()["User"]);
    }
    // Claims a complete quest from the list, as the player taps it, and goes back to the town.
    void claim(int questId) {
        ui::popup::QuestList* list = openList();
        ASSERT_NE(list, nullptr);
        const auto& slots = list->slots();
        const auto slot =
            std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.entry.id() == questId; });
        ASSERT_NE(slot, slots.end()) << questId << " is not complete";
        const std::size_t claims = logOf("CompleteQuest").size();
        tapOn(slot->button.get());
        ASSERT_TRUE(waitFor("CompleteQuest", claims + 1));
        // The claim's reply has come once the client's record no longer holds the quest.
        ASSERT_TRUE(e2e.runUntil([&] {
            const json& held = client.masterData.User["QProgress"]["QValues"];
            return std::none_of(held.begin(), held.end(),
                                [&](const json& entry) { return entry.value("Id", 0) == questId; });
        }));
        enterTown();
    }
    // The dialogs on the stage, or those fading out as well.
    std::vector<ui::control::AlertDialog*> dialogs(bool withClosing = false) {
        std::vector<ui::control::AlertDialog*> shown;
        for (const auto& child : e2e.loop().stage().root().children())
            if (auto* dialog = dynamic_cast<ui::control::AlertDialog*>(child.get());
                dialog && (withClosing || !dialog->isClosing()))
                shown.push_back(dialog);
        return shown;
    }
    // The first hero with its formation filled by recruits, and the map point where the bandit stands.
    std::pair<int, int> recruitAndFindTheBandit() {
        int heroId = 0, point = -1;
        e2e.server().withWorld([&](standin::World& world) {
            standin::Character& self = *world.state.characterByName(1, kName);
            heroId = self.heroes[0].value("Id", 0);
            const auto layout = standin::players::kRegionMapLayout;
            for (std::size_t i = 0; i < layout.size() && point < 0; ++i)
                if (layout[i] != standin::players::kPlayerPoint &&
                    standin::region::npcAt(world.data, kStartRegion, i,
                                           standin::region::resetAt(self, kStartRegion)) == kBandit)
                    point = static_cast<int>(i);
            return 0;
        });
        EXPECT_FALSE(await([&](auto cb) { heroes.form(heroId, "1|1|0|1|1|0|0|0|0", cb); }).isCode());
        EXPECT_FALSE(await([&](auto cb) { heroes.draft(heroId, cb); }).isCode());
        return {heroId, point};
    }
};

TEST_F(NewcomerSession, BuildingClaimingAndFightingRaiseTheTownAndOpenTheRegionMap) {
    enterTown();
    EXPECT_EQ(level(), 1);
    EXPECT_FALSE(hudOf().btnRegion().isActivity()) << "the region map is closed at level 1";

    construct(1, 101);  // the warehouse of the first quest
    EXPECT_EQ(exp(), standin::players::kBuildingExp);
    claim(200012);
    construct(2, 201);  // the sawmill of the second
    ASSERT_EQ(level(), 1);
    claim(200013);

    // The gauge filled: the town reached level 2 and says so.
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(cls::utils::jsonInt(client.masterData.User, "ExpMax"), standin::players::expToNextLevel(2));
    const auto shown = dialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(mapstest::textOf(*shown[0]).find("Your town reached level 2!"), std::string::npos)
        << mapstest::textOf(*shown[0]);
    EXPECT_NE(hudOf().resBar().levelLabel().text().find(": 2"), std::string::npos);
    screenshot("newcomer_level_up");
    tapOn(shown[0]->btn(1));
    ASSERT_TRUE(e2e.runUntil([&] { return dialogs(true).empty(); })) << "the dialog has faded out";

    // The region map opens from the HUD now, and the bandit of the third quest is beaten there.
    ASSERT_TRUE(hudOf().btnRegion().isActivity());
    tapOn(&hudOf().btnRegion());
    ASSERT_TRUE(
        e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == ui::Region::kSceneName; }));
    const auto [heroId, point] = recruitAndFindTheBandit();
    ASSERT_GE(point, 0);
    const int64_t before = exp();
    const json fought = await([&](auto cb) { battles.war(heroId, kStartRegion, point, cb); }).value();
    ASSERT_EQ(fought["Data"].value("Result", 0), 2) << fought.dump().substr(0, 300);
    client.masterData.update(fought["User"]);
    EXPECT_EQ(exp(), before + standin::players::kBattleExp);
    claim(200014);
    EXPECT_EQ(exp(), before + standin::players::kBattleExp + standin::players::kQuestExp);
}

}  // namespace
