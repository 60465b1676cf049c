/*
 * Renders mail entries as display text. The entry's `Type` picks a "NEWS" text and the
 * comma-separated pieces of `Msg`, its factors, fill the values in. War reports and race wars
 * choose their text by the factors themselves, while the other types use their number as the text
 * id. The functions keep no state, so the same entry and texts can be rendered again for a row and
 * for its panel.
 */
#include "ui/popup/NewsText.hpp"

#include <algorithm>
#include <cctype>

#include "cls/utils/JsonRead.hpp"
#include "libs/utils/BaseFunction.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt;
using cls::utils::jsonText;
using libs::model::TextValues;
using nlohmann::json;

constexpr int kWarReport = 1, kRaceWar = 4, kRegionNews = 6, kBodyOnlyNews = 7;
constexpr int kFirstItemMail = 51, kThreeValueItemMail = 62, kLastItemMail = 69;
constexpr std::size_t kWarResultFirst = 4, kWarResultCount = 6, kWarResultItem = 10;

// Factor n, counted from 1, or "" when there is none.
std::string factor(const std::vector<std::string>& factors, std::size_t n) {
    // The test for n >= 1 must come first, as n - 1 on an unsigned 0 would wrap round. A short
    // `Msg` thus yields empty values instead of a read past the end.
    return n >= 1 && n <= factors.size() ? factors[n - 1] : "";
}

NewsText fromText(const libs::utils::MyText& text, const std::string& id, const TextValues& title,
                  const TextValues& body) {
    return {text.getDesc("NEWS", id, title), text.getDesc2("NEWS", id, body)};
}

// The "NEWS" text of a war report by the side of the player (factor 1) and the outcome for the attacker
// (factor 2); none for an unknown pair.
const char* warReportText(const std::string& side, const std::string& outcome) {
    if (side == "0") {
        if (outcome == "0") return "WARPCDRAW";
        if (outcome == "1") return "WARPCOFFLOSE";
        if (outcome == "2") return "WARPCOFFWIN";
    } else if (side == "1") {
        // For the defending side a draw counts as a win, so outcomes 0 and 1 share one text.
        if (outcome == "0" || outcome == "1") return "WARPCDEFWIN";
        if (outcome == "2") return "WARPCDEFLOSE";
    } else if (side == "2") {
        if (outcome == "0") return "WARNPCDRAW";
        if (outcome == "1") return "WARNPCLOSE";
        if (outcome == "2") return "WARNPCWIN";
    }
    return nullptr;
}

NewsText warReport(const libs::utils::MyText& text, const std::vector<std::string>& factors) {
    const std::string side = factor(factors, 1);
    // An unknown side gives an empty title and body. A known side with an unknown outcome goes on:
    // its title stays empty, but the body still gets the result block.
    if (side != "0" && side != "1" && side != "2") return {};
    NewsText news;
    if (const char* id = warReportText(side, factor(factors, 2))) {
        const TextValues values{factor(factors, 4)};
        news = fromText(text, id, values, values);
    }
    TextValues result;
    // Takes factors 5 to 10 in order (4 + 1 + i for i from 0 to 5). Factor 11 follows as the
    // seventh value, turned from an item id into the item's name.
    for (std::size_t i = 0; i < kWarResultCount; ++i)
        result.push_back(factor(factors, kWarResultFirst + 1 + i));
    result.push_back(text.getName("ITEM", factor(factors, kWarResultItem + 1)));
    news.body += "\n\n" + text.getDesc2("NEWS", "WARRESULT", result);
    return news;
}

NewsText raceWar(const libs::utils::MyText& text, const std::vector<std::string>& factors) {
    const TextValues values{factor(factors, 5)};
    // The loss is tested first, so factor 2 being "0" wins over whatever factor 1 says. If neither
    // test matches, title and body stay empty.
    if (factor(factors, 2) == "0") return fromText(text, "BASEWARLOSE", values, values);
    if (factor(factors, 1) == "1") return fromText(text, "BASEWARWIN", values, values);
    return {};
}

}  // namespace

NewsText systemNewsText(const libs::utils::MyText& text, const json& entry) {
    const std::vector<std::string> factors = libs::utils::split(jsonText(entry, "Msg"), ",");
    const int64_t type = jsonInt(entry, "Type");
    const std::string id = std::to_string(type);
    switch (type) {
        case kWarReport:
            return warReport(text, factors);
        case kRaceWar:
            return raceWar(text, factors);
        case 2:
        case 3: {
            const TextValues values{factor(factors, 1), factor(factors, 2)};
            return fromText(text, id, values, values);
        }
        case kRegionNews: {
            const TextValues values{text.getName("WORLD", jsonInt(entry, "RegionId"))};
            return fromText(text, id, values, values);
        }
        case kBodyOnlyNews:
            // Only the body takes values for this type; the title is asked for with none.
            return fromText(text, id, {}, {factor(factors, 1), factor(factors, 2)});
        default:
            return fromText(text, id, {}, {});
    }
}

std::vector<std::string> itemMailFactors(const std::string& msg) {
    std::vector<std::string> factors;
    // Dropping empty pieces moves the later ones up: "7,,3" gives two factors, and factor 2 is
    // "3".
    for (std::string& piece : libs::utils::split(msg, ","))
        if (!piece.empty()) factors.push_back(std::move(piece));
    return factors;
}

NewsText itemMailText(const libs::utils::MyText& text, const json& entry) {
    const std::vector<std::string> factors = itemMailFactors(jsonText(entry, "Msg"));
    const int64_t type = jsonInt(entry, "Type");
    TextValues values;
    // Both ends belong to the range. Types 51 to 69 get the item name and factor 2, type 62 also
    // gets factor 3, and a type outside the range is rendered without values.
    if (type >= kFirstItemMail && type <= kLastItemMail) {
        values = {text.getName("ITEM", factor(factors, 1)), factor(factors, 2)};
        if (type == kThreeValueItemMail) values.push_back(factor(factors, 3));
    }
    return fromText(text, std::to_string(type), values, values);
}

std::string newsDate(const json& dt, const std::string& forenoon, const std::string& afternoon) {
    std::string digits;
    if (dt.is_number_integer())
        digits = std::to_string(dt.get<int64_t>());
    else if (dt.is_string())
        digits = dt.get<std::string>();
    // With exactly 14 digits the fixed `substr` positions below exist and `stoi` gets two digits.
    // A negative number fails here through its minus sign.
    if (digits.size() != 14 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return "";
    const int hour = std::stoi(digits.substr(8, 2));
    // Builds the hour as two digits from hour % 12: 13 gives "01", 23 gives "11", and both 0 and
    // 12 give "00", told apart by the period text alone.
    const std::string shownHour =
        std::string(1, static_cast<char>('0' + hour % 12 / 10)) + static_cast<char>('0' + hour % 12 % 10);
    return digits.substr(2, 2) + ". " + digits.substr(4, 2) + ". " + digits.substr(6, 2) + ". " +
           (hour < 12 ? forenoon : afternoon) + " " + shownHour + ":" + digits.substr(10, 2) + ":" +
           digits.substr(12, 2);
}

}  // namespace ui::popup
