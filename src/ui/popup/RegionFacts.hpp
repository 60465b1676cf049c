#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "libs/utils/MyImage.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/control/ControlContext.hpp"

class Client;

namespace ui::popup {

// The facts of a region that its information screens share: the stored dispatch, the level line, the hourly
// yields and the regional feature entries.

// The first dispatch entry stored for the region in `Dispatches` of the user record, when it holds a hero.
std::optional<nlohmann::json> regionDispatch(const nlohmann::json& user, int region);

// "-" + the recommended-level text + "    : " + `lvmin` + " ~ " + `lvmax` of the race row (0 ~ 0 without
// one).
std::string recommendedLevels(const libs::utils::MyText& text, const std::optional<nlohmann::json>& race);

// The lumber, stone and iron yields of the world row, each raised by `bonus` and rounded down, in one line.
std::string raisedYields(const libs::utils::MyText& text, const std::optional<nlohmann::json>& world,
                         double bonus);

// The region the screens show: the one chosen on the world map, else the player's start region (0 without
// one).
int shownRegion(Client& client);

// A rounded panel of the screens, filled with `fill`.
std::shared_ptr<platform::Shape> factPanel(double x, double y, double w, double h,
                                           const platform::Color& fill);

// One regional feature: its 120 px icon with its name beside it and its description under the name.
std::shared_ptr<platform::Group> featureEntry(const control::ControlContext& context,
                                              const libs::utils::MyImage& images,
                                              const std::string& featureId);

}  // namespace ui::popup
