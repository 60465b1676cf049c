/*
 * Reads the SQLite file once, in the constructor, into in-memory tables, and answers lookups from
 * them. The constructor runs one query per table, and each row callback turns a row into an entry
 * under its id or a compound key. The lookups below read only those entries, so they run no SQL.
 * Most report an unknown key as an empty optional; sellPrice gives 0 and windowsOf an empty list
 * instead.
 */
#include "standin/StaticData.hpp"

#include <sqlite3.h>

#include "standin/StaticQuery.hpp"

namespace standin {
namespace {

using query::forEachRow;
using query::textColumn;

// The requirements in columns from `first` on, as (type, id, value) triples; a NULL type is no requirement.
std::vector<Requirement> requirements(sqlite3_stmt* row, int first, int count) {
    std::vector<Requirement> found;
    for (int i = 0; i < count; ++i) {
        // With `first` 3, the triple for `i` = 4 sits in columns 15, 16 and 17. A NULL type skips
        // only its own triple, so the result can be shorter than `count` and an index in it does
        // not tell the place.
        const int column = first + 3 * i;
        if (sqlite3_column_type(row, column) == SQLITE_NULL) continue;
        // SQLite reads a NULL id or value as 0, so only the type decides whether the triple
        // counts.
        found.push_back({sqlite3_column_int(row, column), sqlite3_column_int(row, column + 1),
                         sqlite3_column_int(row, column + 2)});
    }
    return found;
}

constexpr const char* kRequirementColumns =
    "reqtype0, reqid0, reqvalue0, reqtype1, reqid1, reqvalue1, reqtype2, reqid2, reqvalue2, "
    "reqtype3, reqid3, reqvalue3, reqtype4, reqid4, reqvalue4";
// Must equal the number of triples in kRequirementColumns: the option columns of t_SDResearch are
// found by counting past them.
constexpr int kRequirementPlaces = 5;
constexpr int kOptionPlaces = 2;

}  // namespace

StaticData::StaticData(const std::filesystem::path& path) {
    const query::Database db = query::open(path);
    forEachRow(db.get(), "SELECT name, val FROM t_SDScalar",
               [this](sqlite3_stmt* row) { scalars_[textColumn(row, 0)] = sqlite3_column_double(row, 1); });
    forEachRow(db.get(), "SELECT type, coin, cnt FROM t_SDCoin", [this](sqlite3_stmt* row) {
        coins_[sqlite3_column_int(row, 0)] = CoinRow{sqlite3_column_int(row, 1), sqlite3_column_int(row, 2)};
    });
    forEachRow(
        db.get(),
        "SELECT id, qtype, COALESCE(v0, 0), COALESCE(v1, 0), COALESCE(v2, 0), COALESCE(r0v0, 0), "
        "COALESCE(r0v1, 0), "
        "COALESCE(r0v2, 0), COALESCE(r0v3, 0), COALESCE(r1v0, 0), COALESCE(rtype2, 0), COALESCE(r2v0, 0) "
        "FROM t_SDQuest",
        [this](sqlite3_stmt* row) {
            // Filled by position, so the SELECT list, these column numbers and the fields of
            // QuestRow must change together. Columns 5 to 9 are read as 64-bit, the rest as int.
            quests_[sqlite3_column_int(row, 0)] = QuestRow{
                sqlite3_column_int(row, 1),   sqlite3_column_int(row, 2),   sqlite3_column_int(row, 3),
                sqlite3_column_int(row, 4),   sqlite3_column_int64(row, 5), sqlite3_column_int64(row, 6),
                sqlite3_column_int64(row, 7), sqlite3_column_int64(row, 8), sqlite3_column_int64(row, 9),
                sqlite3_column_int(row, 10),  sqlite3_column_int(row, 11)};
        });
    // Both tables fill one map; an id found in both keeps the amount from t_SDCoinGift, which is
    // read second.
    for (const char* table : {"t_SDCoinStore", "t_SDCoinGift"})
        forEachRow(
            db.get(),
            (std::string("SELECT coin, store1id, store2id, store3id, store4id, store5id FROM ") + table)
                .c_str(),
            [this](sqlite3_stmt* row) {
                // Each non-empty store id of a row leads to the same `coin`: a row with coin 500
                // and two ids makes two entries of 500.
                for (int column = 1; column <= 5; ++column)
                    if (const std::string id = textColumn(row, column); !id.empty())
                        packGems_[id] = sqlite3_column_int64(row, 0);
            });
    forEachRow(db.get(), "SELECT id, COALESCE(sellprice, 0) FROM t_SDItem", [this](sqlite3_stmt* row) {
        sellPrices_[sqlite3_column_int(row, 0)] = sqlite3_column_int(row, 1);
    });
    forEachRow(
        db.get(),
        (std::string("SELECT raceid, id, lv, ") + kRequirementColumns +
         ", opttype0, optid0, optvalue0, opttype1, optid1, optvalue1 FROM t_SDResearch")
            .c_str(),
        [this](sqlite3_stmt* row) {
            // Three key columns come first, so requirements start at 3 and options at 3 + 3 * 5 =
            // 18.
            research_[{sqlite3_column_int(row, 0), sqlite3_column_int(row, 1), sqlite3_column_int(row, 2)}] =
                LevelRule{requirements(row, 3, kRequirementPlaces),
                          requirements(row, 3 + 3 * kRequirementPlaces, kOptionPlaces)};
        });
    forEachRow(db.get(),
               (std::string("SELECT id, lv, ") + kRequirementColumns + " FROM t_SDTraining").c_str(),
               [this](sqlite3_stmt* row) {
                   // Only two key columns here, so requirements start at 2; the query has no
                   // option columns and the second list stays empty.
                   training_[{sqlite3_column_int(row, 0), sqlite3_column_int(row, 1)}] =
                       LevelRule{requirements(row, 2, kRequirementPlaces), {}};
               });
    // Times become minutes of the day: 21:30 is stored as 21 * 60 + 30 = 1290. An end before its
    // begin is stored as it is. The rowid order keeps each key's windows in table order.
    const auto windows = [&db](const char* table, const char* key,
                               std::map<int, std::vector<ModeWindow>>& into) {
        forEachRow(db.get(),
                   (std::string("SELECT ") + key +
                    ", id, beginhour * 60 + beginminute, endhour * 60 + endminute, COALESCE(cost, 0) FROM " +
                    table + " ORDER BY rowid")
                       .c_str(),
                   [&into](sqlite3_stmt* row) {
                       into[sqlite3_column_int(row, 0)].push_back(
                           {sqlite3_column_int(row, 1), sqlite3_column_int(row, 2),
                            sqlite3_column_int(row, 3), sqlite3_column_int(row, 4)});
                   });
    };
    windows("t_SDArena", "typeid", arenaWindows_);
    windows("t_SDBaseWar", "regionid", raceWarWindows_);
    forEachRow(db.get(), "SELECT txt FROM t_SDYog", [this](sqlite3_stmt* row) {
        if (auto word = textColumn(row, 0); !word.empty()) forbiddenWords_.push_back(std::move(word));
    });
    loadRuleRows(db.get());
}

std::optional<double> StaticData::scalar(const std::string& name) const {
    const auto it = scalars_.find(name);
    if (it == scalars_.end()) return std::nullopt;
    return it->second;
}

std::optional<QuestRow> StaticData::quest(int questId) const {
    const auto found = quests_.find(questId);
    if (found == quests_.end()) return std::nullopt;
    return found->second;
}

const std::vector<ModeWindow>& StaticData::windowsOf(const std::map<int, std::vector<ModeWindow>>& table,
                                                     int key) {
    // Static because a reference is returned: a local list would be gone by the time the caller
    // read it.
    static const std::vector<ModeWindow> kNone;
    const auto it = table.find(key);
    return it == table.end() ? kNone : it->second;
}

std::optional<std::int64_t> StaticData::packGems(const std::string& productId) const {
    const auto it = packGems_.find(productId);
    if (it == packGems_.end()) return std::nullopt;
    return it->second;
}

// An unknown item and one without a price both give 0, so callers cannot tell them apart.
int StaticData::sellPrice(int itemId) const {
    const auto it = sellPrices_.find(itemId);
    return it == sellPrices_.end() ? 0 : it->second;
}

std::optional<CoinRow> StaticData::coin(int actionId) const {
    const auto it = coins_.find(actionId);
    if (it == coins_.end()) return std::nullopt;
    return it->second;
}

}  // namespace standin

namespace standin {

// The level must match exactly: one past the last row gives no rule, not the highest one.
std::optional<LevelRule> StaticData::researchLevel(int raceId, int researchId, int level) const {
    const auto it = research_.find({raceId, researchId, level});
    if (it == research_.end()) return std::nullopt;
    return it->second;
}

std::optional<LevelRule> StaticData::trainingLevel(int trainingId, int level) const {
    const auto it = training_.find({trainingId, level});
    if (it == training_.end()) return std::nullopt;
    return it->second;
}

// Compares each id only with the last one added, so it needs the levels of one research to stand
// together in key order. Keys (1, 10, 1), (1, 10, 2), (1, 11, 1) and (2, 10, 1) give 10 and 11 for
// race 1.
std::vector<int> StaticData::researchIds(int raceId) const {
    std::vector<int> ids;
    for (const auto& [key, rule] : research_)
        if (std::get<0>(key) == raceId && (ids.empty() || ids.back() != std::get<1>(key)))
            ids.push_back(std::get<1>(key));
    return ids;
}

}  // namespace standin
