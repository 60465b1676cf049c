#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/time/Timers.hpp"
#include "ui/control/ControlContext.hpp"
#include "ui/control/MyButton.hpp"

namespace ui::control {

// What a dialog's content is: plain, or one of the two level-up notices that carry the level-up title.
enum class AlertContentType { Plain, UserLvUp, HeroLvUp };

// A dialog's content group; its size when the dialog is built decides the dialog's size.
class AlertContent : public platform::Group {
  public:
    static std::shared_ptr<AlertContent> create(AlertContentType type = AlertContentType::Plain) {
        auto content = std::shared_ptr<AlertContent>(new AlertContent());
        content->type = type;
        return content;
    }
    AlertContentType type = AlertContentType::Plain;

  private:
    AlertContent() = default;
};

// The modal dialog: a curtain, a framed content well holding the caller's content, and one or two buttons
// that report their 1-based index to the callback and close the dialog.
class AlertDialog : public platform::Group {
  public:
    using Callback = std::function<void(int index)>;

    static constexpr double kCurtainAlpha = 0.51;
    static constexpr double kFrameExtraWidth = 48;
    static constexpr double kFrameExtraHeight = 118;
    static constexpr double kRadius = 10;
    static constexpr double kInset = 2;
    static constexpr double kWellInset = 14;
    static constexpr double kWellShorter = 98;
    static constexpr double kButtonBottom = 14;
    static constexpr double kButtonGap = 10;
    static constexpr double kTitleRaise = 65;
    static constexpr double kTitleWidth = 392;
    static constexpr double kTitleHeight = 75;
    static constexpr int64_t kFadeMs = 200;
    static constexpr const char* kLevelUpTitle = "res/image/ui/common/levelup_title.png";

    // Builds the dialog at alpha 0 (the caller puts it on the stage and fades it in). Throws
    // std::invalid_argument for a missing content or more than two captions (programming errors).
    static std::shared_ptr<AlertDialog> create(const ControlContext& context,
                                               const std::shared_ptr<platform::Group>& content,
                                               const std::vector<std::string>& captions, Callback callback,
                                               bool useCurtain);

    Callback callback;

    // Button `index` (1-based), null when there is none.
    MyButton* btn(int index) const;
    std::size_t buttonCount() const { return buttons_.size(); }
    const platform::Shape& slot() const { return *slot_; }
    const platform::Shape& curtain() const { return *curtain_; }
    // The level-up title, present only for the two level-up content types.
    const platform::Image* lvup() const { return lvup_.get(); }
    // The outer frame in the dialog's coordinates.
    platform::Rect frame() const { return frame_; }
    bool isClosing() const { return closing_; }

    // Fades out in 200 ms, then removes its children last to first, plays the close sound and goes; the
    // callback is not called.
    void close();
    // Disables button `index` for `ms` milliseconds; false when there is no such button.
    bool btnActiveInTime(int index, int64_t ms);
    // A button without its tap listener and showing disabled, or back as it was; false without that button.
    bool disableButton(int index);
    bool enableButton(int index);

  private:
    struct ButtonSlot {
        std::shared_ptr<MyButton> button;
        platform::ListenerId tap = 0;
    };

    explicit AlertDialog(const ControlContext& context) : context_(context) {}
    void build(const std::shared_ptr<platform::Group>& content, const std::vector<std::string>& captions,
               bool useCurtain);
    void addFrame();
    void addButtons(const std::vector<std::string>& captions);
    void listen(std::size_t slot);
    void tapped(int index);
    void finishClose();

    const ControlContext& context_;
    platform::Rect frame_;
    std::shared_ptr<platform::Shape> curtain_, slot_;
    std::shared_ptr<platform::Image> lvup_;
    std::vector<ButtonSlot> buttons_;
    std::vector<platform::TimerHandle> reactivations_;
    bool closing_ = false;
};

}  // namespace ui::control
