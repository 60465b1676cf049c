/*
 * Opens database files on first use, keeps them by name and runs parameterised queries on the
 * current one. getDb selects the connection that later select calls use, whoever makes them, so
 * callers chain the two.
 */
#include "libs/model/StaticDatabase.hpp"

#include "cls/utils/NumberText.hpp"

namespace libs::model {

// The name is also the file name: "static" opens static.db in the data directory.
StaticDatabase& StaticDatabase::getDb(const std::string& name) {
    auto it = connections_.find(name);
    if (it == connections_.end())
        it = connections_.emplace(name, platform::Database::open(dataDir_ / (name + ".db"))).first;
    current_ = &it->second;
    return *this;
}

// Only looks; unlike getDb it never opens a connection.
bool StaticDatabase::isOpen(const std::string& name) const {
    const auto it = connections_.find(name);
    return it != connections_.end() && it->second.isOpen();
}

// Table, column and order texts go into the SQL as they are, so outside values belong in `equal`
// and `inList`, where they are bound.
std::pair<std::string, platform::SqlParams> StaticDatabase::build(const Select& query) {
    std::string sql = "SELECT " + query.columns + " FROM " + query.from;
    platform::SqlParams params;
    // The joiner is " WHERE " until the first condition is written, then " AND ", so a query
    // without conditions gets neither.
    const char* joiner = " WHERE ";
    for (const auto& [column, value] : query.equal) {
        sql += joiner + column + " = ?";
        params.emplace_back(cls::utils::scalarText(value));
        joiner = " AND ";
    }
    // Placeholders are positional, so parameters must be added in the order their conditions are
    // written.
    for (const auto& [column, values] : query.inList) {
        sql += joiner + column + " in (";
        for (std::size_t i = 0; i < values.size(); ++i) {
            sql += i ? ",?" : "?";
            params.emplace_back(cls::utils::scalarText(values[i]));
        }
        sql += ")";
        joiner = " AND ";
    }
    std::string order;
    for (const auto& column : query.asc) order += (order.empty() ? "" : " , ") + column + " asc";
    for (const auto& column : query.desc) order += (order.empty() ? "" : " , ") + column + " desc";
    if (!order.empty()) sql += " ORDER BY " + order;
    return {sql + " ;", params};
}

platform::Rows StaticDatabase::select(const Select& query) {
    // Without an earlier getDb the "static" connection is used.
    if (!current_) getDb("static");
    const auto [sql, params] = build(query);
    return current_->query(sql, params);
}

// The query has no row limit; all matches are fetched and the first is kept.
std::optional<platform::Row> StaticDatabase::selectFirst(const Select& query) {
    platform::Rows rows = select(query);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void StaticDatabase::closeAll() {
    for (auto& [name, db] : connections_) db.close();
    current_ = nullptr;
}

}  // namespace libs::model
