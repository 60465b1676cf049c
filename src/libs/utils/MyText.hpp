#pragma once

#include <optional>
#include <string>

#include "libs/model/TextModel.hpp"

namespace libs::utils {

// The client's text lookup: texts of a type and id with their placeholders filled, server error texts and the
// named constants. A missing text reads as a single blank.
class MyText {
  public:
    explicit MyText(libs::model::TextModel model) : model_(std::move(model)) {}

    std::string getName(const std::string& type, const nlohmann::json& id,
                        const libs::model::TextValues& values = {}) const {
        return model_.getName(type, id, values);
    }
    std::string getDesc(const std::string& type, const nlohmann::json& id,
                        const libs::model::TextValues& values = {}) const {
        return model_.getDesc(type, id, values);
    }
    std::string getDesc2(const std::string& type, const nlohmann::json& id,
                         const libs::model::TextValues& values = {}) const {
        return model_.getDesc2(type, id, values);
    }
    std::optional<platform::Row> getText(const std::string& type, const nlohmann::json& id) const {
        return model_.getText(type, id);
    }
    // The code may be a number or its text ("-1007").
    std::string getErrorMsg(const nlohmann::json& code) const { return model_.getErrorText(code); }
    nlohmann::json getScalar(const std::string& name) const { return model_.getScalar(name); }
    // A named constant as a number, or the fallback when the database has none.
    double getScalarNumber(const std::string& name, double fallback = 0) const;
    static std::string replace(const std::string& text, const libs::model::TextValues& values) {
        return libs::model::TextModel::fill(text, values);
    }

  private:
    libs::model::TextModel model_;
};

}  // namespace libs::utils
