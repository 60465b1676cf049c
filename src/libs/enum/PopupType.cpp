/*
 * Keeps the fixed id, size and optional layout settings of each popup, and hands them out as
 * records. Callers either ask for one popup by name with make or take the whole set with makeAll.
 * Both go through toRecord, so a record from either has the same values. Since records are copies,
 * what a popup frame writes into one does not reach the table or another record.
 */
#include "libs/enum/PopupType.hpp"

#include <algorithm>
#include <array>

namespace libs::enum_::PopupType {

namespace {

// The constant part of a popup. It leaves out x and y, which belong to a record once a popup is
// placed.
struct Row {
    std::string_view name;
    int id;
    int w;
    int h;
    std::optional<int> count;
    std::optional<PopupPoint> shrinkTo;
};

// The name is the key, and the id cannot replace it: ENEMYALERT and RECONSELECT both have id 140
// but differ in height, 397 against 500. Empty braces leave a setting absent, which differs from a
// zero. QUEST_INFO alone sets a count, 2, and only PATROL, QUESTLIST and TUTORIALLIST give a point
// to shrink to.
constexpr std::array kRows{
    Row{"ALCHEMIZE", 100, 392, 536, {}, {}},
    Row{"ARRANGE", 101, 392, 496, {}, {}},
    Row{"ARENA", 102, 960, 640, {}, {}},
    Row{"ARENALIST", 103, 702, 576, {}, {}},
    Row{"ARENARANKING", 104, 410, 524, {}, {}},
    Row{"BUFF", 110, 534, 576, {}, {}},
    Row{"BUILDINGLIST", 111, 580, 570, {}, {}},
    Row{"BWAR", 112, 960, 640, {}, {}},
    Row{"BWARLIST", 113, 662, 576, {}, {}},
    Row{"BWARRANKING", 114, 410, 524, {}, {}},
    Row{"COMPOSITION", 120, 957, 523, {}, {}},
    Row{"CHARGE", 121, 327, 444, {}, {}},
    Row{"CHAT", 122, 957, 523, {}, {}},
    Row{"DECOMPOSITION", 130, 957, 523, {}, {}},
    Row{"DONATE", 131, 392, 496, {}, {}},
    Row{"DISPATCH", 132, 957, 523, {}, {}},
    Row{"DISPATCHALERT", 133, 485, 380, {}, {}},
    Row{"ENEMYALERT", 140, 392, 397, {}, {}},
    Row{"RECONSELECT", 140, 392, 500, {}, {}},
    Row{"ERRORPOPUP", 141, 350, 250, {}, {}},
    Row{"EXCHANGE", 142, 498, 564, {}, {}},
    Row{"EXPANSION", 143, 957, 560, {}, {}},
    Row{"ELIXIRMAKE", 144, 957, 523, {}, {}},
    Row{"EVENTVIEW", 145, 960, 640, {}, {}},
    Row{"EXPANSIONHELP", 146, 358, 568, {}, {}},
    Row{"FRIENDTALPO", 150, 957, 523, {}, {}},
    Row{"FRIENDTALPOREQUEST", 151, 600, 300, {}, {}},
    Row{"GATHERING", 160, 490, 460, {}, {}},
    Row{"GATEWAY", 161, 392, 396, {}, {}},
    Row{"GATEWAYLIST", 162, 957, 523, {}, {}},
    Row{"GATEWAYRANK", 163, 957, 523, {}, {}},
    Row{"GATEWAYINFO", 164, 957, 523, {}, {}},
    Row{"HEROHIRELIST", 170, 488, 602, {}, {}},
    Row{"HEROITEM", 171, 957, 523, {}, {}},
    Row{"HEROESLIST", 172, 957, 523, {}, {}},
    Row{"HEROFIRE", 173, 392, 278, {}, {}},
    Row{"HERODISPATCH", 174, 957, 523, {}, {}},
    Row{"HEROHIRE", 175, 392, 278, {}, {}},
    Row{"HELP", 176, 582, 575, {}, {}},
    Row{"HEROAUDIENCE", 177, 957, 523, {}, {}},
    Row{"HEROREBIRTH", 178, 488, 602, {}, {}},
    Row{"HARDCOREGATEWAYFORM", 179, 630, 570, {}, {}},
    Row{"HARDCOREGATEWAYCOST", 180, 560, 470, {}, {}},
    Row{"INFORMATION", 180, 392, 278, {}, {}},
    Row{"MILITARYSELECT", 220, 742, 576, {}, {}},
    Row{"MILRECRUITING", 221, 804, 467, {}, {}},
    Row{"NEWS", 230, 957, 523, {}, {}},
    Row{"OTHERPCLIST", 240, 662, 576, {}, {}},
    Row{"OPTION", 241, 390, 512, {}, {}},
    Row{"PATROL", 250, 452, 420, {}, PopupPoint{600, 505}},
    Row{"PRODUCE", 251, 392, 496, {}, {}},
    Row{"PROCLAMATIONCHARGE", 252, 485, 380, {}, {}},
    Row{"QUEST_INFO", 260, 358, 568, 2, {}},
    Row{"QUESTLIST", 261, 662, 576, {}, PopupPoint{30, 505}},
    Row{"REGIONHOSTILEFORCES", 270, 662, 576, {}, {}},
    Row{"REGIONNAVIGATION", 271, 372, 276, {}, {}},
    Row{"REGIONREFRESH", 272, 602, 238, {}, {}},
    Row{"RELIGION", 273, 392, 496, {}, {}},
    Row{"RESEARCH", 274, 582, 575, {}, {}},
    Row{"RESEARCHUPGRADE", 275, 390, 490, {}, {}},
    Row{"RESULTLIST", 276, 392, 496, {}, {}},
    Row{"REGIONINFO", 277, 957, 523, {}, {}},
    Row{"SOLDIER", 280, 500, 576, {}, {}},
    Row{"SHOP", 281, 957, 523, {}, {}},
    Row{"SPECIALIZATION", 282, 524, 600, {}, {}},
    Row{"STAMINACHARGE", 283, 485, 380, {}, {}},
    Row{"STRENGTHEN", 284, 955, 550, {}, {}},
    Row{"SKILLPOPUP", 285, 410, 440, {}, {}},
    Row{"TOWNINFO", 290, 534, 576, {}, {}},
    Row{"TRAININGLIST", 291, 582, 575, {}, {}},
    Row{"TRAININGLISTUPGRADE", 292, 390, 490, {}, {}},
    Row{"TRADE", 293, 957, 523, {}, {}},
    Row{"TRADECONTRACT", 294, 392, 496, {}, {}},
    Row{"TUTORIAL", 295, 526, 196, {}, {}},
    Row{"TUTORIALLIST", 296, 372, 384, {}, PopupPoint{5, 90}},
    Row{"UPGRADE", 300, 390, 490, {}, {}},
    Row{"USEELIXIR", 301, 957, 523, {}, {}},
    Row{"VIP", 310, 534, 576, {}, {}},
    Row{"WEBVIEW", 320, 920, 600, {}, {}},
    Row{"WEBVIEWPAD", 321, 1000, 705, {}, {}},
};

PopupRecord toRecord(const Row& row) {
    // The values are matched by position, so their order must follow the fields of PopupRecord.
    // The trailing x and y are not given and start at 0.
    return {row.id, row.w, row.h, row.count, row.shrinkTo};
}

}  // namespace

std::optional<PopupRecord> make(std::string_view name) {
    // Compares the exact name, including case, and stops at the first match.
    const auto it = std::ranges::find(kRows, name, &Row::name);
    if (it == kRows.end()) return std::nullopt;
    return toRecord(*it);
}

// The std::less<> comparator lets callers search the map with a string_view without building a
// string.
std::map<std::string, PopupRecord, std::less<>> makeAll() {
    std::map<std::string, PopupRecord, std::less<>> all;
    // The map sorts by name, so the table order is lost. On a repeated name emplace would keep the
    // first row, the same one make finds.
    for (const Row& row : kRows) all.emplace(row.name, toRecord(row));
    return all;
}

}  // namespace libs::enum_::PopupType
