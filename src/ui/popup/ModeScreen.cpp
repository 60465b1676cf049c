/*
 * Builds one layer of buttons inside a given view and hangs a background, exchangeable parts and a
 * battle result panel on it. build() has to come first: setBackground() and showResult() do
 * nothing without a layer, and replace() then only stores the part. Stacking is kept by hand, with
 * backgrounds sent to the back and the result panel brought forward after a replacement. The layer
 * and the panel can be removed by their own buttons, so a deferred task keeps them alive until the
 * handler has returned.
 */
#include "ui/popup/ModeScreen.hpp"

#include "Client.hpp"

namespace ui::popup {

void ModeScreen::build(platform::Group& view, const std::string& joinCaption, Actions actions) {
    // Calling build() again replaces the earlier layer instead of stacking a second one. The new
    // layer must exist before button() runs, since that inserts into it.
    remove();
    layer_ = platform::Group::create();
    view.insert(layer_);
    joinLeave_ =
        button(control::MyButtonType::GREEN_NORMAL, joinCaption, kJoinAt, std::move(actions.joinLeave));
    ranking_ = button(control::MyButtonType::GREEN_NORMAL, client_.text.getName("UI", "BUTTON_RANK_INFO"),
                      kRankingAt, std::move(actions.ranking));
    close_ = button(control::MyButtonType::CLOSE, "", kCloseAt, std::move(actions.close));
}

void ModeScreen::remove() {
    if (layer_) {
        layer_->removeSelf();
        // A button of the layer may be the one whose tap is running: the layer goes once it has returned.
        client_.platform.loop.defer([kept = layer_] {});
    }
    layer_.reset();
    background_.reset();
    overlay_.reset();
    joinLeave_.reset();
    ranking_.reset();
    close_.reset();
    result_.reset();
}

std::shared_ptr<control::MyButton> ModeScreen::button(control::MyButtonType kind, const std::string& caption,
                                                      platform::Point at, std::function<void()> onTap) {
    auto made = control::MyButton::create(client_.controls, kind, caption);
    made->setPosition(at.x, at.y);
    made->addTapListener([onTap = std::move(onTap)](const platform::TapEvent&) {
        if (onTap) onTap();
        return true;
    });
    layer_->insert(made);
    return made;
}

void ModeScreen::setBackground(const std::string& picture, const std::string& overlay) {
    if (!layer_) return;
    if (background_) background_->removeSelf();
    if (overlay_) overlay_->removeSelf();
    overlay_.reset();
    if (!overlay.empty()) {
        overlay_ = client_.imageEx.newImage(overlay, 0, 0, client_.controls.contentWidth(),
                                            client_.controls.contentHeight());
        layer_->insert(overlay_);
        overlay_->toBack();
    }
    background_ = client_.imageEx.newImage(picture, 0, 0, client_.controls.contentWidth(),
                                           client_.controls.contentHeight());
    background_->addTapListener([](const platform::TapEvent&) { return true; });
    background_->addTouchListener([](const platform::TouchEvent&) { return true; });
    layer_->insert(background_);
    // The overlay was sent to the back before this, so the picture, sent back last, ends up
    // beneath it.
    background_->toBack();
}

void ModeScreen::replace(std::shared_ptr<platform::DisplayObject>& part,
                         std::shared_ptr<platform::DisplayObject> next) {
    if (part) part->removeSelf();
    part = std::move(next);
    if (part && layer_) layer_->insert(part);
    if (result_) result_->toFront();
}

void ModeScreen::showResult(const control::BattleResultRecord& record, std::optional<int> battleType,
                            std::function<void()> okay) {
    if (!layer_) return;
    if (result_) result_->removeSelf();
    Client& client = client_;
    result_ = control::ResultBattle::create({.controls = client_.controls,
                                             .images = client_.images,
                                             .releaseDialogs = [&client] { client.alert.allPop(); },
                                             .battleType = battleType},
                                            record);
    // The panel holds this callback, so a shared pointer to itself would keep it alive for good.
    std::weak_ptr<control::ResultBattle> panel = result_;
    result_->onOkay([this, panel, okay = std::move(okay)] {
        if (auto shown = panel.lock()) {
            shown->removeSelf();
            client_.platform.loop.defer([shown] {});  // its "okay" is still running
        }
        // If another panel has replaced this one, `result_` is that newer panel and must stay.
        if (result_ == panel.lock()) result_.reset();
        // This runs last, with the panel already off the screen, so it may show another result or
        // remove the screen.
        if (okay) okay();
    });
    result_->onReplay([] {});
    layer_->insert(result_);
}

}  // namespace ui::popup
