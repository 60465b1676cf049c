// Pictures of the hero widgets to be looked at (scripts/hero-widgets writes them to screenshots/heroes/): the
// portrait carousel over the formation editor with a troop stock, and the recruiting overlay with a quote.
#include <gtest/gtest.h>

#include "platform/display/Shapes.hpp"
#include "ui/control/HeroFace.hpp"
#include "ui/control/MilitaryForm.hpp"
#include "ui/dialogs/Shoot.hpp"
#include "ui/heroes/HeroesFixture.hpp"
#include "ui/popup/MilRecruiting.hpp"

namespace {

using heroestest::json;

struct HeroScreenshot : heroestest::HeroesFixture {
    HeroScreenshot() {
        // The ground goes in before the widgets, so they are drawn over it; it covers the 960 by
        // 640 stage.
        auto ground = platform::Shape::rect(0, 0, 960, 640);
        ground->setFillColor(platform::Color::rgb255(70, 60, 50));
        loop.stage().root().insert(ground);
        // The gold of 90 is chosen to fall short of the 100 that the recruiting test quotes, while
        // 400 of each other resource covers its 50.
        store(user(json::array({{{"Id", 1}, {"Count", 50}}, {{"Id", 11}, {"Count", 8}}}),
                   {{"Gold", 90}, {"Lumber", 400}, {"Stone", 400}, {"Iron", 400}, {"Stamina", 10}}));
        json heroes = json::array();
        // The heroes differ on purpose so the carousel has something to tell apart: levels run
        // from 9 down to 5, and hero 3 alone has class 3.
        for (int id = 1; id <= 5; ++id) heroes.push_back(hero(id, 100, id == 3 ? 3 : 1, 10 - id));
        // Hero 1 has type 1 in slots 1 to 3 and type 11 in slots 4 and 7. The stock of 50 for type
        // 1 splits into 20, 20 and 10 over its three cells, so both a full and a short cell occur.
        heroes[0]["MilFormed"] = json::array({{{"Id", 1}},
                                              {{"Id", 1}},
                                              {{"Id", 1}},
                                              {{"Id", 11}},
                                              {{"Id", 0}},
                                              {{"Id", 0}},
                                              {{"Id", 11}},
                                              {{"Id", 0}},
                                              {{"Id", 0}}});
        storeHeroes(heroes);
    }
};

TEST_F(HeroScreenshot, TheCarouselOverTheFormationEditor) {
    auto face = ui::control::HeroFace::create(
        client, {.heroData = &client.masterData.Heroes, .selHero = 2, .groupSubX = 120, .groupSubY = 10});
    loop.stage().root().insert(face);
    auto form = ui::control::MilitaryForm::createFrom(client, 250, 170);
    loop.stage().root().insert(form);
    // selHero() counts from 1 and the Heroes array from 0, so the selected hero 2 is element 1.
    form->fnUpdate(client.masterData.Heroes[face->selHero() - 1]);
    loop.advance(300);
    dialogtest::expectShows(
        dialogtest::shootInto(t.platform().fonts, loop.stage().root(), "heroes", "carousel-formation.png"),
        {"20", "10", "8"});
}

TEST_F(HeroScreenshot, TheRecruitingOverlayWithAQuote) {
    // The overlay takes its hero from selectedHero.Heroes at ListNumber, not from masterData, so
    // both have to be set before open() asks for the quote.
    client.var.selectedHero.Heroes = client.masterData.Heroes;
    client.var.selectedHero.ListNumber = 1;
    ui::popup::MilRecruiting recruiting(client);
    recruiting.open();
    // Costs are negative amounts: -100 gold against a stock of 90 leaves the gold short, and -50
    // of the others is covered. A troop's Count is what would be added, so 10 of type 1 appears as
    // "+10".
    answer("GetResourceDraft",
           {{"ECode", 0},
            {"Gold", -100},
            {"Lumber", -50},
            {"Stone", -50},
            {"Iron", -50},
            {"Items", json::array({{{"Id", 3001}, {"Amount", 1}, {"Able", true}}})},
            {"Mil", json::array({{{"Id", 1}, {"Count", 10}}, {{"Id", 11}, {"Count", 32}}})}});
    // The reply has to be in before this advance, which gives the overlay time to fade in with its
    // figures before the picture is taken.
    loop.advance(300);
    dialogtest::expectShows(
        dialogtest::shootInto(t.platform().fonts, loop.stage().root(), "heroes", "recruiting.png"),
        {"Also needed", "Militia", "Spearman", "+10"});
}

}  // namespace
