#include "standin/StaticData.hpp"

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace standin {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Database open(const std::filesystem::path& path) {
    sqlite3* raw = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Database db(raw, &sqlite3_close);
    if (status != SQLITE_OK) {
        throw std::runtime_error("cannot open static data " + path.string() + ": " + sqlite3_errmsg(raw));
    }
    return db;
}

void forEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string("static data query failed: ") + sqlite3_errmsg(db));
    }
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
    int status;
    while ((status = sqlite3_step(raw)) == SQLITE_ROW) onRow(raw);
    if (status != SQLITE_DONE) {
        throw std::runtime_error(std::string("static data query failed: ") + sqlite3_errmsg(db));
    }
}

std::string textColumn(sqlite3_stmt* row, int column) {
    const auto* text = sqlite3_column_text(row, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

StaticData::StaticData(const std::filesystem::path& path) {
    const Database db = open(path);
    forEachRow(db.get(), "SELECT name, val FROM t_SDScalar",
               [this](sqlite3_stmt* row) { scalars_[textColumn(row, 0)] = sqlite3_column_double(row, 1); });
    forEachRow(db.get(), "SELECT type, coin, cnt FROM t_SDCoin", [this](sqlite3_stmt* row) {
        coins_[sqlite3_column_int(row, 0)] = CoinRow{sqlite3_column_int(row, 1), sqlite3_column_int(row, 2)};
    });
    forEachRow(db.get(), "SELECT id, COALESCE(sellprice, 0) FROM t_SDItem", [this](sqlite3_stmt* row) {
        sellPrices_[sqlite3_column_int(row, 0)] = sqlite3_column_int(row, 1);
    });
    forEachRow(db.get(), "SELECT txt FROM t_SDYog", [this](sqlite3_stmt* row) {
        if (auto word = textColumn(row, 0); !word.empty()) forbiddenWords_.push_back(std::move(word));
    });
}

std::optional<double> StaticData::scalar(const std::string& name) const {
    const auto it = scalars_.find(name);
    if (it == scalars_.end()) return std::nullopt;
    return it->second;
}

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
