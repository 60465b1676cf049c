#pragma once

#include <memory>
#include <string>

#include "libs/model/GameModel.hpp"
#include "ui/HeroRosterScenes.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/heroes/HeroesFixture.hpp"
#include "ui/popup/HerosList.hpp"

namespace heroestest {

struct StubScene : platform::Scene {};

// The hero roster registered with the scenes it closes to and leads to as stand-ins, three heroes (the first
// the default hero) and a stock of spearmen; the roster is entered from the scene "ui.Prev".
struct RosterFixture : HeroesFixture {
    static constexpr const char* kPrevious = "ui.Prev";
    std::shared_ptr<ui::MapShared> shared =
        std::make_shared<ui::MapShared>(libs::model::ModelContext::of(client));
    int enemyCards = 0, recruitings = 0;

    RosterFixture() {
        ui::registerHeroRoster(client, shared);
        for (const char* name :
             {kPrevious, "ui.Town", "ui.Region", "ui.popup.Expansion", "ui.popup.Arena", "ui.popup.BWar",
              "ui.popup.GatewayInfo", "ui.popup.HeroItem", "ui.popup.Dispatch", "ui.popup.Battle"})
            loop.scenes().registerScene(name, [] { return std::make_unique<StubScene>(); });
        client.myLink.goEnemyAlert.bind([this] { ++enemyCards; });
        client.myLink.goMilRecruiting.bind([this](std::function<void()>) { ++recruitings; });
        json owner =
            user(json::array({{{"Id", 1}, {"Count", 200}}}), {{"War", 5}, {"WarMax", 10}, {"Gold", 100}});
        owner["DefHeroId"] = 1;
        store(owner);
        json first = hero(1, 100, 1, 12);
        first["MilFormed"][0]["Id"] = 1;
        storeHeroes(json::array({first, hero(2, 100, 1, 11), hero(3, 100, 1, 10)}));
        loop.scenes().gotoScene(kPrevious);
        loop.advance(0);
    }

    ui::popup::HerosList& roster() {
        return *dynamic_cast<ui::popup::HerosList*>(loop.scenes().scene(ui::popup::HerosList::kSceneName));
    }
    // Enters the roster from the origin; the formation counts as sent unless `sent` is false.
    ui::popup::HerosList& open(int origin, bool sent = true) {
        client.var.selectedMilPopup.popupList = origin;
        client.var.selectedHero.bApplyTroops = sent;
        client.myLink.goHerosListFade();
        loop.advance(300);
        return roster();
    }
    std::string current() { return loop.scenes().currentSceneName(); }
    // Lets the scene change of a close finish.
    std::string settled() {
        loop.advance(300);
        return current();
    }

    // A "Form" reply with the stored records.
    json formed() const {
        return {{"ECode", 0}, {"User", client.masterData.User}, {"Heroes", client.masterData.Heroes}};
    }

    // The dialog on top of the stage, if any.
    ui::control::AlertDialog* dialog() {
        auto& children = loop.stage().root().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto* found = dynamic_cast<ui::control::AlertDialog*>(it->get());
                found && !found->isClosing())
                return found;
        return nullptr;
    }
    static void texts(const platform::Group& group, std::string& out) {
        for (const auto& child : group.children()) {
            if (auto* label = dynamic_cast<const cls::utils::Label*>(child.get()))
                out += label->text() + "\n";
            else if (auto* inner = dynamic_cast<const platform::Group*>(child.get()))
                texts(*inner, out);
        }
    }
    std::string dialogText() {
        std::string out;
        if (auto* shown = dialog()) texts(*shown, out);
        return out;
    }
    // Taps button `index` (1-based) of the dialog on top.
    void answerDialog(int index) {
        auto* shown = dialog();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->btn(index), nullptr);
        tapCentre(*shown->btn(index));
        loop.advance(300);
    }
};

}  // namespace heroestest
