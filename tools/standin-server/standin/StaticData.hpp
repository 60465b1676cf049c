#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

struct sqlite3;

namespace standin {

// A gem-paid action's row of the coin table.
struct CoinRow {
    int coin = 0;  // price in gems
    int cnt = 0;   // amount a pack buys
};

// One requirement of a research or training level: a kind (0 building, 1 research, 2 item, 3 palace), an
// id and a level or amount.
struct Requirement {
    int type = 0;
    int id = 0;
    int value = 0;
};

// A quest's goal and its reward: the resources, and an extra reward (8 an item `extraId`, 15 `extraId` gems).
struct QuestRow {
    int qtype = 0;
    int v0 = 0, v1 = 0, v2 = 0;
    std::int64_t gold = 0, stone = 0, iron = 0, lumber = 0, stamina = 0;
    int extraType = 0;
    int extraId = 0;
};

// What a research or training level asks for: every one of `required`, and one of `options` when it has any.
struct LevelRule {
    std::vector<Requirement> required;
    std::vector<Requirement> options;
};

// A daily window of a timed mode (a t_SDArena or t_SDBaseWar row): its id, its minutes of the day and the
// registration fee in gold.
struct ModeWindow {
    int id = 0;
    int beginMinute = 0;
    int endMinute = 0;
    int cost = 0;
};

// One cell of an NPC's formation: a troop type and its men (type 0 or no men: an empty cell).
struct FormationCell {
    int type = 0;
    std::int64_t men = 0;
};

// An NPC hero (t_SDNpc), its attack and defence with those of its class at its level added, as the screens
// show it.
struct NpcRow {
    int id = 0;
    int lv = 0;
    int faceId = 0;
    std::int64_t attack = 0, defence = 0;
    std::int64_t leadership = 0;
    std::vector<FormationCell> formation;  // nine cells
    bool onMap = true;                     // the region map draws it: its icon's grade is above 0
};

// A ladder stage (t_SDChallenge, t_SDBigWar): its NPC and the item a player of race 0, 1 or 2 wins (0: none).
struct LadderStage {
    int pointId = 0;
    int npcId = 0;
    std::array<int, 3> rewards{};
};

// What a ladder lap adds to its NPCs (t_SDchallengeDif, t_SDBigWarDif).
struct LapDifficulty {
    int lv = 0;
    double milcnt = 1;  // multiplies every troop count and the leadership
    int att = 0, def = 0;
};

// A named hero of the audience (t_SDNamedHero with its name).
struct NamedHeroRow {
    int id = 0, raceId = 0, classId = 0, faceId = 0;
    std::string name;
    int price = 0;       // gems
    int pricePoint = 0;  // honour points
    int challenge = 0;   // the gateway high score it needs
};

// What the next rebirth of a hero of a class needs (t_SDRebirthReq), and the stat bonus range (t_SDRebirth).
struct RebirthRow {
    int lv = 0;
    std::int64_t point = 0;
    int bonusMin = 0, bonusMax = 0;
};

// The rows of the shipped static database that the server's rules read, loaded once at start.
class StaticData {
  public:
    // Opens the database read-only; throws std::runtime_error when it cannot be read.
    explicit StaticData(const std::filesystem::path& path);

    std::optional<double> scalar(const std::string& name) const;
    std::optional<CoinRow> coin(int actionId) const;
    // The gold one piece of an item sells for (`sellprice` of t_SDItem); 0 for an unknown item.
    int sellPrice(int itemId) const;
    // The level row of a race's research or specialization, or of a training; nothing past the last level.
    std::optional<LevelRule> researchLevel(int raceId, int researchId, int level) const;
    std::optional<LevelRule> trainingLevel(int trainingId, int level) const;
    // The research ids that have rows for the race, in id order.
    std::vector<int> researchIds(int raceId) const;
    std::optional<QuestRow> quest(int questId) const;
    // Every quest id, in id order: the order in which quests are given.
    std::vector<int> questIds() const;
    std::optional<NpcRow> npc(int npcId) const;
    // The name of an NPC (its "NPC" text); nothing for an NPC without one.
    std::optional<std::string> npcName(int npcId) const;
    // The ladders' stages in `pointid` order, and the difficulty of a lap (from 1; nothing past the rows).
    const std::vector<LadderStage>& gatewayStages() const { return gatewayStages_; }
    const std::vector<LadderStage>& hardcoreStages() const { return hardcoreStages_; }
    std::optional<LapDifficulty> gatewayDifficulty(int lap) const;
    std::optional<LapDifficulty> hardcoreDifficulty(int lap) const;
    std::optional<NamedHeroRow> namedHero(int namedId) const;
    // Nothing when the class has no row for that many rebirths done.
    std::optional<RebirthRow> rebirth(int classId, int rebirthsDone) const;
    // The value of a t_SDVip row at a VIP level (from 1); nothing for another row or level.
    std::optional<double> vip(int row, int level) const;
    // The daily windows of an arena type and of a region's race war, in stored order (none for another id).
    const std::vector<ModeWindow>& arenaWindows(int arenaType) const {
        return windowsOf(arenaWindows_, arenaType);
    }
    const std::vector<ModeWindow>& raceWarWindows(int regionId) const {
        return windowsOf(raceWarWindows_, regionId);
    }
    // The gems of a store product of the gem packs, for oneself or as a gift; nothing for another id.
    std::optional<std::int64_t> packGems(const std::string& productId) const;
    // Words that a character name must not contain.
    const std::vector<std::string>& forbiddenWords() const { return forbiddenWords_; }

  private:
    void loadRuleRows(sqlite3* db);
    static const std::vector<ModeWindow>& windowsOf(const std::map<int, std::vector<ModeWindow>>& table,
                                                    int key);

    std::map<std::string, double> scalars_;
    std::map<int, std::vector<ModeWindow>> arenaWindows_, raceWarWindows_;
    std::map<int, CoinRow> coins_;
    std::map<int, int> sellPrices_;
    std::map<int, QuestRow> quests_;
    std::map<int, NpcRow> npcs_;
    std::map<int, std::string> npcNames_;
    std::vector<LadderStage> gatewayStages_, hardcoreStages_;
    std::map<int, LapDifficulty> gatewayLaps_, hardcoreLaps_;
    std::map<int, NamedHeroRow> namedHeroes_;
    std::map<std::pair<int, int>, RebirthRow> rebirths_;  // by class, rebirths done
    std::map<std::pair<int, int>, double> vip_;           // by row, level
    std::vector<std::string> forbiddenWords_;
    std::map<std::string, std::int64_t> packGems_;             // by store product id
    std::map<std::tuple<int, int, int>, LevelRule> research_;  // by race, id, level
    std::map<std::pair<int, int>, LevelRule> training_;        // by id, level
};

}  // namespace standin
