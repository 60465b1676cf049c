/*
 * These free functions build the shared pieces of the region information screens: text lines, a
 * dispatch lookup, a feature entry and a panel. They keep no state and work from their arguments,
 * apart from shownRegion, which reads the client's current selection and start region. An absent
 * optional row is shown as zeros, so callers can pass a lookup result on unchecked.
 */
#include "ui/popup/RegionFacts.hpp"

#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/MyLabel.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using cls::utils::jsonNumber;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

namespace {

constexpr double kIconSize = 120, kTextGap = 10, kNameSize = 27, kDescSize = 25, kDescY = 36;
constexpr double kDescW = 160, kDescH = 100;

}  // namespace

// `Dispatches` is read as an array of lists indexed by region id. A negative id, an id past the
// end, an empty list or a first entry without a filled `HeroNew` object gives nullopt, so a caller
// that gets a value may read `HeroNew` without checking it again.
std::optional<json> regionDispatch(const json& user, int region) {
    const json& all = cls::utils::jsonArray(user, "Dispatches");
    if (region < 0 || static_cast<std::size_t>(region) >= all.size()) return std::nullopt;
    const json& list = all[static_cast<std::size_t>(region)];
    if (!list.is_array() || list.empty() || !list[0].is_object()) return std::nullopt;
    if (cls::utils::jsonObject(list[0], "HeroNew").empty()) return std::nullopt;
    return list[0];
}

std::string recommendedLevels(const libs::utils::MyText& text, const std::optional<json>& race) {
    return "-" + text.getName("UI", "TEXT_HERO_RECOMMEND_LEVEL") + "    : " +
           std::to_string(race ? jsonInt(*race, "lvmin") : 0) + " ~ " +
           std::to_string(race ? jsonInt(*race, "lvmax") : 0);
}

std::string raisedYields(const libs::utils::MyText& text, const std::optional<json>& world, double bonus) {
    // The bonus is a fraction added to 1, and rounding down happens once per resource after the
    // raise: a yield of 105 with a bonus of 0.1 gives 115.5 and is shown as 115. With no world row
    // the empty object takes its place.
    const auto shown = [&](const char* key) {
        return std::to_string(
            static_cast<int64_t>(std::floor(jsonNumber(world.value_or(json::object()), key) * (1 + bonus))));
    };
    return text.getName("UI", "FEUDATORY_LUMBER_INCREASE") + shown("lumber") +
           text.getName("UI", "FEUDATORY_STONE_INCREASE") + shown("stone") +
           text.getName("UI", "FEUDATORY_IRON_INCREASE") + shown("iron");
}

std::shared_ptr<platform::Group> featureEntry(const control::ControlContext& context,
                                              const libs::utils::MyImage& images,
                                              const std::string& featureId) {
    auto entry = platform::Group::create();
    // The id arrives as text and is wrapped in a json value because asInt converts from json,
    // while the name and description lookups take the text as it is.
    auto icon = images.getRegionFeature(cls::utils::asInt(json(featureId)));
    icon->setSize(kIconSize, kIconSize);
    entry->insert(icon);
    // Both texts start at x = 120 + 10 = 130, clear of the icon.
    const double textX = kIconSize + kTextGap;
    entry->insert(context.labels.create({.text = context.text.getName("RFEATURE", featureId),
                                         .x = textX,
                                         .size = kNameSize,
                                         .color = get("HeroName")}));
    entry->insert(context.labels.create({.text = context.text.getDesc("RFEATURE", featureId),
                                         .x = textX,
                                         .y = kDescY,
                                         .size = kDescSize,
                                         .color = get("HeroDesc1"),
                                         .width = kDescW,
                                         .height = kDescH}));
    return entry;
}

int shownRegion(Client& client) {
    // Region 0 is the last resort, when neither a choice nor a start region exists.
    return client.var.selectedWorld().selMapId.value_or(client.masterData.getStartRegion().value_or(0));
}

std::shared_ptr<platform::Shape> factPanel(double x, double y, double w, double h,
                                           const platform::Color& fill) {
    constexpr double kPanelRadius = 10;
    auto shape = platform::Shape::roundedRect(x, y, w, h, kPanelRadius);
    shape->setFillColor(fill);
    return shape;
}

}  // namespace ui::popup
