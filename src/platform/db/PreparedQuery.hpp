#pragma once

// Internal to the database facility: one prepared statement and its runs.

#include <memory>
#include <string>

#include "platform/db/SqlTypes.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class PreparedQuery {
  public:
    /// Prepares the single statement in `sql`; on failure the query is not valid and `error` says why.
    PreparedQuery(sqlite3* db, const std::string& sql, std::string& error);

    bool valid() const { return statement_ != nullptr; }

    /// Binds `params` in order, steps through every row and leaves the statement ready for the next run.
    /// On failure returns false, fills `error`, and `rows` holds nothing.
    bool run(const SqlParams& params, Rows& rows, std::string& error);

  private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    bool bind(const SqlParams& params, std::string& error);
    bool step(Rows& rows, std::string& error);

    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

}  // namespace platform
