/*
 * Walks a JSON value depth first and collects one text line per entry, parents before their
 * children. The stream output goes through the same collected lines, so both forms show the same
 * text.
 */
#include "cls/utils/Debug.hpp"

#include "cls/utils/NumberText.hpp"

namespace cls::utils::Debug {

namespace {

std::string valueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "null";
    return scalarText(value);
}

void entries(const nlohmann::json& record, int depth, std::vector<std::string>& out) {
    // Bounds the recursion: a record nested in an entry at depth 50 still gets its heading line,
    // but its own entries are left out.
    if (depth > kMaxDepth) return;
    const std::string indent(static_cast<std::size_t>(depth) * 3, ' ');
    const auto line = [&](const std::string& key, const nlohmann::json& value) {
        if (value.is_structured()) {
            out.push_back(indent + key + "_" + (value.is_object() ? "object" : "array"));
            entries(value, depth + 1, out);
        } else {
            out.push_back(indent + key + ":" + valueText(value));
        }
    };
    if (record.is_object()) {
        for (const auto& [key, value] : record.items()) line(key, value);
    } else {
        // Array entries take their index as key, so [7, 8] gives "0:7" and "1:8".
        for (std::size_t i = 0; i < record.size(); ++i) line(std::to_string(i), record[i]);
    }
}

}  // namespace

std::vector<std::string> lines(const nlohmann::json& value) {
    // A plain value gives exactly one line, an empty record none.
    if (!value.is_structured()) return {valueText(value)};
    std::vector<std::string> out;
    entries(value, 0, out);
    return out;
}

void print(std::ostream& out, const nlohmann::json& value) {
    for (const auto& line : lines(value)) out << line << '\n';
}

}  // namespace cls::utils::Debug
