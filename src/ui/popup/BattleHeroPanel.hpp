#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/model/BattleRecord.hpp"
#include "platform/display/Group.hpp"
#include "ui/control/BattleSkillIcon.hpp"
#include "ui/control/ControlContext.hpp"

namespace libs::utils {
class MyImage;
}

namespace ui::popup {

// A hero's panel in a top corner of the battle screen: face, name, leadership counter, attack and defence,
// and the skill icon below it; the right one is the left one mirrored.
class BattleHeroPanel : public platform::Group {
  public:
    static constexpr double kWidth = 440, kHeight = 160;
    static constexpr double kFaceInset = 5, kFaceTop = 10, kTextInset = 150;
    static constexpr double kNameTop = 25, kLeadershipTop = 60, kStatusTop = 95, kTextSize = 20;
    static constexpr const char* kBackground = "res/image/ui/common/battle_character_bg.png";

    struct Content {
        std::string name;
        int faceId = 0;
        int64_t leadership = 0;
        std::string status;
        int skillId = 0;
        std::optional<int64_t> skillCharge;  // the charge the skill needs, when it is a hero battle skill
    };

    static std::shared_ptr<BattleHeroPanel> create(const control::ControlContext& context,
                                                   const libs::utils::MyImage& images,
                                                   libs::model::BattleSide side, const Content& content,
                                                   std::function<void(control::BattleSkillIcon&)> onSkillTap);

    // A face of the hardcore corps at 0.65 of its size at `position` (0 or 1) beside the panel's own, with
    // its post's caption; without a face id the caption goes on the panel's own face (the commander's).
    void addCorpsFace(const libs::utils::MyImage& images, std::optional<int> faceId,
                      const std::string& caption, int position);

    cls::utils::Label& lbName() const { return *lbName_; }
    cls::utils::Label& lbLeadership() const { return *lbLeadership_; }
    cls::utils::Label& lbStatus() const { return *lbStatus_; }
    control::BattleSkillIcon& skillData() const { return *skillData_; }
    bool rev() const { return rev_; }

  private:
    explicit BattleHeroPanel(const control::ControlContext& context) : context_(context) {}
    void caption(platform::Group& face, double faceWidth, double faceHeight, const std::string& text);

    const control::ControlContext& context_;
    bool rev_ = false;
    std::shared_ptr<platform::Group> heroFace_;
    std::shared_ptr<cls::utils::Label> lbName_, lbLeadership_, lbStatus_;
    std::shared_ptr<control::BattleSkillIcon> skillData_;
};

}  // namespace ui::popup
