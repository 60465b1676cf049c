/*
 * Fills an overlay frame from top to bottom with a title, the text and cost icons of the partial
 * choice, the text of the full choice and a row of two buttons. open passes a builder to overlay_,
 * which calls it with the frame, and every offset counts from that frame's position.
 */
#include "ui/popup/ReconSelect.hpp"

#include <array>

#include "Client.hpp"
#include "libs/enum/CollectedType.hpp"
#include "platform/log/Logger.hpp"
#include "ui/popup/ActionScreenLayout.hpp"

namespace ui::popup {

namespace {

namespace CT = libs::enum_::CollectedType;

// Lumber, iron, stone and gold: what a partial recon spends.
constexpr std::array kPartialCost{CT::Sawmill, CT::Furnace, CT::Quarry, CT::Farmhouse};

}  // namespace

ReconSelect::ReconSelect(Client& client)
    : client_(client), overlay_(client.controls, "RECONSELECT", {.singleInstance = false}) {}

std::shared_ptr<control::BasePopup> ReconSelect::open() {
    return overlay_.open([this](control::BasePopup& frame, const std::function<void()>&) {
        action_layout::addTitle(client_, frame, kTitle);
        action_layout::addDescription(client_, frame, kPartialTop, kBoxHeight)->update(kPartialText);
        const auto& p = frame.getPos();
        // Four tiles of 56 with three gaps of 20 make 284, so in a frame 600 wide the row starts
        // 158 from the left edge.
        const double tilesWidth = kTile * kPartialCost.size() + kTileGap * (kPartialCost.size() - 1);
        double x = p.x + (p.w - tilesWidth) / 2;
        for (const libs::enum_::CollectedIcon& icon : kPartialCost) {
            frame.insert(client_.imageEx.newImage(std::string(icon.id), x, p.y + kTilesTop, kTile, kTile));
            x += kTile + kTileGap;
        }
        action_layout::addDescription(client_, frame, kFullTop, kBoxHeight)->update(kFullText);
        auto partial = action_layout::addActionButton(client_, frame, kPartialCaption, kButtonBottom, [] {
            platform::Logger("ReconSelect").debug("partial recon chosen");
        });
        auto full = action_layout::addActionButton(client_, frame, kFullCaption, kButtonBottom, [] {
            platform::Logger("ReconSelect").debug("full recon chosen");
        });
        // Side by side, each centred in its half of the frame.
        partial->setX(p.x + p.w / 4 - partial->buttonWidth() / 2);
        // Set after creation because the button's width is needed: in a frame 600 wide, buttons of
        // 160 start at 70 and 370.
        full->setX(p.x + p.w * 3 / 4 - full->buttonWidth() / 2);
    });
}

}  // namespace ui::popup
