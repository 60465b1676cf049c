#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// Reading rows of the static database.
namespace standin::query {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// Opens the database read-only; throws std::runtime_error when it cannot be read.
Database open(const std::filesystem::path& path);
// Runs the query and hands over each row; throws std::runtime_error when it fails.
void forEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow);
// A text column, "" for NULL.
std::string textColumn(sqlite3_stmt* row, int column);

}  // namespace standin::query
