/*
 * Wraps the SQLite C calls so that handles and statements are freed on every path and a failing
 * status becomes an exception. A caller keeps the handle from `open` alive while `forEachRow`
 * steps a query over it, and reads text inside the callback with `textColumn`.
 */
#include "standin/StaticQuery.hpp"

#include <stdexcept>

namespace standin::query {

Database open(const std::filesystem::path& path) {
    sqlite3* raw = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // Owned before the status check, because a failed open can still leave a handle to close.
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
    // An error midway also lands here, after earlier rows were already handed over.
    if (status != SQLITE_DONE) {
        throw std::runtime_error(std::string("static data query failed: ") + sqlite3_errmsg(db));
    }
}

std::string textColumn(sqlite3_stmt* row, int column) {
    const auto* text = sqlite3_column_text(row, column);
    // Copied into a string, since SQLite's pointer lasts only until the statement moves on.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace standin::query
