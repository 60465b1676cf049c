#pragma once

#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Research levels and topics; the research commands ("Research", "GetResourceRsch", "GetResearchable",
// "ResetSpecial") are sent through this instance.
class ResearchModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command research(int researchId) { return {"Research", {researchId}}; }
    static Command getResourceRsch(int researchId) { return {"GetResourceRsch", {researchId}}; }
    // The flag goes as a text: "true" or "false".
    static Command getResearchable(bool special) { return {"GetResearchable", {special ? "true" : "false"}}; }
    static Command resetSpecial() { return {"ResetSpecial", {}}; }

    // The t_SDResearch row of a race, research id and level: requirements, alternatives and efvalue1.
    std::optional<platform::Row> getResearchInfo(int raceId, int researchId, int level) const;
    // Every t_SDResearchInfo topic of the categories 1 to 4 open to the race (its own or raceid 255).
    platform::Rows getRSCH(int raceId) const;
};

}  // namespace libs::model
