// The rows of the NPCs and their names, ladders, named heroes, rebirths and VIP grades that the server's
// rules read.

#include <sqlite3.h>

#include <string>

#include "standin/StaticData.hpp"
#include "standin/StaticQuery.hpp"

namespace standin {
namespace {

using query::forEachRow;
using query::textColumn;

constexpr std::size_t kFormationCells = 9;
// The t_SDVip columns read are vip1 to vip10.
constexpr int kVipLevels = 10;

// A formation of nine "type/count" cells joined by ","; a cell of another shape is empty.
std::vector<FormationCell> parseFormation(const std::string& text) {
    // "3/500,,7/20" gives {3, 500}, an empty cell, {7, 20} and six more empty cells from the final
    // resize. An empty text gives nine empty cells, and whatever follows the ninth cell is
    // ignored.
    std::vector<FormationCell> cells;
    std::size_t start = 0;
    while (cells.size() < kFormationCells && start <= text.size()) {
        // Without a further comma `find` returns npos, which the minimum turns into the end of the
        // text; `start` then passes the size and the loop ends.
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string cell = text.substr(start, end - start);
        const std::size_t slash = cell.find('/');
        FormationCell parsed;
        try {
            if (slash != std::string::npos)
                parsed = {std::stoi(cell.substr(0, slash)), std::stoll(cell.substr(slash + 1))};
        } catch (const std::exception&) {
            // A number that is missing or out of range on either side of the slash empties the
            // whole cell, so a type never stays without its men.
            parsed = {};
        }
        cells.push_back(parsed);
        start = end + 1;
    }
    cells.resize(kFormationCells);
    return cells;
}

// The table name is joined into the SQL because SQLite cannot bind one as a parameter; pass only
// fixed names, as `loadRuleRows` does. The temporary string behind `c_str()` lives until
// `forEachRow` returns.
std::vector<LadderStage> stages(sqlite3* db, const char* table) {
    std::vector<LadderStage> found;
    forEachRow(
        db,
        (std::string("SELECT pointid, npcid, COALESCE(rew0, 0), COALESCE(rew1, 0), COALESCE(rew2, 0) FROM ") +
         table + " ORDER BY pointid")
            .c_str(),
        [&found](sqlite3_stmt* row) {
            found.push_back(
                {sqlite3_column_int(row, 0),
                 sqlite3_column_int(row, 1),
                 {sqlite3_column_int(row, 2), sqlite3_column_int(row, 3), sqlite3_column_int(row, 4)}});
        });
    return found;
}

// Keyed by `seq`, the lap number that the difficulty getters look up. A NULL `milcnt` becomes 1,
// which leaves troop counts unchanged, where 0 would wipe them out.
std::map<int, LapDifficulty> laps(sqlite3* db, const char* table) {
    std::map<int, LapDifficulty> found;
    forEachRow(
        db,
        (std::string(
             "SELECT seq, COALESCE(lv, 0), COALESCE(milcnt, 1), COALESCE(att, 0), COALESCE(def, 0) FROM ") +
         table + " ORDER BY rowid")
            .c_str(),
        [&found](sqlite3_stmt* row) {
            // `emplace` keeps the first row of a repeated `seq`, and the order by rowid makes that
            // the earliest stored one.
            found.emplace(sqlite3_column_int(row, 0),
                          LapDifficulty{sqlite3_column_int(row, 1), sqlite3_column_double(row, 2),
                                        sqlite3_column_int(row, 3), sqlite3_column_int(row, 4)});
        });
    return found;
}

// Returns a copy of the row, or nothing for an absent key. `Key` is deduced from both arguments,
// so the key passed must have exactly the map's key type.
template <class Key, class Row>
std::optional<Row> find(const std::map<Key, Row>& table, const Key& key) {
    const auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

}  // namespace

// Fills the maps and vectors behind the getters below. The maps written with `[]` let a later row
// replace an earlier one with the same key, and an exception from a failing query leaves the
// remaining tables unloaded.
void StaticData::loadRuleRows(sqlite3* db) {
    // The left join keeps an NPC whose class has no row at its level; the class then adds 0. An
    // NPC with attack 40 and a class value of 25 is stored with 65. A NULL rating counts as 1, so
    // such an NPC stays on the map.
    forEachRow(
        db,
        "SELECT n.id, COALESCE(n.lv, 0), COALESCE(n.faceid, 0), COALESCE(n.stat0, 0) + COALESCE(c.stat0, 0), "
        "COALESCE(n.stat1, 0) + COALESCE(c.stat1, 0), COALESCE(n.leadership, 0), COALESCE(n.milformed, ''), "
        "COALESCE(n.rating, 1) > 0 FROM t_SDNpc n LEFT JOIN t_SDHeroClass c ON c.classid = n.classid AND "
        "c.lv = n.lv",
        [this](sqlite3_stmt* row) {
            npcs_[sqlite3_column_int(row, 0)] =
                NpcRow{sqlite3_column_int(row, 0),         sqlite3_column_int(row, 1),
                       sqlite3_column_int(row, 2),         sqlite3_column_int64(row, 3),
                       sqlite3_column_int64(row, 4),       sqlite3_column_int64(row, 5),
                       parseFormation(textColumn(row, 6)), sqlite3_column_int(row, 7) != 0};
        });
    // The cast turns an id stored as text into a number, and text without leading digits into 0. A
    // NULL name is stored as "", so `npcName` then returns an empty string rather than nothing.
    forEachRow(db, "SELECT CAST(id AS INTEGER), COALESCE(name, '') FROM t_SDText WHERE type = 'NPC'",
               [this](sqlite3_stmt* row) { npcNames_[sqlite3_column_int(row, 0)] = textColumn(row, 1); });
    gatewayStages_ = stages(db, "t_SDChallenge");
    hardcoreStages_ = stages(db, "t_SDBigWar");
    gatewayLaps_ = laps(db, "t_SDchallengeDif");
    hardcoreLaps_ = laps(db, "t_SDBigWarDif");
    // A hero without a name row is still loaded, with an empty name.
    forEachRow(
        db,
        "SELECT h.id, COALESCE(h.raceid, 0), COALESCE(h.classid, 0), COALESCE(h.faceid, 0), "
        "COALESCE(n.hname, ''), COALESCE(h.price, 0), COALESCE(h.pricepoint, 0), COALESCE(h.challenge, 0) "
        "FROM t_SDNamedHero h LEFT JOIN t_SDNamedHeroName n ON n.id = h.id",
        [this](sqlite3_stmt* row) {
            namedHeroes_[sqlite3_column_int(row, 0)] = NamedHeroRow{
                sqlite3_column_int(row, 0), sqlite3_column_int(row, 1), sqlite3_column_int(row, 2),
                sqlite3_column_int(row, 3), textColumn(row, 4),         sqlite3_column_int(row, 5),
                sqlite3_column_int(row, 6), sqlite3_column_int(row, 7)};
        });
    // The bonus range is joined by class alone, so all rebirth counts of a class share it, while
    // level and points come from the row of that count. A class without a range gets 0 to 0.
    forEachRow(
        db,
        "SELECT q.classid, q.rebirth, COALESCE(q.lv, 0), COALESCE(q.point, 0), COALESCE(b.bonusmin, 0), "
        "COALESCE(b.bonusmax, 0) FROM t_SDRebirthReq q LEFT JOIN t_SDRebirth b ON b.classid = q.classid",
        [this](sqlite3_stmt* row) {
            rebirths_[{sqlite3_column_int(row, 0), sqlite3_column_int(row, 1)}] =
                RebirthRow{sqlite3_column_int(row, 2), sqlite3_column_int64(row, 3),
                           sqlite3_column_int(row, 4), sqlite3_column_int(row, 5)};
        });
    // With `id` selected first as column 0, the column of VIP level N is column N, which lets the
    // loop below use the level as column index. Changing the select order would shift the values.
    std::string vipColumns = "id";
    for (int level = 1; level <= kVipLevels; ++level) vipColumns += ", vip" + std::to_string(level);
    forEachRow(db, ("SELECT " + vipColumns + " FROM t_SDVip").c_str(), [this](sqlite3_stmt* row) {
        // A NULL cell gets no entry, so `vip` answers nothing for it instead of a 0 that would
        // read as a real value.
        for (int level = 1; level <= kVipLevels; ++level)
            if (sqlite3_column_type(row, level) != SQLITE_NULL)
                vip_[{sqlite3_column_int(row, 0), level}] = sqlite3_column_double(row, level);
    });
}

std::vector<int> StaticData::questIds() const {
    std::vector<int> ids;
    // The map iterates by ascending key, which gives the id order without sorting.
    for (const auto& [id, row] : quests_) ids.push_back(id);
    return ids;
}

std::optional<NpcRow> StaticData::npc(int npcId) const {
    return find(npcs_, npcId);
}

std::optional<std::string> StaticData::npcName(int npcId) const {
    return find(npcNames_, npcId);
}

std::optional<LapDifficulty> StaticData::gatewayDifficulty(int lap) const {
    return find(gatewayLaps_, lap);
}

std::optional<LapDifficulty> StaticData::hardcoreDifficulty(int lap) const {
    return find(hardcoreLaps_, lap);
}

std::optional<NamedHeroRow> StaticData::namedHero(int namedId) const {
    return find(namedHeroes_, namedId);
}

std::optional<RebirthRow> StaticData::rebirth(int classId, int rebirthsDone) const {
    // `std::pair` deduces two ints here, matching the key type of `rebirths_`. The key holds
    // rebirths already done, so a hero with none looks up 0.
    return find(rebirths_, std::pair{classId, rebirthsDone});
}

std::optional<double> StaticData::vip(int row, int level) const {
    return find(vip_, std::pair{row, level});
}

}  // namespace standin
