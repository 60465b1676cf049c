/*
 * Makes the arena and race-war screens reachable: two lists, two detail screens and two ranking
 * overlays. The lists need only the client, while the detail screens also take the map state in
 * `shared`, which their factories keep alive. The rankings are not scenes; each is one object
 * built here and opened through a bound MyLink entry.
 */
#include "ui/WarModeScenes.hpp"

#include <array>

#include "Client.hpp"
#include "cls/utils/CFormat.hpp"
#include "cls/utils/JsonRead.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/SceneRegistration.hpp"
#include "ui/popup/Arena.hpp"
#include "ui/popup/ArenaList.hpp"
#include "ui/popup/BWar.hpp"
#include "ui/popup/BWarList.hpp"
#include "ui/popup/ModeRanking.hpp"

namespace ui {

namespace {

using cls::utils::jsonArray;
using cls::utils::jsonInt;
using nlohmann::json;

void bindRankings(Client& client) {
    // The overlay is owned by the lambda bound below. Its row source is a function, so the ranking
    // is read from the arena selected at the time of the call and not from the one selected at
    // registration.
    auto arena = std::make_shared<popup::ModeRanking>(
        client, "ARENARANKING",
        [&client]() -> const json& { return jsonArray(client.var.selectedArena.arenaInfo, "Ranking"); },
        [&client](const json& entry) {
            // Wins must stay first, because the values fill the conversions of the text in this
            // order.
            const std::array<int64_t, 2> results{jsonInt(entry, "Wins"), jsonInt(entry, "Defeats")};
            return cls::utils::fillConversions(client.text.getName("UI", "ARENA_WINS_DEFEATS"), results);
        });
    client.myLink.goArenaRanking.bind([arena] { arena->open(); });
    auto bwar = std::make_shared<popup::ModeRanking>(
        client, "BWARRANKING",
        [&client]() -> const json& { return jsonArray(client.var.selectedBWar.bwarInfo, "Ranking"); },
        [&client](const json& entry) {
            // Here the line is joined from parts instead of one format: 3 wins and 1 defeat give
            // "3", the wins text, " / ", "1" and the defeats text.
            const auto& text = client.text;
            return std::to_string(jsonInt(entry, "Wins")) + text.getName("UI", "TEXT_WINS") + " / " +
                   std::to_string(jsonInt(entry, "Defeats")) + text.getName("UI", "TEXT_DEFEATS");
        });
    client.myLink.goBWarRanking.bind([bwar] { bwar->open(); });
}

}  // namespace

void registerWarModeScenes(Client& client, std::shared_ptr<MapShared> shared) {
    auto& scenes = client.platform.loop.scenes();
    registerClientScene<popup::ArenaList>(client);
    registerClientScene<popup::BWarList>(client);
    // The factory captures the shared pointer by value because the scene gets only a reference to
    // the MapShared, which must still exist whenever the scene is built.
    scenes.registerScene(popup::Arena::kSceneName,
                         [&client, shared] { return std::make_unique<popup::Arena>(client, *shared); });
    scenes.registerScene(popup::BWar::kSceneName,
                         [&client, shared] { return std::make_unique<popup::BWar>(client, *shared); });
    bindRankings(client);
}

}  // namespace ui
