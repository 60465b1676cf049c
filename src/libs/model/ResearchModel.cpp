/*
 * Reads research levels and topics.
 */
#include "libs/model/ResearchModel.hpp"

namespace libs::model {

namespace {
// Race id marking topics open to every race.
constexpr int kEveryRace = 255;
}

std::optional<platform::Row> ResearchModel::getResearchInfo(int raceId, int researchId, int level) const {
    return selectFirst(
        {.from = "t_SDResearch", .equal = {{"raceid", raceId}, {"id", researchId}, {"lv", level}}});
}

// For raceId 2 the conditions become catid in (1,2,3,4) and raceid in (255,2), both of which must
// hold.
platform::Rows ResearchModel::getRSCH(int raceId) const {
    return select(
        {.from = "t_SDResearchInfo", .inList = {{"catid", {1, 2, 3, 4}}, {"raceid", {kEveryRace, raceId}}}});
}

}  // namespace libs::model
