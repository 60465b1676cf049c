/*
 * Places the shared parts of an action popup: a title on a plate, a description and a bottom
 * button. Each function reads the frame's position and size at the call and computes absolute
 * coordinates once, so a frame moved or resized later does not update them through this code.
 */
#include "ui/popup/ActionScreenLayout.hpp"

#include "Client.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::popup::action_layout {

namespace {

constexpr const char* kTitlePlate = "res/image/ui/popup/pop_title_2.png";
constexpr platform::Size kTitlePlateSize{354, 46};
constexpr double kTitleTop = 10;

}  // namespace

std::shared_ptr<cls::utils::Label> addTitle(Client& client, control::BasePopup& frame,
                                            const std::string& caption) {
    const auto& p = frame.getPos();
    // The plate goes in before the caption so that the caption is drawn over it.
    frame.insert(client.imageEx.newImage(kTitlePlate, p.x + (p.w - kTitlePlateSize.width) / 2, p.y,
                                         kTitlePlateSize.width, kTitlePlateSize.height));
    return frame.add(client.labels.create({.text = caption,
                                           .x = p.x + p.w / 2.0,
                                           .y = p.y + kTitleTop,
                                           .size = cls::utils::H2,
                                           .align = cls::utils::Align::Center}));
}

std::shared_ptr<cls::utils::Label> addDescription(Client& client, control::BasePopup& frame, double top,
                                                  double height) {
    const auto& p = frame.getPos();
    // The label starts empty; the caller writes the text through the returned pointer. Its width
    // leaves kInset free on both sides.
    return frame.add(client.labels.create({.text = "",
                                           .x = p.x + kInset,
                                           .y = p.y + top,
                                           .size = cls::utils::H3,
                                           .color = libs::enum_::MyColorCode::get("Desc"),
                                           .width = p.w - 2 * kInset,
                                           .height = height}));
}

std::shared_ptr<control::MyButton> addActionButton(Client& client, control::BasePopup& frame,
                                                   const std::string& caption, double bottom,
                                                   std::function<void()> onTap) {
    const auto& p = frame.getPos();
    auto button =
        frame.add(control::MyButton::create(client.controls, control::MyButtonType::GREEN_NORMAL, caption));
    // bottom is the gap below the button: with the frame at y 100, height 400, bottom 20 and a
    // button 50 high, y becomes 430.
    button->setPosition(p.x + (p.w - button->buttonWidth()) / 2, p.y + p.h - bottom - button->buttonHeight());
    button->addTapListener([onTap = std::move(onTap)](const platform::TapEvent&) {
        // onTap must hold a callable, because calling an empty std::function throws.
        onTap();
        return true;
    });
    return button;
}

}  // namespace ui::popup::action_layout
