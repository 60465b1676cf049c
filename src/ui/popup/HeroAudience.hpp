#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/model/HeroModel.hpp"
#include "libs/service/ChallengeService.hpp"
#include "libs/service/HeroHireListService.hpp"
#include "ui/control/HeroFace.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/control/SkillPopup.hpp"

class Client;

namespace ui::popup {

// The palace's audience of named heroes: the fixed heroes of the player's race that the player does not own
// yet (one away on dispatch counts as owned), by challenge number, each with its class, stats, story, skill
// and the conditions of recruiting it; recruits the selected one for its honour points and gems once the
// gateway high score has reached its challenge number. The whole content is built anew on every entry.
class HeroAudience : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.HeroAudience";

    struct LapStage {
        int64_t lap = 1, stage = 0;
    };
    // The gateway lap and stage of a challenge number with `stages` stages a lap.
    static LapStage lapStage(int64_t challenge, int64_t stages);
    // The named heroes of the race not owned by any hero at home or away, by `Challenge`, as candidate
    // records {Id, FaceId, ClassId, Name, Offence, Defence, Skill, Challenge, PriceCoin, PricePoint}.
    static nlohmann::json candidates(const platform::Rows& namedRows, const nlohmann::json& heroes,
                                     const nlohmann::json& dispatched);
    // Whether the hire button takes taps for the candidate.
    static bool hireAllowed(const nlohmann::json& candidate, const nlohmann::json& user);

    explicit HeroAudience(Client& client);

    // Removes the content and builds it again from the stored records.
    void build();

    const nlohmann::json& list() const { return candidates_; }
    control::HeroFace* carousel() const { return face_.get(); }
    control::MyButton* hireButton() const { return hire_.get(); }
    control::MyButton* chargeButton() const { return charge_.get(); }
    const cls::utils::Label* conditions() const { return conditions_.get(); }
    const cls::utils::Label* nameLabel() const { return name_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void buildPanels(control::BasePopup& frame);
    void showCandidate();
    void tapHire();

    Client& client_;
    libs::model::HeroModel heroModel_;
    libs::service::ChallengeService challenge_;
    libs::service::HeroHireListService service_;
    control::SkillPopup skillPopup_;
    nlohmann::json candidates_ = nlohmann::json::array();
    std::shared_ptr<platform::Group> group_;
    std::shared_ptr<control::HeroFace> face_;
    std::shared_ptr<cls::utils::Label> name_, stats_, story_, conditions_, skillName_, skillDesc_;
    std::shared_ptr<platform::Group> classLine_;
    std::shared_ptr<platform::DisplayObject> skillIcon_;
    std::shared_ptr<control::MyButton> hire_, charge_;
    platform::ListenerId hireTap_ = 0;
    platform::Point skillAt_;
};

}  // namespace ui::popup
