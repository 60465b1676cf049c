#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/db/SqlTypes.hpp"
#include "platform/display/Group.hpp"
#include "ui/control/ControlContext.hpp"

namespace libs::service {
class QuestService;
}

namespace ui {

// A drawn point of the region map. It carries the record the enemy card and the hero list read
// (`MapPointTarget`: PType, State, id, name, lv, mapPointId, and data, leadership, faceid, desc for an NPC or
// RaceId for a town) and answers taps on what it draws.
class MapPoint : public platform::Group {
  public:
    static std::shared_ptr<MapPoint> create(nlohmann::json target);

    const nlohmann::json& target() const { return target_; }
    // The point's tap as the player makes it, for the tutorial to press the point directly.
    void tap() const {
        if (onTap_) onTap_();
    }

  private:
    friend class RegionPoints;
    MapPoint() = default;
    nlohmann::json target_;
    std::function<void()> onTap_;
};

// The region map's points drawn from the `MapPoints` of a reply, paired by position with the region's map
// rows: NPC forces (`PType` above 999) with their grade icon, level and name; other players' towns (`PType`
// 10 with an `Id`) with their race icon, level and name; beaten marks and turning quest marks.
class RegionPoints {
  public:
    static constexpr int kTownPoint = 10;
    static constexpr int kFirstNpcType = 1000;
    static constexpr int kBeaten = 255;
    static constexpr int kQuestBeatNpc = 30;
    static constexpr double kCell = 80;
    static constexpr double kLabelSize = 25;
    static constexpr double kQuestMarkScale = 1.25;
    static constexpr int64_t kQuestTurnMs = 4000;
    static constexpr std::array<int64_t, 3> kTutorialEnemies{103, 203, 303};

    struct Context {
        const control::ControlContext& controls;
        // The static NPC row with its "NPC" texts; nothing for an unknown id.
        std::function<std::optional<platform::Row>(int64_t npcId)> npc;
        std::function<void(MapPoint& point)> onTap;
    };

    struct Layer {
        std::shared_ptr<platform::Group> group;
        // The level-and-name label groups, for the label switch.
        std::vector<std::shared_ptr<platform::Group>> labels;
        std::vector<std::shared_ptr<MapPoint>> points;
        // The point of the tutorial's enemy (the last one in the list).
        platform::Ref<MapPoint> enemySlot;
    };

    // The NPC ids of the open quests to beat an NPC: `V2` of the `QValues` of `QProgress` whose `Completed`
    // entry is false and whose quest row has the type 30.
    static std::set<int64_t> questTargets(const nlohmann::json& user,
                                          const libs::service::QuestService& quests);

    // An entry without a position row, an unknown NPC and a town point without a player draw nothing.
    static Layer draw(const Context& context, const nlohmann::json& mapPoints,
                      const platform::Rows& positions, const std::set<int64_t>& questTargets);

    // The target record of an NPC point (its map entry, at `index` of the map points) with its NPC row.
    static nlohmann::json npcTarget(const nlohmann::json& entry, const platform::Row& npc, int index);

  private:
    static std::shared_ptr<MapPoint> npcPoint(const Context& context, const nlohmann::json& entry, int index,
                                              double x, double y, const std::set<int64_t>& questTargets,
                                              Layer& layer);
    static std::shared_ptr<MapPoint> townPoint(const Context& context, const nlohmann::json& entry, int index,
                                               double x, double y, Layer& layer);
    static void addLabels(const Context& context, Layer& layer, const std::string& level,
                          const std::string& name, double x, double y, double levelDy);
    static void spin(platform::Transitions& transitions, const platform::Ref<platform::DisplayObject>& mark);
};

}  // namespace ui
