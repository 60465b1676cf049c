/*
 * Plays the opening logos one after another, each fading in, holding and fading out, then starts
 * the login. `willEnter` waits until the pictures are decoded; after that the steps call each
 * other through transition callbacks, with `position_` naming the current logo. A tap skips to the
 * next logo. `stop` ends the sequence from any state, and `running_` holds the one transition or
 * delay in progress.
 */
#include "ui/Logo.hpp"

#include "Client.hpp"
#include "libs/factory/StoreTypeFactory.hpp"
#include "libs/utils/AuthCheck.hpp"
#include "libs/utils/LoginUtil.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/PictureWait.hpp"

namespace ui {

namespace {

constexpr double kScreenWidth = 960, kScreenHeight = 640;

}  // namespace

void Logo::willEnter(platform::Group& view, const platform::SceneParams&) {
    // A repeated entry starts afresh: the old transition and wait are ended before the view is
    // emptied.
    stop();
    view.removeAll();
    for (const char* path : paths())
        if (path) client_.platform.images.prefetch(path, kSceneName);
    // The whole screen takes the taps, the letterbox margins too.
    const double w = client_.platform.loop.stage().contentWidth(),
                 h = client_.platform.loop.stage().contentHeight();
    // Three times the content size in each direction: at width 960 the area runs from -960 to
    // 1920.
    auto area = platform::Shape::rect(-w, -h, 3 * w, 3 * h);
    area->setAlpha(0);
    area->setHitTestable(true);
    area->addTapListener([this](const platform::TapEvent&) {
        tapped();
        return true;
    });
    view.insert(area);
    tapArea_ = std::static_pointer_cast<platform::DisplayObject>(area);
    position_ = 1;
    // Shown once decoded: a logo loaded while its decode runs would hold the loop until it is done.
    const platform::Ref<platform::Group> shownIn(
        std::static_pointer_cast<platform::Group>(view.shared_from_this()));
    // Each entry gets its own token. `stop` releases it, so a decode wait from an earlier entry
    // sees it expired and shows nothing.
    entry_ = std::make_shared<char>();
    std::weak_ptr<char> entry = entry_;
    whenPicturesDecoded(
        client_, [entry] { return !entry.expired(); },
        [this, shownIn] { shownIn.with([this](platform::Group& v) { showLogos(v); }); });
}

std::array<const char*, Logo::kPositions> Logo::paths() const {
    const bool talpoEdition =
        libs::factory::StoreTypeFactory::isGoogleMarket(client_.application.constant.STORE_TYPE);
    return {talpoEdition ? kTalpoLogo : nullptr, kMakerLogo};
}

void Logo::showLogos(platform::Group& view) {
    const auto shown = paths();
    for (int i = 0; i < kPositions; ++i) {
        logos_[i].reset();
        // A position without a picture keeps its slot empty, and the fades pass over it.
        if (!shown[i]) continue;
        auto image = client_.imageEx.newImage(shown[i], 0, 0, kScreenWidth, kScreenHeight);
        image->setAlpha(0);
        view.insert(static_cast<std::size_t>(i), image);
        logos_[i] = image;
    }
    shown_ = true;
    fadeIn();
}

platform::Image* Logo::logo(int position) const {
    if (position < 1 || position > kPositions) return nullptr;
    return logos_[position - 1].get();
}

// Outside the Google market slot 0 is empty, so position 1 advances at once and position 2 fades
// in first.
void Logo::fadeIn() {
    auto image = logos_[position_ - 1].lock();
    if (!image) {
        advance();
        return;
    }
    // The sound goes with the last logo only.
    if (position_ == kPositions) client_.effects.playDovik();
    running_ = client_.platform.loop.transitions().to(
        image, {.timeMs = kFadeMs, .alpha = 1.0, .onComplete = [this] { hold(); }});
}

void Logo::hold() {
    running_ = client_.platform.loop.transitions().delay(kHoldMs, [this] { fadeOut(); });
}

void Logo::fadeOut() {
    auto image = logos_[position_ - 1].lock();
    if (!image) {
        advance();
        return;
    }
    running_ = client_.platform.loop.transitions().to(
        image, {.timeMs = kFadeMs, .alpha = 0.0, .onComplete = [this] { advance(); }});
}

void Logo::advance() {
    if (position_ < kPositions) {
        ++position_;
        fadeIn();
        return;
    }
    end();
}

void Logo::tapped() {
    // Until the logos are shown there is nothing to skip, so taps during decoding are ignored.
    if (!running() || !shown_) return;
    // Cancelled before advancing, so the old fade or hold does not move the sequence on a second
    // time. The logo is then hidden directly, as its fade out is skipped.
    running_.cancel();
    logos_[position_ - 1].with([](platform::Image& image) { image.setAlpha(0); });
    advance();
}

void Logo::end() {
    // Stopping first clears the tap area and the position, so a late tap cannot end the sequence
    // twice.
    stop();
    if (client_.application.constant.LOGIN_OPTION == 1)
        client_.platform.loop.scenes().gotoScene(libs::utils::kLoginScene);
    else
        checkOut_.check();
}

// Called on entry, at the end and on exit, so it must also work when nothing is running. Position
// 0 means no logo is current.
void Logo::stop() {
    running_.cancel();
    entry_.reset();
    shown_ = false;
    tapArea_.with([](platform::DisplayObject& area) { area.removeSelf(); });
    tapArea_.reset();
    position_ = 0;
}

void Logo::exit(platform::Group&) {
    stop();
}

}  // namespace ui
