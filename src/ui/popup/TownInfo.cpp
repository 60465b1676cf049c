/*
 * Draws three panels of captioned figures and fills them from the user record. One table,
 * `kStatistics`, drives both halves: `buildContent` places an empty value label per row and files
 * it in `values_` under the row's key, and `refresh` walks the same table, reads the row's paths
 * with `townInfoValue` and writes the text into those labels. The labels must therefore exist
 * before the first refresh.
 */
#include "ui/popup/TownInfo.hpp"

#include <array>
#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/utils/BaseFunction.hpp"
#include "platform/display/Shapes.hpp"

namespace ui::popup {

namespace {

using nlohmann::json;

// One row of the sheet. `first`, `second` and `ratePath` are paths for `townInfoValue`; `key` and
// `rateKey` name the labels in `values_`. The optional strings are tested by their first
// character, so "none" must be "" and not a null pointer.
struct Statistic {
    int panel;  // 0 lord, 1 wealth, 2 resources
    const char* caption;
    // Spaces put between the caption and its colon.
    int blanks;
    const char* key;
    const char* first;
    const char* second;   // "" for none
    const char* icon;     // "" for none
    const char* rateKey;  // the hourly rate beside the row; "" for none
    const char* ratePath;
};

// Rows appear within their panel in the order given here. Keys must be unique, since a repeated
// one would replace the earlier label in `values_` and leave that label unfilled. The array size
// must match the number of rows: a spare entry would hold null pointers, which the `*s.icon` test
// reads.
constexpr std::array<Statistic, 11> kStatistics{{
    {0, "TEXT_LORD_NAME", 7, "UserName", "Name", "", "", "", ""},
    {0, "TEXT_CITY_LEVEL", 4, "UserLv", "Lv", "", "", "", ""},
    {0, "TEXT_CITY_EXPERIENCE", 1, "UserExp", "Exp", "ExpMax", "", "", ""},
    {0, "TEXT_RETENTION_HELO", 4, "UserHeroes", "HeroCnt", "HeroesMax", "", "", ""},
    {1, "TEXT_SPACING_GOLD", 1, "UserGold", "Res/Gold", "", "gold", "", ""},
    {1, "TEXT_MAGIC_COIN", 1, "UserCoin", "Coin", "", "coin", "", ""},
    {1, "TEXT_HONOR_POINT", 1, "UserPoint", "Point", "", "hero", "", ""},
    {2, "TEXT_STAMINA", 1, "UserStamina", "Res/Stamina", "Res/StaminaMax", "stamina", "UserStaminaAdd",
     "Res/ResPerHour/5/Value"},
    {2, "TEXT_SPACING_LUMBER", 1, "UserLumber", "Res/Lumber", "Res/ResCapa", "lumber", "UserLumberAdd",
     "Res/ResPerHour/2/Value"},
    {2, "TEXT_SPACING_STONE", 1, "UserStone", "Res/Stone", "Res/ResCapa", "stone", "UserStoneAdd",
     "Res/ResPerHour/3/Value"},
    {2, "TEXT_SPACING_IRON", 1, "UserIron", "Res/Iron", "Res/ResCapa", "ingot", "UserIronAdd",
     "Res/ResPerHour/4/Value"},
}};
// The arrays in `buildContent` are indexed by `Statistic::panel`, so that field must stay between
// 0 and 2.
constexpr int kPanels = 3;

// Anything that is neither text nor a number, including the null of a path that leads nowhere,
// becomes an empty string, so a missing field leaves a gap on the sheet and not an error.
std::string shown(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return cls::utils::numberText(value.get<double>());
    return "";
}

// Replaces the first occurrence of the tag; a format without the tag comes back unchanged.
std::string replaced(std::string format, const std::string& tag, const std::string& by) {
    const auto at = format.find(tag);
    if (at != std::string::npos) format.replace(at, tag.size(), by);
    return format;
}

}  // namespace

// Walks down the record by pointer, so nothing is copied until the value is returned. Each step
// checks the type and the presence of the field first, because indexing a const json object with a
// missing key is not allowed.
json townInfoValue(const json& user, const std::string& path) {
    const std::vector<std::string> parts = libs::utils::split(path, "/");
    const json* at = &user;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The list step applies to four-part paths alone. "Res/ResPerHour/5/Value" takes the
        // object `Res`, its list `ResPerHour`, the entry at index 4 and that entry's `Value`. A
        // part that is not a number gives 0 from `atoi` and is turned away by the range check.
        if (parts.size() == 4 && i == 2) {
            const int entry = std::atoi(parts[i].c_str());  // 1-based
            if (!at->is_array() || entry < 1 || static_cast<std::size_t>(entry) > at->size()) return nullptr;
            at = &(*at)[static_cast<std::size_t>(entry - 1)];
            continue;
        }
        if (!at->is_object() || !at->contains(parts[i])) return nullptr;
        at = &(*at)[parts[i]];
    }
    // 12.9 becomes 12, and -0.5 becomes -1. Text and other types are returned as they are.
    if (at->is_number()) return std::floor(at->get<double>());
    return *at;
}

TownInfo::TownInfo(Client& client) : PopupScene(client.controls, "TOWNINFO", {}), client_(client) {}

void TownInfo::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    // The tab handlers capture this reference, which names the `Client` itself, so they stay valid
    // after this method returns.
    Client& client = client_;
    frame.addTab(control::TabType::INFO);
    frame.addTab(control::TabType::BUFF, [&client] { client.myLink.goBuff(); });
    frame.addTab(control::TabType::VIP, [&client] { client.myLink.goVip(); });

    const auto& p = frame.getPos();
    const auto& labels = client_.labels;
    // The rows are counted first because a panel's height depends on how many it holds.
    std::array<int, kPanels> rows{};
    for (const Statistic& s : kStatistics) ++rows[static_cast<std::size_t>(s.panel)];
    double top = p.y + kPanelGap * 2;
    std::array<double, kPanels> panelTop{};
    for (int panel = 0; panel < kPanels; ++panel) {
        // Four rows give 4 * 38 + 2 * 12 = 176, three give 138. With a gap of 12 between them, the
        // panels start 24, 212 and 362 below the frame's top.
        const double height = rows[static_cast<std::size_t>(panel)] * kRowHeight + 2 * kPanelPad;
        auto back = platform::Shape::roundedRect(p.x + kPanelGap * 2, top, p.w - kPanelGap * 4, height,
                                                 control::BasePopup::kPanelRadius);
        back->setFillColor(platform::Color::rgb255(245, 236, 189));
        back->setStrokeColor(platform::Color::rgb255(170, 128, 81));
        back->setStrokeWidth(1);
        frame.insert(back);
        panelTop[static_cast<std::size_t>(panel)] = top + kPanelPad;
        top += height + kPanelGap;
    }
    std::array<int, kPanels> placed{};
    const double left = p.x + kPanelGap * 3;
    for (const Statistic& s : kStatistics) {
        const auto panel = static_cast<std::size_t>(s.panel);
        // `placed` counts the rows already set in this panel, so the third row of a panel lies 2 *
        // 38 = 76 below its first.
        const double y = panelTop[panel] + placed[panel]++ * kRowHeight;
        double x = left;
        if (*s.icon) {
            auto icon = client_.images.getResIcon(s.icon);
            icon->setPosition(x, y);
            icon->setSize(kIconSize, kIconSize);
            frame.insert(icon);
            x += kIconSize + 6;
        }
        frame.insert(
            labels.create({.text = client_.text.getName("UI", s.caption) + std::string(s.blanks, ' ') + ": ",
                           .x = x,
                           .y = y + 4,
                           .size = cls::utils::H3,
                           .color = libs::enum_::MyColorCode::get("BROWN")}));
        // Created empty; `refresh` writes the text. The value column has a fixed x, so it lines up
        // whether or not the row has an icon.
        values_[s.key] = frame.add(labels.create({.text = "",
                                                  .x = p.x + kValueX,
                                                  .y = y + 4,
                                                  .size = cls::utils::H3,
                                                  .color = libs::enum_::MyColorCode::get("BROWN")}));
        if (*s.rateKey)
            values_[s.rateKey] =
                frame.add(labels.create({.text = "",
                                         .x = p.x + kRateX,
                                         .y = y + 8,
                                         .size = kRateSize,
                                         .color = libs::enum_::MyColorCode::get("TROOP_AMT")}));
    }
}

void TownInfo::refresh(control::BasePopup&, const platform::SceneParams&) {
    const json& user = client_.masterData.User;
    // The `[]` lookups below rely on `buildContent` having stored a label for each key of the
    // table; for a missing key they would insert a null pointer and call through it.
    for (const Statistic& s : kStatistics) {
        std::string text = shown(townInfoValue(user, s.first));
        // A row with a second path reads as "current/maximum". If the maximum is missing, the text
        // ends at the slash.
        if (*s.second)
            text =
                replaced(replaced("{V1}/{V2}", "{V1}", text), "{V2}", shown(townInfoValue(user, s.second)));
        values_[s.key]->update(text);
        if (*s.rateKey)
            values_[s.rateKey]->update(replaced("+{V1}/h", "{V1}", shown(townInfoValue(user, s.ratePath))));
    }
}

const cls::utils::Label* TownInfo::valueLabel(const std::string& key) const {
    // Uses `find` and not `[]`, so that asking for an unknown key adds nothing to the map.
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : found->second.get();
}

void TownInfo::goBack() {
    client_.myLink.goMap(client_.currentMap);
}

}  // namespace ui::popup
