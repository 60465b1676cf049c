/*
 * Builds up one named character so that a long automated walk through the game has troops, war
 * orders, gems, friends and market offers to work with. growForHeavyWalk finds the character and
 * passes it through the helpers, which write straight into its JSON records. The friends are made
 * before the offers because they are the sellers. Everything goes through GameState's own lookups
 * and adders, so the next takeChanges tells it.
 */
#include "standin/HeavyWalkGrowth.hpp"

#include <algorithm>
#include <stdexcept>

#include "standin/ArmyState.hpp"
#include "standin/QuestGiving.hpp"
#include "standin/TownLevel.hpp"
#include "standin/TownRules.hpp"
#include "standin/TradeMarket.hpp"

namespace standin {
namespace {

// An index into Buildings counted from 0, so the second entry.
constexpr int kMarketSite = 1;
constexpr int kFootSoldier = 1;
constexpr std::int64_t kTroops = 1'000'000;
constexpr std::int64_t kLeadership = 20'000;
constexpr std::int64_t kHeroStat = 500;          // attack and defence: a won battle costs few men
constexpr std::int64_t kHeroExpMax = 1'000'000;  // no level-up comes up between the taps
constexpr std::int64_t kWarOrders = 1'000;       // a battle each cycle of the memory walk
constexpr std::int64_t kGems = 100'000;          // the region map's search again each cycle
constexpr int kFirstGood = 100;
constexpr const char* kMarketKey = "Market";

// LvMax is raised but never lowered: with level 10, a stored 8 becomes 10 and a stored 30 stays. A
// town with fewer than two building entries gets no market place.
void growTown(nlohmann::json& user, int level) {
    user["LvMax"] = std::max(level, user.value("LvMax", level));
    players::setTownLevel(user, level);
    nlohmann::json& sites = user["Buildings"];
    if (sites.is_array() && kMarketSite < static_cast<int>(sites.size()))
        sites[kMarketSite] = {{"Type", players::kMarketPlace}, {"MainLv", 1}, {"Img", 1}};
}

// Without a hero nothing is changed, not even troops, war orders or coins. manFormation comes last
// because it is given the stock and the hero's slot that are set up here.
void growFirstHero(Character& character) {
    if (!character.heroes.is_array() || character.heroes.empty()) return;
    nlohmann::json& user = character.user;
    user["Mil"] = nlohmann::json::array({{{"Id", kFootSoldier}, {"Count", kTroops}}});
    user["Res"]["War"] = kWarOrders;
    user["Res"]["WarMax"] = kWarOrders;
    user["Coin"] = kGems;
    nlohmann::json& hero = character.heroes[0];
    hero["LeadershipMax"] = kLeadership;
    hero["Stat"] = {kHeroStat, kHeroStat};
    hero["ExpMax"] = kHeroExpMax;
    hero["MilFormed"][0] = {{"Id", kFootSoldier}, {"Count", 0}};
    army::manFormation(user, hero);
}

// Every quest of the table claimed and none held: no quest's completion comes up between the taps.
void claimEveryQuest(nlohmann::json& user, const StaticData& data) {
    nlohmann::json claimed = nlohmann::json::array();
    for (const int id : data.questIds()) claimed.push_back(id);
    // Replaces just this key and leaves the rest of ServerState as it is.
    user["ServerState"][quests::kClaimed] = claimed;
    user["QProgress"] = {{"Completed", nlohmann::json::array()}, {"QValues", nlohmann::json::array()}};
}

// Replaces the character's friend list with the new ids; a count of 0 leaves it empty. The
// pointers collected stay valid while more characters are added, since map nodes do not move. The
// id in the guid keeps it unique: id 42 gives friend-42.
std::vector<Character*> addFriends(GameState& state, int serverId, Character& character, int count) {
    std::vector<Character*> made;
    nlohmann::json ids = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        const std::int64_t id = state.nextId();
        const std::string number = std::to_string(i + 1);
        made.push_back(&state.addCharacter(
            serverId, Character{id,
                                "friend-" + std::to_string(id),
                                {{"Id", id}, {"Name", "Friend " + number}, {"Lv", 5}, {"Regions", 1}},
                                nlohmann::json::array()}));
        ids.push_back(id);
    }
    character.user["ServerState"]["Friends"] = {{"Friends", ids},
                                                {"Requests", nlohmann::json::array()},
                                                {"GiftedOn", nlohmann::json::array()},
                                                {"InvitedOn", nlohmann::json::array()},
                                                {"ActionCount", 0}};
    return made;
}

void addOffers(GameState& state, int serverId, const std::vector<Character*>& sellers,
               const HeavyWalkGrowth& growth) {
    // Also guards the remainder below, which would divide by zero without sellers.
    if (sellers.empty() || growth.offers <= 0) return;
    nlohmann::json& record = state.serverRecord(serverId);
    auto market = players::TradeMarket::fromJson(record.value(kMarketKey, nlohmann::json::object()));
    for (int i = 0; i < growth.offers; ++i) {
        // Sellers take turns: with three of them, offers 0 to 4 go to sellers 0, 1, 2, 0, 1.
        const Character& seller = *sellers[static_cast<std::size_t>(i) % sellers.size()];
        // The two varied numbers run from 1 to 50 and from 10 to 16; offer 57 gets 8 and 11. New
        // offers join those already in the market.
        market.offers.push_back({state.nextId(), seller.id, seller.user.value("Name", ""), kFirstGood, 0,
                                 1 + i % 50, 10 + i % 7, growth.now, 1});
    }
    // The market was a decoded copy, so without this step the offers would be lost.
    record[kMarketKey] = market.toJson();
}

}  // namespace

void growForHeavyWalk(GameState& state, const StaticData& data, int serverId, const std::string& name,
                      const HeavyWalkGrowth& growth) {
    // Also marks the character as touched, which covers the direct writes that follow.
    Character* character = state.characterByName(serverId, name);
    if (!character)
        throw std::runtime_error("no character " + name + " on game server " + std::to_string(serverId));
    growTown(character->user, growth.townLevel);
    growFirstHero(*character);
    claimEveryQuest(character->user, data);
    addOffers(state, serverId, addFriends(state, serverId, *character, growth.friends), growth);
}

}  // namespace standin
