#pragma once

#include <optional>

#include "libs/model/ResearchModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The specialization tree's reset and the static reads of research rows and topics.
class ResearchService : public GameService {
  public:
    explicit ResearchService(const libs::model::ModelContext& context) : model_(context) {}

    // "ResetSpecial": the reply as it came, whatever its ECode; the tree stores its User.
    void resetSpecial(ServiceCallback callback);

    // The t_SDResearch row of a race, research id and level, or nothing.
    std::optional<platform::Row> getResearch(int raceId, int researchId, int level) const {
        return model_.getResearchInfo(raceId, researchId, level);
    }
    // The same read, under the name the specialization tree and the quest checks use.
    std::optional<platform::Row> getRSCHLv(int raceId, int researchId, int level) const {
        return model_.getResearchInfo(raceId, researchId, level);
    }
    // The research topics of categories 1 to 4 open to the race.
    platform::Rows getRSCH(int raceId) const { return model_.getRSCH(raceId); }

  private:
    libs::model::ResearchModel model_;
};

}  // namespace libs::service
