/*
 * Test double that stands in for the text lookup behind a TextSource. Tests fill rows with add(),
 * hand the result of source() to the code under test, and read lookups() afterwards to see which
 * texts were requested.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "libs/enum/TextSource.hpp"

namespace enum_test {

// An in-memory text table with the lookup rules of the static texts: placeholders filled in order, " " for a
// missing text. Records every lookup.
class FakeTexts {
  public:
    struct Row {
        std::string name;
        std::string desc;
    };
    using Key = std::pair<std::string, std::string>;

    // Adding the same type and id again replaces the row, so a test can change a text midway.
    void add(std::string type, std::string id, Row row) {
        rows_[{std::move(type), std::move(id)}] = std::move(row);
    }

    const std::vector<Key>& lookups() const { return lookups_; }

    // The returned source captures this object by pointer: the FakeTexts must outlive it, and rows
    // added later are visible through it.
    libs::enum_::TextSource source() {
        return libs::enum_::TextSource([this](libs::enum_::TextField field, std::string_view type,
                                              std::string_view id, std::span<const std::string> values) {
            // Logged before the search, so misses are recorded too.
            lookups_.emplace_back(std::string(type), std::string(id));
            const auto it = rows_.find({std::string(type), std::string(id)});
            if (it == rows_.end()) return std::string(" ");
            std::string text = field == libs::enum_::TextField::Name ? it->second.name : it->second.desc;
            for (std::size_t i = 0; i < values.size(); ++i) {
                const std::string placeholder = "{" + std::to_string(i) + "}";
                // The search resumes after the inserted value; a value containing its own
                // placeholder would otherwise loop forever.
                for (auto at = text.find(placeholder); at != std::string::npos;
                     at = text.find(placeholder, at + values[i].size())) {
                    text.replace(at, placeholder.size(), values[i]);
                }
            }
            return text;
        });
    }

  private:
    std::map<Key, Row> rows_;
    std::vector<Key> lookups_;
};

}  // namespace enum_test
