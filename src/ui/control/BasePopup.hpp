#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/enum/PopupType.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/time/Timers.hpp"
#include "ui/control/ControlContext.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupTab.hpp"

namespace ui::control {

using libs::enum_::PopupRecord;

// The frame of every popup screen: a dim layer half a screen beyond every edge that swallows all input, one
// or two ornamented panels laid out from the screen's size row (centred, 20 px below the middle), an optional
// close button and tabs standing on the panel's top edge. The frame sits at the screen origin, so positions
// inside it are screen positions; screens build their content into it.
class BasePopup : public platform::Group {
  public:
    static constexpr double kDimAlpha = 0.5;
    static constexpr double kBelowCentre = 20;
    static constexpr double kPanelInset = 2;
    static constexpr double kPanelRadius = 10;
    static constexpr double kPanelStroke = 2;
    static constexpr double kPairGap = 14;
    static constexpr double kCorner = 24;
    static constexpr double kStrip = 4;
    static constexpr double kCloseInset = 40;  // from the panel's right edge
    static constexpr double kCloseInsetIPad = 24;
    static constexpr double kCloseRaise = 32;
    static constexpr double kCloseScreenMargin = 64;
    static constexpr double kTabLeft = 15;
    static constexpr double kTabStep = 140;
    static constexpr double kTabRaise = 48;
    static constexpr int64_t kShrinkMs = 200;
    static constexpr double kShrinkScale = 0.1;
    static constexpr int64_t kRestoreMs = 50;
    static constexpr const char* kFrameCorner = "res/image/ui/popup/pop_up_frame.png";
    static constexpr const char* kFrameTop = "res/image/ui/popup/pop_up_frame_up.png";
    static constexpr const char* kFrameSide = "res/image/ui/popup/pop_up_frame_side.png";

    // Completes the size row (count, x, y) and builds the frame; without a close function it has no close
    // button.
    static std::shared_ptr<BasePopup> create(const ControlContext& context, PopupRecord popupType,
                                             std::function<void()> close = {});

    // The size row with the panel's top-left corner; every screen lays out its content from it.
    const PopupRecord& getPos() const { return popupType_; }
    PopupRecord& popupType() { return popupType_; }
    // The selected-building record as it was when the frame was built or last refreshed.
    const nlohmann::json& building() const { return building_; }
    // The cool-time slot of the selected building's action, CooltimeActType::kNone for none.
    int cooltimeActType() const { return cooltimeActType_; }
    MyButton* closeButton() const { return closeButton_.get(); }
    // The tabs in the order added, the leftmost first.
    const std::vector<std::shared_ptr<PopupTab>>& tabs() const { return tabs_; }
    const std::vector<std::shared_ptr<platform::Shape>>& rect() const { return rect_; }
    const platform::Shape& dim() const { return *dim_; }
    const ControlContext& context() const { return context_; }

    // The next tab in the row; the one without callback shows selected. An EXPANSIONWAR tab shows only while
    // the feature "DISPATCH" is open.
    std::shared_ptr<PopupTab> addTab(TabType tabType, std::function<void()> callback = {});
    // Raises the tabs above the content, the first one on top.
    void tabToFront();
    void checkTabActivity();
    void toFrontCloseButton();
    // Runs on every tap on the panel; nothing clears it.
    void setTapCallback(std::function<void()> onTap) { panelTap_ = std::move(onTap); }
    void refreshBuilding();
    // Slides panel and content by (dx, dy) over the time while the dim layer stays where it is on screen.
    void transitionTo(int64_t ms, double dx, double dy);
    // Shrinks the frame into the size row's point over 200 ms, then runs `done`; 50 ms later the frame is put
    // back as it was, for a scene kept by the scene manager. A row without that point runs `done` at once.
    void closeAni(std::function<void()> done = {});

  private:
    explicit BasePopup(const ControlContext& context) : context_(context) {}
    void build(std::function<void()> close);
    void addPanel(double left);
    void addOrnaments(double left, double top);
    void placeCloseButton();
    void dismissKeyboard() const;
    void restoreAfterShrink();

    const ControlContext& context_;
    PopupRecord popupType_;
    nlohmann::json building_ = nlohmann::json::object();
    int cooltimeActType_ = -1;
    std::shared_ptr<platform::Shape> dim_;
    std::vector<std::shared_ptr<platform::Shape>> rect_;
    std::shared_ptr<MyButton> closeButton_;
    std::vector<std::shared_ptr<PopupTab>> tabs_;
    std::function<void()> panelTap_;
    platform::TimerHandle restoreTimer_;
};

}  // namespace ui::control
