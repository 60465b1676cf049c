// Pictures of the hiring, audience, rebirth and dispatch screens to be looked at (scripts/hero-career-screens
// writes them to screenshots/hero-career/).
#include <gtest/gtest.h>

#include "platform/display/Shapes.hpp"
#include "ui/dialogs/Shoot.hpp"
#include "ui/herocareer/HeroCareerFixture.hpp"
#include "ui/popup/Dispatch.hpp"
#include "ui/popup/HeroAudience.hpp"
#include "ui/popup/HeroDispatch.hpp"
#include "ui/popup/HeroHireList.hpp"
#include "ui/popup/HeroRebirth.hpp"

namespace {

using herocareertest::json;

// Stores one user and roster rich enough for the five screens, so that the tests add little more
// than a selection. The expected texts follow from these numbers, and changing one here changes
// the pictures and their checks.
struct HeroCareerScreenshot : herocareertest::HeroCareerFixture {
    HeroCareerScreenshot() {
        auto ground = platform::Shape::rect(0, 0, 960, 640);
        ground->setFillColor(platform::Color::rgb255(70, 60, 50));
        loop.stage().root().insert(ground);
        json record = user(json::array(), {{"Gold", 450}});
        record["HeroCnt"] = 3;
        record["HeroesMax"] = 5;
        record["Point"] = 300;
        record["Coin"] = 120;
        record["DefHeroId"] = 1;
        // The value is 1 + 8 + 32 = 41, with bits 0, 3 and 5 set; the dispatch tests below select
        // maps 0 and 5.
        record["Regions"] = (1 << 0) | (1 << 3) | (1 << 5);
        json heroNew = hero(9, 100, 2, 12);
        heroNew["State"] = 5;
        // Remain is in seconds: 5400 appears as 01:30:00 in both dispatch pictures.
        record["Dispatches"] =
            json::array({json::array({{{"HeroNew", heroNew}, {"Remain", 5400}, {"Run", true}}})});
        store(record);
        json heroes = json::array();
        for (int id = 1; id <= 3; ++id) {
            json h = hero(id, 100, id, 18 + id);
            h["Exp"] = 40;
            h["ExpMax"] = 100;
            // Hero 2 gets 20 + 2 = 22 and a bonus of 2, which the rebirth picture shows as
            // "22(+2)".
            h["Stat"] = {20 + id, 18 + id};
            h["StatBonus"] = {2, 1};
            h["SkillSlot"] = {{"Id", 1}};
            heroes.push_back(h);
        }
        // The dispatched hero is in the roster as well as in the dispatch record, with the same
        // data and state in both.
        heroes.push_back(heroNew);
        storeHeroes(heroes);
    }
    // Half a second passes first so that the opened scene or dialog is drawn in place; the
    // returned picture is what expectShows reads its texts from.
    dialogtest::Picture shoot(const std::string& file) {
        loop.advance(500);
        return dialogtest::shootInto(t.platform().fonts, loop.stage().root(), "hero-career", file);
    }
};

TEST_F(HeroCareerScreenshot, TheHiringScreen) {
    open<ui::popup::HeroHireList>(&libs::utils::MyLink::goHeroHireList);
    json visitors = json::array();
    for (int id = 21; id <= 23; ++id) {
        // The remainder spreads the visitors over classes 1, 2 and 3, for ids 21, 22 and 23.
        json h = hero(id, 90 + id, id % 3 + 1, 1);
        h["Stat"] = {11 + id % 3, 12};
        h["ExpMax"] = 100;
        h["SkillSlot"] = {{"Id", 2}};
        visitors.push_back(h);
    }
    // Opening the screen sends the request, so the reply can be given only now. The expected cost
    // is 100 for each of the 3 heroes owned, not a price of the visitor.
    answer("GetVisitHeroes", {{"ECode", 0}, {"Heroes", visitors}});
    dialogtest::expectShows(shoot("hiring.png"), {"Hero 21", "Heroes : 3/5", "Hiring cost : 300"});
}

TEST_F(HeroCareerScreenshot, TheNamedHeroAudience) {
    open<ui::popup::HeroAudience>(&libs::utils::MyLink::goHeroAudience);
    dialogtest::expectShows(shoot("audience.png"), {"Roland", "Roland, a hero of renown.", "등용"});
}

TEST_F(HeroCareerScreenshot, TheRebirthScreen) {
    // ListNumber counts from 1, so this picks hero 2; it is set before the screen opens because
    // the screen starts from the selection.
    client.var.selectedHero.ListNumber = 2;
    open<ui::popup::HeroRebirth>(&libs::utils::MyLink::goHeroRebirth);
    dialogtest::expectShows(shoot("rebirth.png"), {"Hero 2", "Attack  :22(+2)", "0/7"});
}

TEST_F(HeroCareerScreenshot, TheDispatchOverview) {
    open<ui::popup::Dispatch>(&libs::utils::MyLink::goDispatch);
    dialogtest::expectShows(shoot("dispatch.png"), {"Greece", "Lv.12 Hero 9", "01:30:00", "Syria"});
}

TEST_F(HeroCareerScreenshot, TheHeroDispatchOfARunningDispatch) {
    // Map 0 is the one with the running dispatch, so the screen shows its remaining time.
    client.var.selectedWorld().D_selMapId = 0;
    client.var.selectedWorld().D_previousScene = "Dispatch";
    open<ui::popup::HeroDispatch>(&libs::utils::MyLink::goHeroDispatch);
    dialogtest::expectShows(shoot("hero-dispatch.png"), {"Greece", "Hero 9", "Dispatched: 01:30:00 left"});
}

TEST_F(HeroCareerScreenshot, TheDispatchConfirmation) {
    json record = client.masterData.User;
    record["Vip"] = 2;
    store(record);
    client.var.selectedWorld().D_selMapId = 5;
    open<ui::popup::HeroDispatch>(&libs::utils::MyLink::goHeroDispatch);
    // The confirmation is opened straight through the link, without choosing a hero by taps. Its
    // regionId repeats the map selected above, and 8 is one of the three durations it offers.
    client.myLink.goDispatchAlert({{"heroId", 2}, {"regionId", 5}, {"hour", 8}}, {});
    dialogtest::expectShows(shoot("dispatch-confirmation.png"), {"Syria", "Hero 3", "8h", "12h", "24h"});
}

}  // namespace
