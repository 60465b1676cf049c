#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "libs/enum/ButtonData.hpp"

namespace ui::control {

// The context menu's button sets and the feature gates of their buttons.
namespace MenuSets {

using Key = libs::enum_::ButtonData::Key;

inline constexpr int kMain = -1;    // the town with nothing selected
inline constexpr int kRegion = -2;  // empty
inline constexpr int kWorld = -3;

// The buttons of a set in list order (the first one stands at the right end); a type without a set of its
// own gives the main set.
const std::vector<Key>& keysOf(int setType);

// The feature key of the button's level gate (the scalar "GR_" + key), or none for an ungated button. The
// specialty buttons are gated by their region feature instead.
std::optional<std::string_view> gateKey(Key key);
// The region feature a specialty button needs, or none.
std::optional<int> specialtyFeature(Key key);
// The feature's name, whose scalar "GR_" + name is the level it opens at; features 100 to 112.
std::optional<std::string_view> featureName(int featureId);

}  // namespace MenuSets

}  // namespace ui::control
