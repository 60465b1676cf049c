#pragma once

#include "libs/service/ResearchUpgradeService.hpp"
#include "ui/popup/LevelUpgrade.hpp"

namespace ui::popup {

// Raises the selected research (opened from the research list) or specialization node (opened from the
// specialization tree, which may forbid the node) by one level with "GetResourceRsch" and "Research".
class ResearchUpgrade : public LevelUpgrade {
  public:
    explicit ResearchUpgrade(Client& client);

  protected:
    Selection selection() const override;
    void quote(int id, libs::service::ServiceCallback callback) override;
    void raise(int id, libs::service::ServiceCallback callback) override;
    std::string actionText() const override;
    bool forbidden() const override;
    std::optional<std::vector<std::string>> requirements(int id, int level) const override;
    std::string effectText(int id, int level) const override;
    std::string effectBeforeQuote() const override;
    std::string conditionBeforeQuote() const override;
    void playRaised() const override;
    std::function<void()>& tutorialClose() override;

  private:
    bool fromTree() const;

    libs::service::ResearchUpgradeService service_;
};

}  // namespace ui::popup
