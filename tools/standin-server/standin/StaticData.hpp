#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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
    int v0 = 0, v1 = 0;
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
    // The daily windows of an arena type and of a region's race war, in stored order (none for another id).
    const std::vector<ModeWindow>& arenaWindows(int arenaType) const {
        return windowsOf(arenaWindows_, arenaType);
    }
    const std::vector<ModeWindow>& raceWarWindows(int regionId) const {
        return windowsOf(raceWarWindows_, regionId);
    }
    // Words that a character name must not contain.
    const std::vector<std::string>& forbiddenWords() const { return forbiddenWords_; }

  private:
    static const std::vector<ModeWindow>& windowsOf(const std::map<int, std::vector<ModeWindow>>& table,
                                                    int key);

    std::map<std::string, double> scalars_;
    std::map<int, std::vector<ModeWindow>> arenaWindows_, raceWarWindows_;
    std::map<int, CoinRow> coins_;
    std::map<int, int> sellPrices_;
    std::map<int, QuestRow> quests_;
    std::vector<std::string> forbiddenWords_;
    std::map<std::tuple<int, int, int>, LevelRule> research_;  // by race, id, level
    std::map<std::pair<int, int>, LevelRule> training_;        // by id, level
};

}  // namespace standin
