/*
 * Lays an agreement overlay over the stage: two texts, each with a tick below, and an exit corner.
 * A tick image's visibility is itself the record of that agreement; once both show, the consent is
 * stored and the overlay fades out. Leaving through the exit question runs the logout callback and
 * fades out without storing consent, so a later open() can show the overlay again. closing_ keeps
 * taps on the ticks and the exit corner from acting during the fade.
 */
#include "ui/popup/PlayAgree.hpp"

#include "Client.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/enum/Platform.hpp"
#include "libs/enum/svParam.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/store/Files.hpp"
#include "platform/widget/ScrollView.hpp"

namespace ui::popup {

namespace {

constexpr double kCurtainAlpha = 0.3;
constexpr double kCurtainScale = 1.5;
constexpr double kStartAlpha = 0.01;
constexpr double kTickTop = 500;  // the check places at the bottom of the two halves
constexpr double kTextGap = 12;
constexpr double kTextInset = 5, kTextWrap = 360, kTextSize = 13;
constexpr double kQuestionSize = 20, kQuestionWrap = 340;

}  // namespace

libs::enum_::svParam::PlayEffect PlayAgree::playEffect(Client& client) {
    return [&client](int effect) { client.effects.play(effect); };
}

void PlayAgree::prefetch(Client& client, const std::string& forScene) {
    // Once consent is stored, open() shows nothing, so the pictures are not fetched either.
    if (client.option.playAgreeCheck()) return;
    for (const char* picture : {kBackground, kTermsOn, kPrivacyOn})
        client.platform.images.prefetch(picture, forScene);
}

// Returns null when consent is already stored, so a caller has to check the result. Otherwise the
// overlay goes in nearly transparent and is faded up to full alpha.
std::shared_ptr<PlayAgree> PlayAgree::open(Client& client, std::function<void()> logout) {
    if (client.option.playAgreeCheck()) return nullptr;
    client.effects.play(libs::enum_::EffectType::C_OPEN);
    auto overlay = std::make_shared<PlayAgree>(Key{}, client, std::move(logout));
    overlay->build();
    client.platform.loop.stage().root().insert(overlay);
    overlay->setAlpha(kStartAlpha);
    client.platform.loop.transitions().to(overlay, {.timeMs = kFadeMs, .alpha = 1.0});
    return overlay;
}

void PlayAgree::build() {
    const double width = client_.controls.contentWidth(), height = client_.controls.contentHeight();
    // One and a half times the content size, kept centred: for a width of 1000 it starts at -250
    // and is 1500 wide, reaching past both sides.
    auto curtain = platform::Shape::rect(width * (1 - kCurtainScale) / 2, height * (1 - kCurtainScale) / 2,
                                         width * kCurtainScale, height * kCurtainScale);
    curtain->setFillColor({0, 0, 0, 1});
    curtain->setAlpha(kCurtainAlpha);
    curtain->setHitTestable(true);
    // Both listeners report the event as handled, which keeps touches and taps off whatever lies
    // under the overlay.
    curtain->addTouchListener([](const platform::TouchEvent&) { return true; });
    curtain->addTapListener([](const platform::TapEvent&) { return true; });
    insert(curtain);

    const double left = (width - kWidth) / 2, top = (height - kHeight) / 2;
    insert(client_.imageEx.newImage(kBackground, left, top, kWidth, kHeight));
    const double half = kWidth / 2;
    // Each tick is centred in its half of the picture; the second is the first moved by one half
    // width.
    const double termsX = left + (half - kTickWidth) / 2, privacyX = termsX + half, tickY = top + kTickTop;
    termsOn_ = client_.imageEx.newImage(kTermsOn, termsX, tickY, kTickWidth, kTickHeight);
    privacyOn_ = client_.imageEx.newImage(kPrivacyOn, privacyX, tickY, kTickWidth, kTickHeight);
    for (const auto& ticked : {termsOn_, privacyOn_}) {
        ticked->setVisible(false);
        insert(ticked);
    }
    // Measured upwards from the ticks, so the text box ends 12 above them.
    const double textY = tickY - kTextGap - kTextHeight;
    addText(kTermsText, termsX, textY);
    addText(kPrivacyText, privacyX, textY);

    // The tap areas go in last, above the images. Those for the ticks match the tick images in
    // place and size, and take the taps while an image is hidden.
    exitArea_ = tapArea(left + kWidth - kExitWidth, top, kExitWidth, kExitHeight, [this] { askExit(); });
    termsArea_ = tapArea(termsX, tickY, kTickWidth, kTickHeight, [this] { toggle(*termsOn_); });
    privacyArea_ = tapArea(privacyX, tickY, kTickWidth, kTickHeight, [this] { toggle(*privacyOn_); });
}

// Desktop skips the file and shows an empty view; elsewhere a file that cannot be read gives a
// warning and an empty view too. The ticks work the same in each case.
void PlayAgree::addText(const char* file, double x, double y) {
    const bool desktop = client_.platform.device.platformName() == libs::enum_::Platform::WIN;
    std::string text;
    if (!desktop) {
        if (auto read =
                platform::Files(client_.platform.directories).read(platform::DirectoryKind::Resource, file))
            text = std::move(*read);
        else
            platform::Logger("PlayAgree").warn("agreement text missing", file);
    }
    auto view = platform::ScrollView::create(
        client_.platform.loop,
        {.width = kTextWidth,
         .height = kTextHeight,
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName()),
         .listener = [this](const platform::ScrollEvent& event) { scroll_.listener(event.phase); }});
    view->setPosition(x, y);
    view->content().insert(client_.labels.newLongText(text, kTextInset, kTextInset, kTextSize,
                                                      libs::enum_::MyColorCode::get("BLACK"),
                                                      cls::utils::Align::Left, kTextWrap));
    insert(view);
}

std::shared_ptr<platform::Shape> PlayAgree::tapArea(double x, double y, double width, double height,
                                                    std::function<void()> onTap) {
    auto area = platform::Shape::rect(x, y, width, height);
    area->setAlpha(0);
    area->setHitTestable(true);
    area->addTapListener([onTap = std::move(onTap)](const platform::TapEvent&) {
        onTap();
        return true;
    });
    insert(area);
    return area;
}

// Tapping a tick again takes it back until both are set. Ticking terms, then privacy, stores
// consent on the second tap; tapping terms twice leaves it hidden and stores nothing.
void PlayAgree::toggle(platform::Image& ticked) {
    if (closing_) return;
    ticked.setVisible(!ticked.isVisible());
    if (!termsOn_->isVisible() || !privacyOn_->isVisible()) return;
    client_.option.playAgreeCheck(true);
    close();
}

void PlayAgree::askExit() {
    if (closing_) return;
    auto content = platform::Group::create();
    content->insert(client_.labels.create({.text = kExitQuestion,
                                           .x = client_.alert.kLabelInset,
                                           .y = client_.alert.kLabelInset,
                                           .size = kQuestionSize,
                                           .color = libs::enum_::MyColorCode::get("HeroName"),
                                           .width = kQuestionWrap,
                                           .height = 0}));
    // The dialog may outlast the overlay, so the answer is dropped if the overlay is gone.
    std::weak_ptr<platform::DisplayObject> self = shared_from_this();
    callHook(client_.hooks.dialog, content, client_.alert.confirmCancel(), [this, self](int index) {
        if (index != 1 || self.expired()) return;
        if (logout_) logout_();
        close();
    });
}

void PlayAgree::close() {
    if (closing_) return;
    // Set before the fade starts, so that another close() during it returns at once. The weak
    // reference lets the end of the fade do nothing if the overlay no longer exists.
    closing_ = true;
    client_.effects.play(libs::enum_::EffectType::C_CLOSE);
    std::weak_ptr<platform::DisplayObject> self = shared_from_this();
    client_.platform.loop.transitions().to(shared_from_this(),
                                           {.timeMs = kFadeMs, .alpha = 0.0, .onComplete = [self] {
                                                if (auto overlay = self.lock()) overlay->removeSelf();
                                            }});
}

}  // namespace ui::popup
