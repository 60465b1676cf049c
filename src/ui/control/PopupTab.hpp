#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "libs/enum/TabType.hpp"
#include "ui/control/MyButton.hpp"

namespace ui::control {

using libs::enum_::TabType;

// A tab of the popup frame: a TAB button without a press look, captioned with the "UI" text of its id in
// upper case, optionally showing a count badge over its top-right corner. Its tap runs its callback, when it
// has one, and is swallowed.
class PopupTab : public MyButton {
  public:
    static constexpr double kCaptionSize = 25;
    static constexpr double kCaptionTop = 14;
    static constexpr double kBadgeX = 102.5;
    static constexpr double kBadgeY = -9;
    static constexpr double kBadgeWidth = 50;
    static constexpr double kBadgeHeight = 36;
    static constexpr double kBadgeTextSize = 25;
    static constexpr const char* kBadgeImage = "res/image/ui/ingame/ingame_mail_bg.png";

    // A tab without callback is the screen's own: it shows selected and its tap does nothing.
    static std::shared_ptr<PopupTab> create(const ControlContext& context, TabType tabType,
                                            std::function<void()> callback = {});

    TabType tabType() const { return tabType_; }
    bool hasCallback() const { return static_cast<bool>(callback_); }
    const cls::utils::Label& caption() const { return *caption_; }

    // The count is a number or a text.
    void addNotice(const nlohmann::json& count);
    bool getHaveNotice() const { return haveNotice_; }
    // Only on a tab that shows a badge.
    void updateNotice(const nlohmann::json& count);
    void removeNotice();
    const cls::utils::Label* noticeTxt() const { return noticeTxt_.get(); }

  private:
    explicit PopupTab(const ControlContext& context) : MyButton(context) {}

    TabType tabType_ = TabType::TROOP;
    std::function<void()> callback_;
    std::shared_ptr<cls::utils::Label> caption_;
    bool haveNotice_ = false;
    platform::Ref<platform::Image> noticeImg_;
    platform::Ref<cls::utils::Label> noticeTxt_;
};

}  // namespace ui::control
