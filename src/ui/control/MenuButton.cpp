/*
 * Builds one icon button of the menu from a button record and runs its life: parked below, slid
 * up, dressed with its extras, slid down again. The record's id decides at build time whether the
 * button gets a mail badge, a cool-time plate or a sparkle. The extras start hidden, and `show`
 * reveals them when its slide has ended. Callbacks of the slide, the countdown and the sparkle
 * hold their target weakly, so a late one finds nothing to do once the target is gone. Mail count
 * and cool-times are read from the user record by the free functions.
 */
#include "ui/control/MenuButton.hpp"

#include <optional>

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/CooltimeActType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/sprite/SheetCache.hpp"
#include "ui/MasterData.hpp"
#include "ui/control/CommUIButton.hpp"

namespace ui::control {

namespace {

using cls::utils::jsonArray;
using libs::enum_::ButtonData;

constexpr double kTallIcon = 150;
constexpr double kTallRestY = 34;
constexpr double kShortRestY = 72;
constexpr double kCaptionFromBottom = 53;
constexpr double kStripAlpha = 0.01;
constexpr int kMaxBadgeCount = 99;
constexpr double kCountdownTop = 4;
constexpr const char* kPlateImage = "res/image/ui/ingame/ingame_cooltime_bg.png";
constexpr const char* kSparkleSheet = "quest_done";
constexpr const char* kSparkleAnimation = "quest_done";

// The cool-time act whose plate the button of the id carries, if any.
std::optional<int> plateAct(int id) {
    // Both `pictures` and `build` ask this function, so the plate image is listed for exactly the
    // ids that get a plate.
    if (id == ButtonData::idOf(ButtonData::ARRANGE)) return libs::enum_::CooltimeActType::Arrange;
    if (id == ButtonData::idOf(ButtonData::DONATE)) return libs::enum_::CooltimeActType::Donate;
    return std::nullopt;
}

}  // namespace

int mailCount(const ui::MasterData& masterData) {
    const auto& counts = jsonArray(masterData.User, "NewsCnt");
    double sum = 0;
    // Adds at most three entries and takes a shorter list as it is: [2, 0, 5, 9] gives 7, [4]
    // gives 4.
    for (std::size_t i = 0; i < 3 && i < counts.size(); ++i) sum += cls::utils::asNumber(counts[i]);
    return static_cast<int>(sum);
}

std::string mailBadgeText(int count) {
    // The limit itself is still written out: 99 gives "99", 100 gives "+99".
    return count > kMaxBadgeCount ? "+99" : std::to_string(count);
}

int64_t cooltimeLeft(const ui::MasterData& masterData, int act) {
    const auto& list = jsonArray(masterData.User, "CoolTimeAct");
    // An act outside the list counts as having no time left.
    if (act < 1 || static_cast<std::size_t>(act) > list.size()) return 0;  // act n is entry n - 1
    const double remain = cls::utils::jsonNumber(list[static_cast<std::size_t>(act - 1)], "Remain");
    // The result drops below zero once the time is over: a `Remain` of 90 read 100 seconds after
    // the update gives -10. Test it with <= 0, not == 0.
    return static_cast<int64_t>(remain) - masterData.getTimeAfterLastUpdated();
}

std::shared_ptr<MenuButton> MenuButton::create(const MenuKit& kit, const libs::enum_::ButtonRecord& record) {
    auto button = std::shared_ptr<MenuButton>(new MenuButton(kit));
    // `build` calls shared_from_this, which needs a shared_ptr that already owns the button, so
    // this work can't move into the constructor.
    button->build(record);
    return button;
}

std::vector<std::string> MenuButton::pictures(const libs::enum_::ButtonRecord& record) {
    std::vector<std::string> pictures{record.iconPath()};
    if (plateAct(record.id)) pictures.emplace_back(kPlateImage);
    return pictures;
}

void MenuButton::build(const libs::enum_::ButtonRecord& record) {
    id_ = record.id;
    name_ = record.name;
    size_ = record.drawSize();
    auto strip = platform::Shape::rect(0, 0, kStripWidth, size_.h);
    strip->setAlpha(kStripAlpha);
    insert(strip);
    insert(kit_.controls.images.newImage(record.iconPath(), kIconX, 0, size_.w, size_.h));
    caption_ = add(kit_.controls.labels.create({.text = name_,
                                                .x = kIconX + size_.w / 2.0,
                                                .y = size_.h - kCaptionFromBottom,
                                                .size = kCaptionSize,
                                                .align = cls::utils::Align::Center}));
    // A button built while there is no mail has no badge at all, and `updateBadge` then has
    // nothing to fill; the badge appears when the button is built anew.
    if (id_ == ButtonData::idOf(ButtonData::NEWS) && mailCount(kit_.masterData) > 0) makeBadge();
    if (const auto act = plateAct(id_)) makePlate(*act);
    if (id_ == ButtonData::idOf(ButtonData::QUEST)) makeSparkle();
    setY(kParkedY);
    // Has to follow the extras' creation: the button is parked now, and they stay hidden until
    // `show` has brought it up.
    showExtra(false);

    std::weak_ptr<MenuButton> weak = std::static_pointer_cast<MenuButton>(shared_from_this());
    addTouchListener([weak](const platform::TouchEvent&) {
        auto self = weak.lock();
        // True consumes the touch, which happens while the feature is closed. An open button, or
        // one that no longer exists, lets the touch pass.
        return self && !self->isActivity();
    });
}

void MenuButton::makeBadge() {
    auto badge =
        addCornerBadge(kit_.controls, *this, kIconX + size_.w, mailBadgeText(mailCount(kit_.masterData)));
    bgExtra_ = std::move(badge.bg);
    txtExtra_ = std::move(badge.text);
}

void MenuButton::makePlate(int act) {
    plate_ = add(kit_.controls.images.newImage(kPlateImage, kPlateX, 0, kPlateWidth, kPlateHeight));
    countdown_ = cls::utils::MyTimeLabel::create(kit_.controls.labels, kit_.controls.loop.timers(),
                                                 {.x = kPlateX + kPlateWidth / 2,
                                                  .y = kCountdownTop,
                                                  .size = kCountdownSize,
                                                  .color = libs::enum_::MyColorCode::get("DARK_BROWN"),
                                                  .align = cls::utils::Align::Center});
    insert(countdown_);
    // Settled here so that `showExtra` can decide about the plate even before `startCooltime` is
    // called.
    cooltimeEnded_ = cooltimeLeft(kit_.masterData, act) <= 0;
}

void MenuButton::makeSparkle() {
    sparkleSheet_ = kit_.sheets.open(kSparkleSheet);
    if (!sparkleSheet_) return;  // logged by the cache; the button works without its sparkle
    effect_ = sparkleSheet_->newSprite(kSparkleAnimation);
    if (!effect_) return;
    effect_->setPosition(kSparkleX, kSparkleY);
    effect_->setVisible(false);
    std::weak_ptr<platform::Sprite> weak = effect_;
    effect_->addSpriteListener([weak](const platform::SpriteEvent& event) {
        // Each end starts the animation again, which makes the sparkle loop until it is paused or
        // removed.
        if (event.phase != "end") return;
        if (auto sprite = weak.lock()) sprite->play();
    });
    insert(effect_);
}

double MenuButton::restY() const {
    // The height is compared exactly: 150 rests at 34, any other height at 72.
    return size_.h == kTallIcon ? kTallRestY : kShortRestY;
}

void MenuButton::slideTo(double y, std::function<void()> done) {
    // A slide still running is dropped first, or two transitions would pull y towards different
    // places.
    slide_.cancel();
    slide_ = kit_.controls.loop.transitions().to(
        shared_from_this(),
        {.timeMs = kSlideMs, .easing = platform::easing::inOutExpo, .y = y, .onComplete = std::move(done)});
}

void MenuButton::show(std::function<void()> after) {
    // y shrinks on the way up, so a button halfway there still counts as parked and a second call
    // starts its slide again. For a button at its place `after` is not run.
    if (!isParked()) return;
    std::weak_ptr<MenuButton> weak = std::static_pointer_cast<MenuButton>(shared_from_this());
    slideTo(restY(), [weak, after = std::move(after)] {
        auto self = weak.lock();
        // The button can leave the display during the slide; then neither the extras nor `after`
        // follow.
        if (!self || self->isRemoved()) return;
        self->showExtra(true);
        if (after) after();
    });
}

void MenuButton::hide() {
    if (countdown_) countdown_->cancel();
    slideTo(kParkedY, {});
}

void MenuButton::setLabel(std::string_view text) {
    caption_->update(text);
}

void MenuButton::showExtra(bool flag) {
    for (const auto& extra : {std::static_pointer_cast<platform::DisplayObject>(bgExtra_),
                              std::static_pointer_cast<platform::DisplayObject>(txtExtra_)}) {
        if (!extra) continue;
        // The background is raised before the text, so the text ends up in front of it. Plate and
        // countdown below keep the same order.
        extra->toFront();
        extra->setVisible(flag);
    }
    if (plate_) {
        const bool shown = flag && !cooltimeEnded_;
        plate_->toFront();
        countdown_->toFront();
        plate_->setVisible(shown);
        countdown_->setVisible(shown);
    }
}

void MenuButton::updateBadge(int count) {
    if (txtExtra_) txtExtra_->update(mailBadgeText(count));
}

void MenuButton::startCooltime(int64_t seconds) {
    // Plate and countdown are made together in `makePlate`, so this one test covers both.
    if (!plate_) return;
    if (seconds <= 0) {
        cooltimeEnded_ = true;
        showExtra(false);
        return;
    }
    // Without this reset a later `showExtra(true)` would hide the plate while its countdown runs.
    cooltimeEnded_ = false;
    plate_->setVisible(true);
    countdown_->setVisible(true);
    std::weak_ptr<MenuButton> weak = std::static_pointer_cast<MenuButton>(shared_from_this());
    countdown_->setTimeLabel({.text = "", .remain = seconds, .callback = [weak](cls::utils::MyTimeLabel&) {
                                  auto self = weak.lock();
                                  if (!self) return;
                                  self->cooltimeEnded_ = true;
                                  self->plate_->setVisible(false);
                                  self->countdown_->setVisible(false);
                              }});
}

void MenuButton::showEffect(bool flag) {
    if (!effect_) return;
    effect_->setVisible(flag);
    if (!flag)
        effect_->pause();
    else if (!effect_->isPlaying())
        effect_->play();
}

void MenuButton::deleteEffect() {
    // The sprite is removed before the sheet it came from is disposed. With `effect_` empty, later
    // `showEffect` calls return at once.
    if (effect_) effect_->removeSelf();
    effect_.reset();
    if (sparkleSheet_) sparkleSheet_->dispose();
    sparkleSheet_.reset();
}

}  // namespace ui::control
