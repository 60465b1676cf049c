#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/utils/MyText.hpp"

namespace ui::popup {

// What a mail row shows of its entry: the title line and the body of the detail panel.
struct NewsText {
    std::string title;
    std::string body;
};

// A system news or war report from its `Type` and its factors (`Msg` split at ","), through the "NEWS" texts.
NewsText systemNewsText(const libs::utils::MyText& text, const nlohmann::json& entry);

// The factors of an item mail: every run of characters between commas, empty runs dropped.
std::vector<std::string> itemMailFactors(const std::string& msg);
// An item mail from its `Type`, the attached item's name and the factors.
NewsText itemMailText(const libs::utils::MyText& text, const nlohmann::json& entry);

// The row date of a 14-digit `Dt` (number or text): "yy. mm. dd. " period " hh:mm:ss", the hour on a
// 12-hour clock from 00; empty for anything else.
std::string newsDate(const nlohmann::json& dt, const std::string& forenoon, const std::string& afternoon);

}  // namespace ui::popup
