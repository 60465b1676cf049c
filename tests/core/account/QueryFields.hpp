#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace accounttest {

// The name and value pairs of a form or an address's query, decoded as a web server decodes them.
inline std::vector<std::pair<std::string, std::string>> queryFields(std::string_view query) {
    const auto decode = [](std::string_view text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                out += ' ';
            } else if (text[i] == '%' && i + 2 < text.size()) {
                out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    if (const auto mark = query.find('?'); mark != std::string_view::npos) query.remove_prefix(mark + 1);
    std::vector<std::pair<std::string, std::string>> fields;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view field = query.substr(0, end);
        const std::size_t equals = std::min(field.find('='), field.size());
        fields.emplace_back(decode(field.substr(0, equals)),
                            equals < field.size() ? decode(field.substr(equals + 1)) : "");
        query.remove_prefix(std::min(end + 1, query.size()));
    }
    return fields;
}

inline std::vector<std::string> fieldNames(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field.first);
    return names;
}

}  // namespace accounttest
