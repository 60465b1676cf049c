/*
 * Opens a SQLite file for reading and runs SQL on it, reporting SQL failures through the log and
 * an empty result. A query looks its text up in a cache of prepared statements, prepares it on a
 * miss, then lets the statement bind, step and collect the rows. The connection handle is null
 * when closed. The cached statements belong to that connection, so they have to go before it does.
 */
#include "platform/db/Database.hpp"

#include <sqlite3.h>

#include <system_error>
#include <utility>

#include "platform/db/PreparedQuery.hpp"

namespace platform {

namespace {

// Statements kept at most; the callers use a fixed set of SQL texts, so this bounds only a caller's mistake.
constexpr std::size_t kMaxCachedStatements = 512;

// SQLite can hand back a handle even when opening fails, so it is closed here, after the message
// has been read from it.
std::string openFailure(sqlite3* db, const std::string& what) {
    std::string message = what + (db != nullptr ? std::string(": ") + sqlite3_errmsg(db) : std::string());
    sqlite3_close(db);
    return message;
}

}  // namespace

Database::Database(std::string openError) : openError_(std::move(openError)) {}

Database::Database(sqlite3* db) : db_(db) {}

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      openError_(std::move(other.openError_)),
      statements_(std::move(other.statements_)) {}

// The old statements and connection are released before the new ones arrive; the source is left
// with a null handle and so counts as closed.
Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        openError_ = std::move(other.openError_);
        statements_ = std::move(other.statements_);
    }
    return *this;
}

Database::~Database() {
    close();
}

Database Database::open(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Database closed("no database file at " + file.string());
        closed.log_.error(closed.openError_);
        return closed;
    }
    sqlite3* db = nullptr;
    std::string failure;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        failure = openFailure(db, "cannot open " + file.string());
    } else if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
               SQLITE_OK) {
        // SQLite reads the file only on first use, so a file that is not a database shows here.
        failure = openFailure(db, "not a database: " + file.string());
    }
    if (!failure.empty()) {
        Database closed(failure);
        closed.log_.error(failure);
        return closed;
    }
    return Database(db);
}

PreparedQuery* Database::preparedFor(const std::string& sql) {
    if (const auto it = statements_.find(sql); it != statements_.end()) return it->second.get();
    std::string error;
    auto prepared = std::make_unique<PreparedQuery>(db_, sql, error);
    if (!prepared->valid()) {
        log_.error("cannot prepare \"" + sql + "\": " + error);
        return nullptr;
    }
    // The whole cache is dropped before the new entry goes in, so the returned pointer stays valid
    // until a later call clears the cache or the database closes.
    if (statements_.size() >= kMaxCachedStatements) statements_.clear();
    return statements_.emplace(sql, std::move(prepared)).first->second.get();
}

Rows Database::query(const std::string& sql, const SqlParams& params) {
    if (!isOpen()) {
        log_.error("query on a closed database: \"" + sql + "\"");
        return {};
    }
    PreparedQuery* prepared = preparedFor(sql);
    if (prepared == nullptr) return {};
    Rows rows;
    std::string error;
    if (!prepared->run(params, rows, error)) log_.error("query \"" + sql + "\" failed: " + error);
    return rows;
}

void Database::close() {
    // sqlite3_close() refuses a connection that still has unfinalized statements, so they go
    // first. Closing twice is harmless, because closing a null handle does nothing.
    statements_.clear();
    sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace platform
