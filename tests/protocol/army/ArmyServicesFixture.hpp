/*
 * Wires the client's request path together without a network, so a test can call a service, read
 * the post it made and feed back an answer. The services share one context, which joins the
 * request layer, the static database, the user's master data and the texts. Members are built in
 * the order they are declared and each takes earlier ones, so moving a line up or down can hand a
 * constructor an object that does not exist yet. Tests change the shared state directly, then
 * check the posts or the returned values.
 */
#pragma once

#include <gtest/gtest.h>

#include "config.hpp"
#include "libs/service/AlchemizeService.hpp"
#include "libs/service/ArenaService.hpp"
#include "libs/service/BWarService.hpp"
#include "libs/service/BattleService.hpp"
#include "libs/service/ChallengeService.hpp"
#include "libs/service/DecompositionService.hpp"
#include "libs/service/DispatchService.hpp"
#include "libs/service/EnchantService.hpp"
#include "libs/service/HeroHireListService.hpp"
#include "libs/service/HeroItemService.hpp"
#include "libs/service/HeroListService.hpp"
#include "libs/service/RebirthService.hpp"
#include "libs/service/RecipeService.hpp"
#include "libs/service/ResearchService.hpp"
#include "libs/service/ResearchUpgradeService.hpp"
#include "libs/service/TrainingUpgradeService.hpp"
#include "libs/service/UseElixirService.hpp"
#include "libs/utils/MyText.hpp"
#include "platform/time/Clock.hpp"
#include "support/FakePoster.hpp"
#include "support/TempDir.hpp"
#include "ui/MasterData.hpp"
#include "ui/var/SelectedResearch.hpp"

namespace armytest {

// The request layer on a fake poster, a static database in a temporary directory (empty unless a test
// writes one) and every service of heroes, items, research, training and battles over them.
struct ArmyServicesFixture : ::testing::Test {
    platform::ManualClock clock;
    platform::Timers timers{clock};
    ClientHooks hooks;
    config::Application app;
    ui::MasterData masterData{timers, clock, hooks};
    testsupport::FakePoster fake;
    testsupport::TempDir dir;
    libs::model::StaticDatabase db{dir.path()};
    libs::utils::MyText text{libs::model::TextModel(db, "static")};
    libs::model::RequestLayer layer{app, masterData, hooks, fake.poster()};
    libs::model::ModelContext context{layer, db, "static", masterData, text};

    // These three stand in for state that screens own. They are declared before the services
    // because arena and researchUpgrade are constructed over them.
    ui::var::SelectedResearch selectedResearch;
    nlohmann::json arenaInfo;
    std::vector<nlohmann::json> town;

    libs::service::BattleService battle{context};
    libs::service::HeroListService heroList{context, battle};
    libs::service::HeroHireListService hire{context};
    libs::service::HeroItemService items{context};
    libs::service::RebirthService rebirth{context};
    libs::service::RecipeService recipe{context};
    libs::service::EnchantService enchant{context};
    libs::service::DecompositionService decomposition{context};
    libs::service::AlchemizeService alchemize{context};
    libs::service::UseElixirService useElixir{context};
    libs::service::DispatchService dispatch{context};
    libs::service::ResearchService research{context};
    libs::service::ResearchUpgradeService researchUpgrade{context, selectedResearch};
    // The lambda reads town at each call, so a test may assign new buildings after construction
    // and the next check sees them.
    libs::service::TrainingUpgradeService training{context, [this] { return town; }};
    libs::service::ArenaService arena{context, arenaInfo};
    libs::service::BWarService bwar{context};
    libs::service::ChallengeService challenge{context};

    // A derived fixture that overrides this must call it first, or the server address stays unset.
    void SetUp() override { app.server.url = "http://game.test/"; }
};

}  // namespace armytest
