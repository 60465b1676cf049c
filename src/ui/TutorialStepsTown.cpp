// The step actions of the town: quests, the building catalogue, the town's buildings and their screens.
#include <array>
#include <optional>
#include <utility>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BuildingType.hpp"
#include "ui/Town.hpp"
#include "ui/TutorialSteps.hpp"

namespace ui {

namespace {

namespace BT = libs::enum_::BuildingType;
using nlohmann::json;

// Actions 400 to 421 in order: every building type but none, the black market and the hero set.
constexpr std::array<int, 22> kBuildingTypes{
    BT::Palace,     BT::Wall,        BT::Academy,   BT::Barrack,    BT::Stable,    BT::TrainingGround,
    BT::Blacksmith, BT::MarketPlace, BT::Church,    BT::Mosque,     BT::Temple,    BT::TradingPost,
    BT::Workshop,   BT::Library,     BT::SilkCraft, BT::Distillery, BT::Warehouse, BT::Farmhouse,
    BT::Sawmill,    BT::Quarry,      BT::Furnace,   BT::Windmill};
constexpr int kFirstBuildingAction = 400;

BT::BuildingInfo infoOf(Client& client, int type) {
    return BT::getInfo(type, cls::utils::jsonInt32(client.masterData.User, "RaceId"), client.textSource);
}

// The building's menu, then the tap on the first site holding it (none when the town has no such building).
void tapBuilding(Client& client, int type, bool withMenu = true) {
    if (withMenu) callHook(client.hooks.menuShow, type);
    if (Town* town = Town::find(client.platform.loop.scenes())) town->tapBuilding(type);
}

// The first site holding that building type (0, an empty site), in site order.
std::optional<int> firstSiteOf(Client& client, int type) {
    const json& buildings = cls::utils::jsonArray(client.masterData.User, "Buildings");
    for (std::size_t site = 1; site < buildings.size(); ++site)
        if (cls::utils::jsonInt(buildings[site], "Type") == type) return static_cast<int>(site);
    return std::nullopt;
}

// Points the record at a site and selects that site in the town, so the screen's command names the site
// the step shows.
void pointAt(Client& client, json& record, int siteId) {
    record["siteId"] = siteId;
    Town* town = Town::find(client.platform.loop.scenes());
    const TownSite* site = town && town->map() ? town->map()->site(siteId) : nullptr;
    if (!site) return;
    record["pos"] = {{"x", site->pos().x}, {"y", site->pos().y}};
    town->select(siteId);
}

// The construction preview of a building type not built yet, on the first empty site.
void preview(Client& client, int type) {
    json& record = client.var.selectedBuilding.data;
    if (!record.is_object()) record = json::object();
    record["id"] = type;
    record["name"] = infoOf(client, type).name;
    record["MainLv"] = 0;
    if (const auto site = firstSiteOf(client, 0)) pointAt(client, record, *site);
    client.myLink.goUpgrade({}, {});
}

// The gathering screen of a resource building, with the level and site of the player's one (the last found).
void gathering(Client& client, int type, platform::Point pos) {
    const BT::BuildingInfo info = infoOf(client, type);
    json record = {{"id", info.id},
                   {"name", info.name},
                   {"desc", info.desc},
                   {"img", info.img},
                   {"pos", {{"x", pos.x}, {"y", pos.y}}}};
    const json& buildings = cls::utils::jsonArray(client.masterData.User, "Buildings");
    for (std::size_t site = 0; site < buildings.size(); ++site) {
        if (cls::utils::jsonInt(buildings[site], "Type") != type) continue;
        record["MainLv"] = cls::utils::jsonInt(buildings[site], "MainLv");
        record["siteId"] = static_cast<int>(site);
    }
    client.var.selectedBuilding.data = std::move(record);
    client.myLink.goGathering();
}

// Specialty production of a building, as if its menu button had been pressed.
void produce(Client& client, int button, int type) {
    callHook(client.hooks.menuSetLastClicked, button);
    json record = {{"id", type}, {"MainLv", 1}};
    if (const auto site = firstSiteOf(client, type)) {
        const json& buildings = cls::utils::jsonArray(client.masterData.User, "Buildings");
        record["MainLv"] = cls::utils::jsonInt(buildings[static_cast<std::size_t>(*site)], "MainLv", 1);
        pointAt(client, record, *site);
    }
    client.var.selectedBuilding.data = std::move(record);
    client.myLink.goProduce();
}

void go(TutorialActions& actions, int action, void (libs::utils::MyLink::*to)()) {
    actions[action] = [to](Client& client) { (client.myLink.*to)(); };
}

}  // namespace

void addTownActions(TutorialActions& actions) {
    using L = libs::utils::MyLink;
    go(actions, 200, &L::goQuestList);
    actions[201] = [](Client& client) {
        auto slot = std::move(client.hooks.tutorial.QuestSlot);
        client.hooks.tutorial.QuestSlot = nullptr;
        press(slot);
    };
    for (int part = 1; part <= 4; ++part)
        actions[299 + part] = [part](Client& client) {
            client.hooks.tutorial.buildingListType = part;
            client.myLink.gotutoBuildingList();
        };

    for (std::size_t i = 0; i < kBuildingTypes.size(); ++i) {
        const int type = kBuildingTypes[i];
        actions[kFirstBuildingAction + static_cast<int>(i)] = [type](Client& client) {
            tapBuilding(client, type, type != BT::Wall);
        };
    }
    actions[403] = [](Client& client) {
        runTutorialAction(client, 100);
        tapBuilding(client, BT::Barrack);
    };

    actions[500] = [](Client& client) {
        tapBuilding(client, BT::Palace);
        client.myLink.goInformation();
    };
    go(actions, 501, &L::goPatrol);
    go(actions, 502, &L::goTownInfoFade);
    go(actions, 503, &L::goBuff);
    go(actions, 504, &L::goVip);
    go(actions, 505, &L::goGateway);
    actions[506] = [](Client& client) { press(client.hooks.tutorial.GatewaySlot); };
    actions[510] = [](Client& client) { preview(client, BT::Academy); };
    actions[511] = [](Client& client) { preview(client, BT::Sawmill); };
    go(actions, 512, &L::goHeroHireList);
    go(actions, 513, &L::goExchange);
    go(actions, 520, &L::goResearch);
    actions[521] = [](Client& client) { press(client.hooks.tutorial.ResearchSlot); };
    go(actions, 522, &L::goTrainingList);
    actions[523] = [](Client& client) { press(client.hooks.tutorial.TrainSlot); };
    go(actions, 530, &L::goDonate);
    for (const int rite : {531, 532, 533}) go(actions, rite, &L::goReligion);
    actions[540] = [](Client& client) { goAndStep(client, "goComposition", 540); };
    actions[541] = [](Client& client) { goAndStep(client, "goDecomposition", 541); };
    go(actions, 542, &L::goStrengthen);
    go(actions, 543, &L::goUseElixir);
    go(actions, 544, &L::goAlchemize);
    go(actions, 550, &L::goTradePurchase);
    go(actions, 551, &L::goTradePurchase);
    go(actions, 552, &L::goTradeSale);
    actions[560] = [](Client& client) { gathering(client, BT::Sawmill, {285, 350}); };
    actions[561] = [](Client& client) { gathering(client, BT::Quarry, {520, 240}); };
    actions[562] = [](Client& client) { gathering(client, BT::Furnace, {930, 210}); };
    actions[563] = [](Client& client) { gathering(client, BT::Farmhouse, {490, 365}); };
    go(actions, 564, &L::goArrange);
    actions[565] = [](Client& client) { client.myLink.goStaminaCharge({}); };
    actions[570] = [](Client& client) { produce(client, 103, BT::Library); };
    actions[571] = [](Client& client) { produce(client, 107, BT::Sawmill); };
    actions[572] = [](Client& client) { produce(client, 116, BT::SilkCraft); };
}

}  // namespace ui
