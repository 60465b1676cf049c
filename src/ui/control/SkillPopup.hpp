#pragma once

#include <functional>
#include <memory>

#include "cls/utils/MyLabel.hpp"
#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::control {

// Explains one hero skill over the current screen: its icon, name and two descriptions from the static data.
// Each call opens a popup of its own; nothing keeps a second from opening over a first.
class SkillPopup {
  public:
    static constexpr double kIconTop = 36, kBgSize = 110, kIconSize = 90, kGap = 16, kSideInset = 24;
    static constexpr double kDescSize = 18;
    static constexpr const char* kSkillBg = "res/image/ui/hero/skill_bg.png";

    explicit SkillPopup(Client& client);

    // `new`: the skill id and the function run after the close's fade-out (the battle replay resumes there).
    std::shared_ptr<BasePopup> open(int skillId, std::function<void()> onClosed = {});

    const cls::utils::Label* nameLabel() const { return name_.lock().get(); }
    const cls::utils::Label* descLabel() const { return desc_.lock().get(); }
    const cls::utils::Label* desc2Label() const { return desc2_.lock().get(); }
    const platform::DisplayObject* icon() const { return icon_.lock().get(); }

  private:
    void build(BasePopup& frame, int skillId);

    Client& client_;
    OverlayPopup overlay_;
    platform::Ref<cls::utils::Label> name_, desc_, desc2_;
    platform::Ref<platform::DisplayObject> icon_;
};

}  // namespace ui::control
