#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cls/utils/JsonRead.hpp"
#include "libs/model/GameModel.hpp"
#include "libs/service/BattleService.hpp"
#include "libs/service/RegionService.hpp"

namespace ui {

// What a tap on a world-map area opens (`btnFocus`); unset until the first world map is made.
enum class WorldFocus { FeudatoryInfo, RegionInfo, Expansion };

// What the maps and their screens share for the whole run: the choices they pass on to the hero and battle
// screens, and the maps' own services. The maps outlive every screen, so what these services send runs under
// no screen's life, even when an overlay over a map asks for it (a search again, a region chosen in the
// list): the reply reaches the map's code, which draws it only on the map that is shown. A screen that wants
// a reply of its own sends it through a service of its own.
struct MapShared {
    // The hero screens' origins these screens set (`popupList` of selectedMilPopup, kept by the HUD).
    static constexpr int kOriginRegionEnemy = 2;
    static constexpr int kOriginExpansion = 5;
    static constexpr int kBattleWon = 2;
    // The context menu's button sets of the maps: the town's main set, the region map's (empty) and the
    // world map's.
    static constexpr int kMenuTown = -1, kMenuRegion = -2, kMenuWorld = -3;

    explicit MapShared(const libs::model::ModelContext& models)
        : regionService(models.lasting()), battleService(models.lasting()) {}

    std::optional<WorldFocus> btnFocus;
    int battleType = 0;               // `type` of BattleInfo (BattleType)
    std::optional<int> battleResult;  // `result` of BattleInfo: the last replayed battle
    std::optional<int>
        battleSpeed;  // `currentSpeed` of BattleInfo: the replay's period, kept for every battle
    libs::service::RegionService regionService;
    libs::service::BattleService battleService;
    // The region map's picture decoded ahead of the region map's entry and not taken yet; empty for none.
    std::string regionPictureAhead;

    // The kind of the last battle, none while unset.
    std::optional<int> battleTypeSet() const {
        return battleType > 0 ? std::optional<int>(battleType) : std::nullopt;
    }
};

// The code of a reply handed on as it came: a bare number, its `ECode`, or kNoReplyCode for neither.
inline int replyCode(const libs::service::ServiceValue& value) {
    if (value.isCode()) return value.code();
    return cls::utils::jsonInt32(value.value(), "ECode", libs::service::kNoReplyCode);
}

}  // namespace ui
