#pragma once

#include <optional>
#include <string>

namespace libs::utils {

class MyText;

namespace VktUtil {

// The "UI" name of race 0, 1 or 2; nothing for any other id.
std::optional<std::string> convertedRaceName(const MyText& text, int raceId);

}  // namespace VktUtil

}  // namespace libs::utils
