#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The console dump of a value.
namespace cls::utils::Debug {

inline constexpr int kMaxDepth = 50;

// A value that is not a record as its text; a record as one line per entry ("key:value"), nested records
// as "key_object" or "key_array" followed by their entries indented three blanks deeper.
std::vector<std::string> lines(const nlohmann::json& value);
void print(std::ostream& out, const nlohmann::json& value);

}  // namespace cls::utils::Debug
