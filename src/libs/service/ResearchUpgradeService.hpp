#pragma once

#include <string>

#include "libs/model/ResearchModel.hpp"
#include "libs/service/GameService.hpp"
#include "libs/service/RequirementText.hpp"

namespace ui::var {
struct SelectedResearch;
}

namespace libs::service {

// The research list and the research level-up popup: the level-up, its cost quote, the researchable topics,
// and the requirement and effect texts of a level for the user's race.
class ResearchUpgradeService : public GameService {
  public:
    ResearchUpgradeService(const libs::model::ModelContext& context,
                           const ui::var::SelectedResearch& selected)
        : model_(context), context_(context), selected_(selected) {}

    // "Research": research id. The user record on success, else the code.
    void research(int researchId, ServiceCallback callback);
    // "GetResourceRsch": research id. The quote as it came (ECode below 0: the level is not allowed).
    void getResourceRsch(int researchId, ServiceCallback callback);
    // "GetResearchable": the flag as a text (the research list sends "false"). The reply as it came.
    void getResearchable(bool special, ServiceCallback callback);

    // The requirement texts of a level; opened from the specialization tree (selected target 1), also one
    // entry of the level's alternatives joined with " or ".
    LevelRequirements getResourceInfo(int researchId, int level) const;
    // The "RSCH" effect text of a level: |efvalue1|, times 100 when below 1.
    std::string getResearchEffect(int researchId, int level) const;

  private:
    std::optional<platform::Row> levelRow(int researchId, int level) const;
    std::string alternatives(const platform::Row& row) const;

    libs::model::ResearchModel model_;
    libs::model::ModelContext context_;
    const ui::var::SelectedResearch& selected_;
};

}  // namespace libs::service
