#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/db/SqlTypes.hpp"
#include "platform/log/Logger.hpp"

struct sqlite3;

namespace platform {

class PreparedQuery;

/// A read-only SQLite database. Every value reaches the SQL through a bound parameter ("?"); statements are
/// prepared once per SQL text and kept. Failures never throw: they give an empty result and a log line.
class Database {
  public:
    /// Opens `file` read-only. A missing file or one that is not a database gives a closed Database whose
    /// openError() says why.
    static Database open(const std::filesystem::path& file);

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    ~Database();

    bool isOpen() const { return db_ != nullptr; }
    /// Why open() failed; empty when it succeeded.
    const std::string& openError() const { return openError_; }

    /// Runs one statement with `params` bound in order and gives its rows in the order the database yields
    /// them. Bad SQL, a missing table, a wrong number of parameters or a closed database give no rows and a
    /// log line.
    Rows query(const std::string& sql, const SqlParams& params = {});

    /// Releases the statements and the connection; later queries give no rows.
    void close();

  private:
    explicit Database(std::string openError);
    explicit Database(sqlite3* db);

    PreparedQuery* preparedFor(const std::string& sql);

    sqlite3* db_ = nullptr;
    std::string openError_;
    std::unordered_map<std::string, std::unique_ptr<PreparedQuery>> statements_;
    Logger log_{"Database"};
};

}  // namespace platform
