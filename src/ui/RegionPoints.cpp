/*
 * Turns a list of map entries into drawn, tappable points and gathers them in a Layer. The caller
 * gets the open quest targets from questTargets and passes them to draw, which pairs entry i with
 * position row i and builds an NPC or a town point from it. Pictures go into the point itself,
 * while its labels go into separate groups of the layer, so that they can be switched without
 * touching the points. Taps run from the listener through MapPoint::tap to the context's onTap
 * with the point as argument.
 */
#include "ui/RegionPoints.hpp"

#include <algorithm>

#include "cls/utils/JsonRead.hpp"
#include "libs/service/QuestService.hpp"
#include "platform/log/Logger.hpp"

namespace ui {

using cls::utils::jsonArray;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonNumber;
using cls::utils::jsonText;
using nlohmann::json;

namespace {

// The two icon paths are completed with a number and ".png": a rating of 3 gives
// "region_npc_lv3.png".
constexpr const char* kNpcIcon = "res/img/icon/rp/region_npc_lv";
constexpr const char* kTownIcon = "res/img/icon/rp/rp1_rc";
constexpr const char* kBeatenMark = "res/img/icon/rp/win.png";
constexpr const char* kQuestMark = "res/img/icon/rp/quest_mob.png";
// Offsets are measured down from the top of the 80-unit cell. For a cell at y = 100 an NPC's level
// stands at 172 and its name at 197; a town's stand at 177 and 202.
constexpr double kNpcLevelDy = 72;
constexpr double kTownLevelDy = 77;
constexpr double kNameBelowLevel = 25;
constexpr double kFullTurn = 360;

const platform::Logger& log() {
    static const platform::Logger logger("Region");
    return logger;
}

// The flag may come as a boolean or as a number, where 0 counts as false. The fallback of 1 keeps
// a value that cannot be read as a number from passing for an open quest.
bool isFalse(const json& flag) {
    return flag.is_boolean() ? !flag.get<bool>() : cls::utils::asNumber(flag, 1) == 0;
}

}  // namespace

std::shared_ptr<MapPoint> MapPoint::create(json target) {
    // The constructor is private, which std::make_shared cannot reach, so the object is made with
    // new in this member.
    auto point = std::shared_ptr<MapPoint>(new MapPoint());
    point->target_ = std::move(target);
    return point;
}

std::set<int64_t> RegionPoints::questTargets(const json& user, const libs::service::QuestService& quests) {
    std::set<int64_t> targets;
    const json& progress = cls::utils::jsonObject(user, "QProgress");
    const json& values = jsonArray(progress, "QValues");
    const json& completed = jsonArray(progress, "Completed");
    // The two arrays are parallel: entry i of Completed belongs to entry i of QValues. Stopping at
    // the shorter one leaves out quests whose state is not given.
    for (std::size_t i = 0; i < values.size() && i < completed.size(); ++i) {
        if (!isFalse(completed[i])) continue;
        // A quest without a row is passed over. Two quests for the same NPC leave one id in the
        // set.
        const auto quest = quests.getQuest(jsonInt32(values[i], "Id"));
        if (quest && jsonInt(*quest, "qtype") == kQuestBeatNpc) targets.insert(jsonInt(values[i], "V2"));
    }
    return targets;
}

RegionPoints::Layer RegionPoints::draw(const Context& context, const json& mapPoints,
                                       const platform::Rows& positions,
                                       const std::set<int64_t>& questTargets) {
    Layer layer;
    layer.group = platform::Group::create();
    // The group exists already at this point, so a reply without a list yields an empty layer that
    // can still be inserted and removed like a filled one.
    if (!mapPoints.is_array()) return layer;
    for (std::size_t i = 0; i < mapPoints.size(); ++i) {
        const json& entry = mapPoints[i];
        // The index is the place in the reply, not among the drawn points, and becomes mapPointId.
        // A skipped entry therefore does not shift the ids of those after it.
        const int index = static_cast<int>(i);
        if (i >= positions.size()) {
            log().warn("map point without a place", index);
            continue;
        }
        const double x = jsonNumber(positions[i], "x");
        const double y = jsonNumber(positions[i], "y");
        const int64_t type = jsonInt(entry, "PType");
        std::shared_ptr<MapPoint> point;
        // A type of 1000 or more is an NPC. Type 10 with Id 0 is a place without a player; it
        // leaves the pointer null, as other types do, and is skipped below.
        if (type >= kFirstNpcType)
            point = npcPoint(context, entry, index, x, y, questTargets, layer);
        else if (type == kTownPoint && jsonInt(entry, "Id") != 0)
            point = townPoint(context, entry, index, x, y, layer);
        if (!point) continue;
        // The point stores both callbacks, so a shared pointer captured in them would make the
        // point own itself and never be freed. Locking also keeps it alive while its tap runs. The
        // onTap function is copied because the context is only borrowed for this call.
        std::weak_ptr<MapPoint> weak = point;
        point->onTap_ = [onTap = context.onTap, weak] {
            if (auto self = weak.lock(); self && onTap) onTap(*self);
        };
        point->addTapListener([weak](const platform::TapEvent&) {
            if (auto self = weak.lock()) self->tap();
            return true;
        });
        layer.group->insert(point);
        layer.points.push_back(point);
    }
    return layer;
}

json RegionPoints::npcTarget(const json& entry, const platform::Row& npc, int index) {
    // PType and State come from the map entry, the rest from the NPC row, which is also kept whole
    // under "data". A missing name or description becomes a single space.
    return {{"PType", jsonInt(entry, "PType")},
            {"State", jsonInt(entry, "State")},
            {"id", jsonInt(npc, "id")},
            {"name", jsonText(npc, "name", " ")},
            {"lv", jsonInt(npc, "lv")},
            {"mapPointId", index},
            {"data", npc},
            {"leadership", jsonInt(npc, "leadership")},
            {"faceid", jsonInt(npc, "faceid")},
            {"desc", jsonText(npc, "desc1", " ")}};
}

std::shared_ptr<MapPoint> RegionPoints::npcPoint(const Context& context, const json& entry, int index,
                                                 double x, double y, const std::set<int64_t>& questTargets,
                                                 Layer& layer) {
    const int64_t npcId = jsonInt(entry, "Id");
    const auto row = context.npc(npcId);
    // The null result makes draw skip the entry, with no picture or label added yet.
    if (!row) {
        log().warn("no NPC row", npcId);
        return nullptr;
    }
    const int64_t state = jsonInt(entry, "State");
    const std::string name = jsonText(*row, "name", " ");
    auto point = MapPoint::create(npcTarget(entry, *row, index));
    const auto& images = context.controls.images;
    // The rating picks the icon. At 0 or below neither icon nor labels are drawn, but the point is
    // still made and can carry a mark.
    if (const int64_t rating = jsonInt(*row, "rating"); rating > 0) {
        point->insert(images.newImage(kNpcIcon + std::to_string(rating) + ".png", x, y, kCell, kCell));
        addLabels(context, layer, "Lv." + std::to_string(jsonInt(*row, "lv")), name, x, y, kNpcLevelDy);
    }
    // Beaten comes first, so a beaten NPC gets no quest mark even while a quest names it.
    if (state == kBeaten) {
        point->insert(images.newImage(kBeatenMark, x, y, kCell, kCell));
    } else if (questTargets.count(npcId)) {
        auto mark = images.newImage(kQuestMark, 0, 0, kCell, kCell);
        // With a centred reference point the mark turns about its middle, and its position means
        // the centre. For x = 200 that is 240; at scale 1.25 the mark is 100 wide and reaches from
        // 190 to 290.
        mark->setReferencePoint(platform::ReferencePoint::Center);
        mark->setPosition(x + kCell / 2, y + kCell / 2);
        mark->setScale(kQuestMarkScale, kQuestMarkScale);
        point->insert(mark);
        spin(context.controls.loop.transitions(), platform::Ref<platform::DisplayObject>(mark));
    }
    if (std::find(kTutorialEnemies.begin(), kTutorialEnemies.end(), npcId) != kTutorialEnemies.end())
        layer.enemySlot = point;
    return point;
}

std::shared_ptr<MapPoint> RegionPoints::townPoint(const Context& context, const json& entry, int index,
                                                  double x, double y, Layer& layer) {
    json target{{"PType", kTownPoint},        {"State", jsonInt(entry, "State")},
                {"id", jsonInt(entry, "Id")}, {"name", jsonText(entry, "Name")},
                {"lv", jsonInt(entry, "Lv")}, {"mapPointId", index}};
    const auto& images = context.controls.images;
    auto point = MapPoint::create(target);
    // A missing or null RaceId leaves out both the icon and the field in the target record; the
    // beaten mark and the labels do not depend on it.
    if (const json* race = cls::utils::jsonField(entry, "RaceId"); race && !race->is_null()) {
        const int64_t raceId = jsonInt(entry, "RaceId");
        point->target_["RaceId"] = raceId;
        point->insert(images.newImage(kTownIcon + std::to_string(raceId) + ".png", x, y, kCell, kCell));
    }
    if (jsonInt(entry, "State") == kBeaten) point->insert(images.newImage(kBeatenMark, x, y, kCell, kCell));
    addLabels(context, layer, "Lv." + std::to_string(jsonInt(entry, "Lv")), jsonText(entry, "Name"), x, y,
              kTownLevelDy);
    return point;
}

void RegionPoints::addLabels(const Context& context, Layer& layer, const std::string& level,
                             const std::string& name, double x, double y, double levelDy) {
    const auto& labels = context.controls.labels;
    const libs::enum_::Rgb black{0, 0, 0};
    auto group = platform::Group::create();
    group->insert(labels.create({.text = level,
                                 .x = x + kCell / 2,
                                 .y = y + levelDy,
                                 .size = kLabelSize,
                                 .color = black,
                                 .align = cls::utils::Align::Center}));
    group->insert(labels.create({.text = name,
                                 .x = x + kCell / 2,
                                 .y = y + levelDy + kNameBelowLevel,
                                 .size = kLabelSize,
                                 .color = black,
                                 .align = cls::utils::Align::Center}));
    // The group joins the layer rather than the point, so a tap on the text is not a tap on the
    // point. The list keeps it for the label switch.
    layer.group->insert(group);
    layer.labels.push_back(group);
}

// One full turn every 4 s, set back to 0 after each, for as long as the mark lives.
void RegionPoints::spin(platform::Transitions& transitions,
                        const platform::Ref<platform::DisplayObject>& mark) {
    // Once the mark is gone the lock fails and the chain of turns ends here.
    auto object = mark.lock();
    if (!object) return;
    // The previous turn ended at 360; without this reset the next one would have no way left to
    // turn.
    object->setRotation(0);
    // The callback holds the Ref, not the locked pointer, so the endless chain does not itself
    // keep the mark alive. The transitions are held by reference and must outlive it.
    transitions.to(object, {.timeMs = kQuestTurnMs,
                            .rotation = kFullTurn,
                            .onComplete = [&transitions, mark] { spin(transitions, mark); }});
}

}  // namespace ui
