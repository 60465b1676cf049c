/*
 * Adds a title bar and its centred text above the top edge of a popup frame, both placed from the
 * same centre line.
 */
#include "ui/popup/TabWindowTitle.hpp"

#include "Client.hpp"

namespace ui::popup::tab_window {

namespace {

constexpr const char* kTitleBar = "res/image/ui/popup/pop_title.png";
// The negative top puts the bar outside the frame, from 44 to 4 above its upper edge.
constexpr double kTitleCentre = 800, kTitleHeight = 40, kTitleTop = -44, kTitleSize = 22;

}  // namespace

void addTitle(Client& client, control::BasePopup& frame, const std::string& titleKey, double width) {
    const auto& p = frame.getPos();
    // The width spreads evenly around this line: 400 runs from 600 to 1000 within the frame.
    const double centre = p.x + kTitleCentre;
    frame.insert(
        client.imageEx.newImage(kTitleBar, centre - width / 2, p.y + kTitleTop, width, kTitleHeight));
    frame.insert(client.labels.create({.text = client.text.getName("UI", titleKey),
                                       .x = centre,
                                       .y = p.y + kTitleTop + (kTitleHeight - kTitleSize) / 2,
                                       .size = kTitleSize,
                                       .align = cls::utils::Align::Center}));
}

}  // namespace ui::popup::tab_window
