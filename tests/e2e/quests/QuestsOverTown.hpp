#pragma once

#include <memory>
#include <vector>

#include "e2e/town/TownWorld.hpp"
#include "ui/QuestScenes.hpp"
#include "ui/control/CommUI.hpp"
#include "ui/control/CommUIHost.hpp"
#include "ui/popup/QuestInfo.hpp"
#include "ui/popup/QuestList.hpp"

namespace questtest {

// The town of the stand-in with the HUD built, from whose quest button the quest list opens.
struct QuestsOverTown : towntest::TownWorld {
    std::unique_ptr<ui::control::CommUIHost> frame;
    std::shared_ptr<ui::popup::QuestInfo> detail;

    void SetUp() override {
        TownWorld::SetUp();
        detail = ui::registerQuestScenes(client);  // the detail the opener is bound to
        frame = std::make_unique<ui::control::CommUIHost>(client);
        frame->showFrame();
        hud.install(client.hooks);
    }
    // The list, opened by the HUD's quest button over the town.
    ui::popup::QuestList* openList() {
        using ui::popup::QuestList;
        enterTown();
        tapOn(&frame->commUI()->btnQuest());
        EXPECT_TRUE(
            e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == QuestList::kSceneName; }));
        e2e.loop().advance(300);
        return dynamic_cast<QuestList*>(e2e.loop().scenes().scene(QuestList::kSceneName));
    }
    // The quest ids of the list's slots, top first.
    static std::vector<int> ids(const ui::popup::QuestList& list) {
        std::vector<int> shown;
        for (const auto& slot : list.slots()) shown.push_back(slot.entry.id());
        return shown;
    }
};

}  // namespace questtest
