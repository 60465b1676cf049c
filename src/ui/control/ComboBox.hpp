#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/input/TouchEvent.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/ControlContext.hpp"
#include "ui/control/MyButton.hpp"

namespace ui::control {

// A drop-down list: a face showing the chosen entry, an arrow button that opens and closes a scrolling list
// of text rows or of display objects over a backdrop. With b = the given width + 48 and r = the row height,
// the face is b × r and the list shows n rows.
class ComboBox : public platform::Group {
  public:
    static constexpr double kExtraWidth = 48;
    static constexpr double kFaceRadius = 10;
    static constexpr double kBackdropAlpha = 0.9;
    static constexpr double kCatcherAlpha = 0.01;
    static constexpr double kCaptionSize = 30;
    static constexpr double kRowTextSize = 33;
    static constexpr double kSeparatorWidth = 2;
    static constexpr const char* kMaskImage = "res/image/ui/popup/mask_200_208.png";
    static constexpr double kMaskWidth = 200;
    static constexpr double kMaskHeight = 208;

    // Called with the backdrop on every opening and closing, before the list's visibility changes.
    using Toggle = std::function<void(platform::Shape& backdrop)>;
    using SelectText = std::function<void(const platform::TapEvent&)>;
    using SelectObject = std::function<void(const platform::TapEvent&, platform::DisplayObject& entry)>;

    static std::shared_ptr<ComboBox> create(const ControlContext& context, double x, double y, double width,
                                            double rowHeight, int visibleRows, Toggle toggle = {});

    // A text row; choosing it shows its text on the face.
    void addCombo(const std::string& text, const nlohmann::json& id, SelectText select);
    // An object row; the first shows on the face, and choosing one moves it there.
    void addComboObj(const std::shared_ptr<platform::DisplayObject>& object, const nlohmann::json& id,
                     SelectObject select);
    std::size_t getSize() const { return value_.size(); }
    // The face shows the text of the text row with that id; an unknown id changes nothing.
    void setFocus(const nlohmann::json& id);

    bool isOpen() const { return backdrop_->isVisible(); }
    // Opens a closed list and closes an open one, as a tap on the arrow does.
    void toggle();

    double boxWidth() const { return b_; }
    const platform::Shape& face() const { return *face_; }
    const platform::Shape& backdrop() const { return *backdrop_; }
    const platform::Shape& catcher() const { return *catcher_; }
    const cls::utils::Label& faceCaption() const { return *caption_; }
    MyButton& arrow() const { return *arrow_; }
    platform::ScrollView& list() const { return *list_; }

  private:
    struct Entry {
        std::string txt;
        std::shared_ptr<platform::DisplayObject> obj;
        nlohmann::json id;
    };

    ComboBox(const ControlContext& context, double width, double rowHeight, int visibleRows);
    void build(Toggle toggle);
    std::shared_ptr<platform::ScrollView> makeList(double y, double height) const;
    double rowPitch() const { return 1.5 * r_ + 5; }
    // The tap's distance below the box's top on the screen.
    double depthOf(const platform::TapEvent& event) const;
    void chooseObject(std::size_t index, const platform::TapEvent& event, const SelectObject& select);
    void showOnFace(platform::DisplayObject& object);

    const ControlContext& context_;
    double b_, r_;
    int n_;
    std::vector<Entry> value_;
    Toggle toggle_;
    bool objectMode_ = false;
    std::size_t onFace_ = 0;  // the object entry shown on the face, in object mode
    std::shared_ptr<platform::Shape> face_, backdrop_, catcher_;
    std::shared_ptr<MyButton> arrow_;
    std::shared_ptr<platform::ScrollView> list_;
    std::shared_ptr<cls::utils::Label> caption_;
};

}  // namespace ui::control
