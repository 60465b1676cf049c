#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/HeroHireListService.hpp"
#include "libs/service/VipService.hpp"
#include "ui/control/HeroFace.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/control/SkillPopup.hpp"
#include "ui/popup/HeroHire.hpp"
#include "ui/popup/HeroLines.hpp"

class Client;

namespace ui::popup {

// The barracks' hiring screen: the heroes visiting the town, one at a time in the portrait carousel with
// their class, level, stats and skill; hires the selected one for 100 gold per hero owned after a
// confirmation, and lets a player of a high enough VIP grade pay gems for a fresh set of visitors. The list
// and the selected place stay with the scene from one visit to the next.
class HeroHireList : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.HeroHireList";
    static constexpr int64_t kGoldPerHero = 100;
    static constexpr const char* kVipFeature = "HeroHire";

    explicit HeroHireList(Client& client);

    // Whether the shown visitor may be hired: one is shown, the hero count is below the limit and the gold
    // covers 100 per hero owned.
    static bool hireAllowed(bool visitorShown, int64_t heroCnt, int64_t heroesMax, double gold);

    // Sends "GetVisitHeroes" with the force text and redraws from the list held meanwhile.
    void refreshList();

    const cls::utils::Label* nameLabel() const { return name_.get(); }
    const cls::utils::Label* countLabel() const { return count_.get(); }
    const cls::utils::Label* costLabel() const { return cost_.get(); }
    const cls::utils::Label* statLabel(int index) const {
        return stats_[static_cast<std::size_t>(index)].get();
    }
    control::MyButton* hireButton() const { return hire_.get(); }
    control::MyButton* resetButton() const { return reset_.get(); }
    control::HeroFace* carousel() const { return face_.get(); }
    int place() const { return place_; }
    bool forceRefresh() const { return force_; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void onVisitors(const libs::service::ServiceValue& value);
    void redraw();
    void showEmpty();
    void showHero(const nlohmann::json& hero);
    void drawCountAndCost(bool& blocked);
    void tapHire();
    void tapReset();

    Client& client_;
    libs::service::HeroHireListService service_;
    libs::service::VipService vip_;
    control::SkillPopup skillPopup_;
    HeroHire hireDialog_;
    nlohmann::json visitors_ = nlohmann::json::array();
    std::shared_ptr<control::HeroFace> face_;
    int place_ = 1;
    bool force_ = false;
    std::shared_ptr<cls::utils::Label> name_, skillName_, skillDesc_, count_, cost_;
    std::array<std::shared_ptr<cls::utils::Label>, 3> stats_;  // leadership, attack, defence
    std::unique_ptr<PartsLine> classLine_;
    std::shared_ptr<platform::DisplayObject> skillIcon_;
    std::shared_ptr<control::MyButton> hire_, reset_;
    platform::ListenerId hireTap_ = 0;
    double skillX_ = 0, skillY_ = 0;
};

}  // namespace ui::popup
