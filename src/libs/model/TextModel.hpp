#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/model/StaticDatabase.hpp"

namespace libs::model {

// Values filled into "{0}", "{1}", ... in order; a null value leaves its placeholder.
using TextValues = std::vector<nlohmann::json>;

// Texts and named constants of the static database.
class TextModel {
  public:
    static constexpr const char* kMissing = " ";

    TextModel(StaticDatabase& db, std::string dbName) : db_(db), dbName_(std::move(dbName)) {}

    // The t_SDText row of that type and id (a number or its text).
    std::optional<platform::Row> getText(const std::string& type, const nlohmann::json& id) const;
    std::string getName(const std::string& type, const nlohmann::json& id,
                        const TextValues& values = {}) const;
    std::string getDesc(const std::string& type, const nlohmann::json& id,
                        const TextValues& values = {}) const;
    std::string getDesc2(const std::string& type, const nlohmann::json& id,
                         const TextValues& values = {}) const;
    // The description of the "ERROR" row of a code; a single blank for a code no row describes.
    std::string getErrorText(const nlohmann::json& code) const;
    // The `val` of the t_SDScalar row of that name; null when there is none.
    nlohmann::json getScalar(const std::string& name) const;

    static std::string fill(std::string text, const TextValues& values);

  private:
    std::string column(const std::string& type, const nlohmann::json& id, const char* column,
                       const TextValues& values) const;

    StaticDatabase& db_;
    std::string dbName_;
};

}  // namespace libs::model
