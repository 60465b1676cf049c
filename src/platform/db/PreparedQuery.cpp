/*
 * Wraps one SQLite statement from preparation to JSON rows. The constructor accepts a text only if
 * it holds exactly one statement, and valid() has to be checked before the first run. A run binds
 * the parameters, steps until SQLite reports the end, converts each row by the types of its
 * values, and then resets the statement so that it can be bound again. SQL errors travel back as a
 * bool and a message.
 */
#include "platform/db/PreparedQuery.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace platform {

namespace {

// Accepts only semicolons and white space, so "SELECT 1; " passes, while a comment after the
// semicolon counts as more text.
bool isBlankTail(std::string_view tail) {
    return std::all_of(tail.begin(), tail.end(),
                       [](char c) { return c == ';' || std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// The bytes of a text or blob column; SQLite wants the pointer read before the size.
std::string textOf(sqlite3_stmt* statement, int column, const void* bytes) {
    // SQLite gives a null pointer for a zero-length blob, which becomes an empty string rather
    // than a missing value.
    if (bytes == nullptr) return {};
    return std::string(static_cast<const char*>(bytes),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

Row readRow(sqlite3_stmt* statement) {
    Row row = Row::object();
    const int columns = sqlite3_column_count(statement);
    for (int i = 0; i < columns; ++i) {
        const char* name = sqlite3_column_name(statement, i);
        if (name == nullptr) continue;
        // The type is that of the value in this row, not of the declared column, so one column may
        // give a number in one row and text in the next.
        switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER:
                row[name] = static_cast<std::int64_t>(sqlite3_column_int64(statement, i));
                break;
            case SQLITE_FLOAT:
                row[name] = sqlite3_column_double(statement, i);
                break;
            case SQLITE_TEXT:
                row[name] = textOf(statement, i, sqlite3_column_text(statement, i));
                break;
            case SQLITE_BLOB:
                row[name] = textOf(statement, i, sqlite3_column_blob(statement, i));
                break;
            default:  // NULL: absent from the row
                break;
        }
    }
    return row;
}

}  // namespace

void PreparedQuery::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreparedQuery::PreparedQuery(sqlite3* db, const std::string& sql, std::string& error) : db_(db) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, &tail) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        return;
    }
    statement_.reset(statement);
    // SQLite reports success with a null statement for a text that is empty or only a comment.
    if (statement == nullptr) {
        error = "no statement in the text";
    } else if (tail != nullptr && !isBlankTail(tail)) {
        // A second statement would be silently ignored: refuse the text instead.
        error = "more than one statement in the text";
        statement_.reset();
    }
}

bool PreparedQuery::run(const SqlParams& params, Rows& rows, std::string& error) {
    rows.clear();
    const bool ok = bind(params, error) && step(rows, error);
    // Done after failures too: SQLite rejects binding on a statement that is mid-run, and a reset
    // alone keeps the old bound values.
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
    if (!ok) rows.clear();
    return ok;
}

bool PreparedQuery::bind(const SqlParams& params, std::string& error) {
    sqlite3_stmt* statement = statement_.get();
    const auto expected = static_cast<std::size_t>(sqlite3_bind_parameter_count(statement));
    // SQLite would treat an unbound parameter as NULL, so a short list is refused instead of
    // giving misleading rows.
    if (params.size() != expected) {
        error = "statement takes " + std::to_string(expected) + " parameters, given " +
                std::to_string(params.size());
        return false;
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite counts parameters from 1, so params[0] goes to index 1.
        const int index = static_cast<int>(i) + 1;
        const int result = std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::int64_t>) {
                    return sqlite3_bind_int64(statement, index, value);
                } else if constexpr (std::is_same_v<T, double>) {
                    return sqlite3_bind_double(statement, index, value);
                } else {
                    // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the binding
                    // does not depend on the caller's string.
                    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT,
                                               SQLITE_UTF8);
                }
            },
            params[i]);
        if (result != SQLITE_OK) {
            error = "cannot bind parameter " + std::to_string(index) + ": " + sqlite3_errstr(result);
            return false;
        }
    }
    return true;
}

bool PreparedQuery::step(Rows& rows, std::string& error) {
    for (;;) {
        const int result = sqlite3_step(statement_.get());
        if (result == SQLITE_DONE) return true;
        if (result != SQLITE_ROW) {
            error = sqlite3_errmsg(db_);
            return false;
        }
        rows.push_back(readRow(statement_.get()));
    }
}

}  // namespace platform
