#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

/// A value bound to one "?" of a statement.
using SqlParam = std::variant<std::int64_t, double, std::string>;
using SqlParams = std::vector<SqlParam>;

/// One result row: column name (or alias) to value; integers and reals are numbers, texts are texts, and a
/// NULL column is absent. When two columns share a name, the later one is kept.
using Row = nlohmann::json;
using Rows = std::vector<Row>;

}  // namespace platform
