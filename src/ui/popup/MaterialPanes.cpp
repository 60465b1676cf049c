/*
 * Draws the fixed parts of a two-pane material screen from one set of measurements: a framed list
 * area on the left, a heading and a stack of boxes on the right, and a button centred under them.
 * Layout positions are offsets, to which the popup frame's own corner is added.
 */
#include "ui/popup/MaterialPanes.hpp"

#include "Client.hpp"
#include "ui/control/SlotFrame.hpp"
#include "ui/popup/ActionScreenLayout.hpp"

namespace ui::popup::material_panes {

namespace {

constexpr double kListMargin = 4, kHeadingTop = 64, kHeadingSize = 24, kFrameGap = 10, kButtonBottom = 24;

}  // namespace

void addFrames(Client& client, control::BasePopup& frame, const Layout& layout) {
    const auto& p = frame.getPos();
    // The background is wider and higher than the list by twice the margin and starts one margin
    // earlier, leaving a 4-unit border on each side.
    auto bg = frame.add(control::SlotBg::create(client.controls, layout.list.width + 2 * kListMargin,
                                                layout.list.height + 2 * kListMargin));
    bg->setPosition(p.x + layout.list.x - kListMargin, p.y + layout.list.y - kListMargin);
    frame.add(client.controls.labels.create({.text = client.text.getName("UI", "COMPOSITION_NEED_ITEM"),
                                             .x = p.x + layout.paneLeft + layout.paneWidth / 2,
                                             .y = p.y + kHeadingTop,
                                             .size = kHeadingSize,
                                             .align = cls::utils::Align::Center}));
    for (int i = 0; i < layout.frames; ++i) {
        // The step includes the gap: a frameStep of 110 gives boxes 100 high with 10 between them.
        auto box = frame.add(
            control::SlotBg::create(client.controls, layout.paneWidth, layout.frameStep - kFrameGap));
        box->setPosition(p.x + layout.paneLeft, p.y + layout.frameTop + i * layout.frameStep);
    }
}

std::shared_ptr<control::MyButton> addExecuteButton(Client& client, control::BasePopup& frame,
                                                    const Layout& layout, std::function<void()> onTap) {
    // A disabled button still receives taps: the tap looks at the button it was made for.
    auto self = std::make_shared<std::weak_ptr<control::MyButton>>();
    // The handler is made before the button exists, so it holds a shared slot that is filled
    // afterwards. The slot's pointer is weak; a strong one would let the button keep itself alive
    // through its own handler.
    auto button = action_layout::addActionButton(client, frame, client.text.getName("UI", "BUTTON_EXECUTION"),
                                                 kButtonBottom, [self, onTap = std::move(onTap)] {
                                                     const auto shown = self->lock();
                                                     if (shown && !shown->getDisabled()) onTap();
                                                 });
    *self = button;
    // Only x changes; the height set by addActionButton is kept.
    button->setPosition(frame.getPos().x + layout.paneLeft + (layout.paneWidth - button->buttonWidth()) / 2,
                        button->y());
    return button;
}

}  // namespace ui::popup::material_panes
