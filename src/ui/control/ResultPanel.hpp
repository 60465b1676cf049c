#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cls/utils/MyLabel.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/control/BasePopup.hpp"
#include "ui/control/ControlContext.hpp"

namespace libs::utils {
class MyImage;
}

namespace ui::control {

// A result panel: a popup frame of a given size with a content box, a title and its own close. Positions
// given to its operations are from the panel's top-left corner.
class ResultPanel : public platform::Group {
  public:
    static constexpr int64_t kFadeMs = 200;
    static constexpr double kTitleX = 100;
    static constexpr double kTitleY = 14;
    static constexpr double kTitleSize = 28;
    static constexpr double kBoxX = 14;
    static constexpr double kBoxY = 297;
    static constexpr double kBoxWidth = 362;
    static constexpr double kBoxHeight = 179;
    static constexpr double kCutSceneInset = 36;

    // Plays the open sound and puts the panel on top of the stage at alpha 0.
    static std::shared_ptr<ResultPanel> create(const ControlContext& context,
                                               const libs::utils::MyImage& images, double width,
                                               double height);

    // The close sound, a 200 ms fade, then the panel goes. Runs once.
    void closeFunction();
    // Fades the panel in over 200 ms.
    void open();
    void addCutScene(int csid);

    BasePopup& frame() const { return *frame_; }
    platform::Shape& rect() const { return *rect_; }
    // A content box of another size in the box's place.
    platform::Shape& replaceRect(double x, double y, double width, double height);
    cls::utils::Label& lbTitle() const { return *lbTitle_; }
    // The panel's top-left corner on screen, and a point from it.
    platform::Point corner() const;
    platform::Point at(double x, double y) const;
    double panelWidth() const;
    const ControlContext& context() const { return context_; }
    const libs::utils::MyImage& images() const { return images_; }

  private:
    ResultPanel(const ControlContext& context, const libs::utils::MyImage& images)
        : context_(context), images_(images) {}

    const ControlContext& context_;
    const libs::utils::MyImage& images_;
    std::shared_ptr<BasePopup> frame_;
    std::shared_ptr<platform::Shape> rect_;
    std::shared_ptr<cls::utils::Label> lbTitle_;
    bool closing_ = false;
};

}  // namespace ui::control
