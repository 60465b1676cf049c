#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/service/BattleService.hpp"
#include "libs/service/HeroListService.hpp"
#include "ui/WorldMapShared.hpp"

class Client;

namespace ui::popup {

// The battles the hero roster starts: the client-side troop check that only warns, the battle command of the
// battle type the opener left, and the battle reply handed to the battle screen. The server fights the
// battle; the client computes no outcome.
class BattleEntry {
  public:
    static constexpr const char* kBattleScene = "ui.popup.Battle";
    static constexpr double kCellShare = 5;  // a cell takes a fifth of the hero's leadership

    BattleEntry(Client& client, MapShared& shared);

    // True when the stock (`Mil`: {Id, Count}) cannot fill the hero's formation: for each troop type in the
    // order it first stands, its cells ask for a fifth of the leadership each, and the type takes what it can
    // of the leadership left over by the fifths. `popuValue` gives a type's population value.
    static bool troopsShort(const nlohmann::json& hero, const nlohmann::json& mil,
                            const std::function<double(int type)>& popuValue);
    // The same with the stored stock and the shipped population values.
    bool troopsShort(const nlohmann::json& hero) const;

    // Discards the battle screen's scene, so that the coming battle builds it anew.
    void discardBattleScene();
    // Sends the command of the battle type for the hero. A battle reply's record is stored for the battle
    // screen, the battle screen is asked for, and only then are the reply's user record and heroes stored;
    // an error code shows its text. `done` runs after either.
    void send(int heroId, std::function<void()> done);
    // The same for the hardcore corps: "WarBigWar" with the three posts' hero ids, commander first; `done`
    // gets whether a battle reply came.
    void sendCorps(const std::vector<int>& heroIds, std::function<void(bool fought)> done);

  private:
    // True for a battle reply.
    bool onReply(const libs::service::ServiceValue& value, int battleType);

    Client& client_;
    MapShared& shared_;
    libs::service::BattleService battles_;
    libs::service::HeroListService heroList_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace ui::popup
