#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/db/Database.hpp"

namespace libs::model {

// One SELECT. `from` and `columns` are fixed SQL of the models (table names, joins, column lists); every
// value compared against reaches SQLite as a bound parameter. Equality values are compared as texts, so a
// numeric column matches a value given as a number or as its text.
struct Select {
    std::string from;
    std::string columns = "*";
    std::vector<std::pair<std::string, nlohmann::json>> equal;
    std::vector<std::pair<std::string, std::vector<nlohmann::json>>> inList;
    std::vector<std::string> asc, desc;
};

// The static game database, opened read-only once per name for the life of the process and closed on exit.
class StaticDatabase {
  public:
    // `dataDir` holds "<name>.db".
    explicit StaticDatabase(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

    // Makes the connection of that name the current one, opening it on first use.
    StaticDatabase& getDb(const std::string& name);
    // Rows of the current connection, in the order the database yields them; empty on any failure.
    platform::Rows select(const Select& query);
    std::optional<platform::Row> selectFirst(const Select& query);
    void closeAll();
    bool isOpen(const std::string& name) const;

    // The statement and parameters a query runs with, for logs and tests.
    static std::pair<std::string, platform::SqlParams> build(const Select& query);

  private:
    std::filesystem::path dataDir_;
    std::map<std::string, platform::Database> connections_;
    platform::Database* current_ = nullptr;
};

}  // namespace libs::model
