/*
 * Makes a captioned tab button and manages its count badge, an image and a label inserted into the
 * tab. addNotice creates both and leaves the count to updateNotice, while removeNotice takes both
 * out and clears the state for the next badge.
 */
#include "ui/control/PopupTab.hpp"

namespace ui::control {

std::shared_ptr<PopupTab> PopupTab::create(const ControlContext& context, TabType tabType,
                                           std::function<void()> callback) {
    auto tab = std::shared_ptr<PopupTab>(new PopupTab(context));
    tab->build(MyButtonType::TAB, "", CaptionAlign::Center);
    tab->setIsTabBtn(true);
    tab->tabType_ = tabType;
    tab->callback_ = std::move(callback);
    tab->caption_ =
        tab->add(context.labels.create({.text = context.text.getName("UI", tabCaptionKey(tabType)),
                                        .x = tab->buttonWidth() / 2,
                                        .y = kCaptionTop,
                                        .size = kCaptionSize,
                                        .align = cls::utils::Align::Center}));
    // callback_ must be set before this test, or a tab with a callback would show selected too.
    if (!tab->hasCallback()) tab->setActivity(true);
    // The tab holds this listener, so a strong pointer in it would keep the tab alive by itself.
    std::weak_ptr<PopupTab> weak = tab;
    tab->addTapListener([weak](const platform::TapEvent&) {
        auto self = weak.lock();
        if (self && self->callback_) self->callback_();
        return true;
    });
    return tab;
}

void PopupTab::addNotice(const nlohmann::json& count) {
    // Without this the references below would be overwritten and the old badge would stay on the
    // tab with nothing left to remove it.
    if (haveNotice_) removeNotice();
    auto image = context().images.newImage(kBadgeImage, kBadgeX, kBadgeY, kBadgeWidth, kBadgeHeight);
    insert(image);
    auto label = context().labels.create(
        {.x = kBadgeX + kBadgeWidth / 2, .size = kBadgeTextSize, .align = cls::utils::Align::Center});
    insert(label);
    noticeImg_ = image;
    noticeTxt_ = label;
    haveNotice_ = true;
    // This comes after noticeTxt_ is stored, because updateNotice reaches the label through it.
    updateNotice(count);
}

void PopupTab::updateNotice(const nlohmann::json& count) {
    noticeTxt_.with([&](cls::utils::Label& label) {
        label.updateValue(count);
        // The label is created without a y; here it gets -9 + 36 / 2 = 9, the badge's middle.
        label.setY(kBadgeY + kBadgeHeight / 2);
    });
}

void PopupTab::removeNotice() {
    noticeImg_.with([](platform::Image& image) { image.removeSelf(); });
    noticeTxt_.with([](cls::utils::Label& label) { label.removeSelf(); });
    noticeImg_.reset();
    noticeTxt_.reset();
    haveNotice_ = false;
}

}  // namespace ui::control
