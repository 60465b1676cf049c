#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "libs/enum/MyButtonType.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/input/TouchEvent.hpp"
#include "platform/time/Timers.hpp"
#include "ui/control/ControlContext.hpp"

namespace ui::control {

using libs::enum_::MyButtonType;

// Where a button's caption sits: centred; left edge 20 px in, centred vertically; right edge 20 px in, top 5.
enum class CaptionAlign { Center, Left, Right };

// Two looks the caller made and swaps itself, with an icon centred on them; no touch handling of its own.
class IconButton : public platform::Group {
  public:
    platform::Ref<platform::DisplayObject> normal, pressed, icon;

  private:
    friend class MyButton;
    IconButton() = default;
};

// The client's image button: a skin of three images (normal, pressed, disabled) with an optional caption. It
// swallows every touch that reaches it, shows the pressed image while a finger rests more than 5 px inside
// it, and plays the click sound its caption calls for when a touch ends on it. It acts only through the tap
// listener its screen adds; disabling it stops the touch handling (look and sound), and a tap on it while it
// is disabled is consumed before that listener hears it.
class MyButton : public platform::Group {
  public:
    static constexpr double kCaptionSize = 27;
    static constexpr double kPressInset = 5;
    static constexpr double kCaptionInset = 20;
    static constexpr double kRightCaptionTop = 5;
    static constexpr int64_t kBlinkMs = 1000;

    // Throws std::invalid_argument for a kind outside the skin table (a programming error).
    static std::shared_ptr<MyButton> create(const ControlContext& context, MyButtonType kind,
                                            const std::string& caption = "",
                                            CaptionAlign align = CaptionAlign::Center);
    // The images a button of the kind is built with: at rest, pressed, disabled. Throws as `create` does.
    static std::vector<std::string> pictures(MyButtonType kind);
    // A plain group of the caller's normal and pressed looks (the pressed one hidden) with the icon centred.
    static std::shared_ptr<IconButton> newIcon(const std::shared_ptr<platform::DisplayObject>& normal,
                                               const std::shared_ptr<platform::DisplayObject>& pressed,
                                               const std::shared_ptr<platform::DisplayObject>& icon);

    MyButtonType kind() const { return kind_; }
    double buttonWidth() const { return size_.width; }
    double buttonHeight() const { return size_.height; }

    // A new caption in the same place.
    void update(std::string_view text);
    const std::string& getLabel() const;
    // The latched look: the pressed image shows exactly while latched.
    void setActivity(bool flag);
    bool isActivity() const { return isActivity_; }
    // A tab button shows no pressed look on touch.
    void setIsTabBtn(bool flag) { isTabBtn_ = flag; }
    bool isTabBtn() const { return isTabBtn_; }
    void setDisable(bool flag);
    bool getDisabled() const;
    // Swaps the normal and pressed looks every second; false ends it at the next swap, normal look shown.
    void setBlink(bool flag);
    bool isBlinking() const { return blink_; }

    const platform::Image& upImage() const { return *up_; }
    const platform::Image& downImage() const { return *down_; }
    const platform::Image& disableImage() const { return *disable_; }
    const cls::utils::Label& txt() const { return *txt_; }

  protected:
    explicit MyButton(const ControlContext& context) : context_(context) {}
    void build(MyButtonType kind, const std::string& caption, CaptionAlign align);
    const ControlContext& context() const { return context_; }

  private:
    bool onTouch(const platform::TouchEvent& event);
    bool isWellInside(platform::Point stagePoint) const;
    void playClick() const;
    void listenToTouches(bool on);
    void scheduleBlinkStep();
    void blinkStep();

    const ControlContext& context_;
    MyButtonType kind_ = MyButtonType::CLOSE;
    platform::Size size_;
    std::shared_ptr<platform::Image> up_, down_, disable_;
    std::shared_ptr<cls::utils::Label> txt_;
    bool isActivity_ = false;
    bool isTabBtn_ = false;
    bool blink_ = false;
    platform::TimerHandle blinkTimer_;
    platform::ListenerId touchListener_ = 0;
};

}  // namespace ui::control
