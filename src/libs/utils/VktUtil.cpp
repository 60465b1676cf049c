/*
 * Maps race ids 0, 1 and 2 to their "UI" text keys; another id returns nullopt without a lookup,
 * so callers must test the result.
 */
#include "libs/utils/VktUtil.hpp"

#include "libs/utils/MyText.hpp"

namespace libs::utils::VktUtil {

std::optional<std::string> convertedRaceName(const MyText& text, int raceId) {
    switch (raceId) {
        case 0:
            return text.getName("UI", "TEXT_RACE_EUROPE");
        case 1:
            return text.getName("UI", "TEXT_RACE_ARAB");
        case 2:
            return text.getName("UI", "TEXT_RACE_CHINA");
        default:
            return std::nullopt;
    }
}

}  // namespace libs::utils::VktUtil
