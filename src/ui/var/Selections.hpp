#pragma once

#include <optional>
#include <string>

#include "ui/var/ChargeInfo.hpp"
#include "ui/var/SelectedCorps.hpp"
#include "ui/var/SelectedGateway.hpp"
#include "ui/var/SelectedHero.hpp"
#include "ui/var/SelectedQuest.hpp"
#include "ui/var/SelectedRegion.hpp"
#include "ui/var/SelectedReply.hpp"
#include "ui/var/SelectedResearch.hpp"
#include "ui/var/TradeContractInfo.hpp"

namespace ui {
class MasterData;
}

namespace ui::var {

// The shared selection records that carry a choice from one screen to the next. They live for the whole
// process; a login does not reset them. The region and world records take the start region of the stored user
// record when first used.
class Selections {
  public:
    explicit Selections(const MasterData& masterData) : masterData_(masterData) {}

    SelectedRegion& selectedRegion();
    SelectedWorld& selectedWorld();
    // The building record the town selected last (`data`: id, name, pos, MainLv, siteId...; empty before).
    struct SelectedBuilding {
        nlohmann::json data = nlohmann::json::object();
    } selectedBuilding;
    // The arena status of the last "ArenaInfo" reply (null: none), and the arena type and session chosen.
    struct SelectedArena {
        nlohmann::json arenaInfo;
        std::optional<int> selArena, selTime;
    } selectedArena;
    // The race-war status of the region chosen (null: none), its region and session.
    struct SelectedBWar {
        nlohmann::json bwarInfo;
        std::optional<int> selBWar, selTime;
    } selectedBWar;
    // The battle record the battle screen replays, and the battle ground picked for it when it came (empty:
    // the screen picks one).
    struct BattleData {
        nlohmann::json data;
        std::string ground;
    } battleData;
    SelectedMilPopup selectedMilPopup;
    SelectedHero selectedHero;
    SelectedCorps selectedCorps;
    SelectedGateway selectedGateway;
    // Shows each hero's id on its portrait and each formation cell's slot number (`_HeroDebugMode`).
    bool heroDebugMode = false;
    SelectedResearch selectedResearch;
    SelectedQuest selectedQuest;
    ChargeInfo chargeInfo;
    SelectedTraining selectedTraining;
    SelectedReply selectedReply;
    TradeContractInfo tradeContractInfo;

  private:
    const MasterData& masterData_;
    std::optional<SelectedRegion> region_;
    std::optional<SelectedWorld> world_;
};

}  // namespace ui::var
