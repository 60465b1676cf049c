/*
 * Shows a row of hero portraits around a selection and turns taps and sideways drags into a new
 * selection. `build` creates a touch catcher and one portrait per hero; places count from 1, while
 * the list and `img_` count from 0. A drag runs from `onTouch` through `glide`, which either steps
 * the selection or lets `follow` place the portraits, and ends in `endGesture`. That and the taps
 * finish in `changeSelection`, which animates the portraits to their `restPose`.
 */
#include "ui/control/HeroFace.hpp"

#include <algorithm>
#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/utils/BaseFunction.hpp"

namespace ui::control {

using cls::utils::jsonInt;
using libs::enum_::EffectType::SCROLLVIEW;

// Both sides sink and shrink alike, but the later side is spread wider. Two places before the
// selection gives x 177 - 140 = 37, two places after gives 177 + 180 = 357; both have y 20, scale
// 0.7 and alpha 0.75.
HeroFace::Pose HeroFace::restPose(int d) {
    Pose pose;
    if (d < 0) {
        pose = {kCentreX + kStepBefore * d, -kRise * d, 1 + kShrink * d, 0};
    } else {
        pose = {kCentreX + kStepAfter * d, kRise * d, 1 - kShrink * d, 0};
    }
    // Seven places away the formula gives 1 - 1.05 = -0.05, a negative scale, so it is held at the
    // minimum.
    pose.scale = std::max(pose.scale, kMinScale);
    pose.alpha = d == 0 ? 1 : (std::abs(d) <= kVisibleReach ? kNearAlpha : 0);
    return pose;
}

// Equals the rest pose shifted by f places, so a positive f moves both sides to the left. The
// first portrait after the selection at f = 0.5 has x 177 + 90 - 45 = 222, y 5 and scale 0.925.
HeroFace::Pose HeroFace::dragPose(int d, double f, bool afterPivot) {
    Pose pose;
    if (!afterPivot) {
        pose = {kCentreX + kStepBefore * d - kStepBefore * f, -kRise * d + kRise * f,
                1 + kShrink * d - kShrink * f, kNearAlpha};
    } else {
        pose = {kCentreX + kStepAfter * d - kStepAfter * f, kRise * d - kRise * f,
                1 - kShrink * d + kShrink * f, kNearAlpha};
    }
    pose.scale = std::max(pose.scale, kMinDragScale);
    return pose;
}

std::shared_ptr<HeroFace> HeroFace::create(Client& client, Options options) {
    std::shared_ptr<HeroFace> face(new HeroFace(client, std::move(options)));
    face->build();
    return face;
}

HeroFace::HeroFace(Client& client, Options options)
    : client_(client), options_(std::move(options)), data_(options_.heroData) {}

void HeroFace::build() {
    // Without heroes nothing is built and `count_` stays 0, which makes `changeSelection` return
    // at once.
    if (!data_ || !data_->is_array() || data_->empty()) return;
    // Sorting comes before anything else because every place, `selHero` included, is an index into
    // the sorted list.
    if (options_.bSort) libs::utils::HeroSort(*data_);
    count_ = static_cast<int>(data_->size());
    selHero_ = std::clamp(options_.selHero.value_or(1), 1, count_);

    setPosition(options_.groupSubX + options_.posX, options_.groupSubY + options_.posY);
    touchArea_ = options_.touchArea;
    touchArea_.x += x();
    touchArea_.y += y();
    options_.touchArea = touchArea_;

    const double stageHeight = client_.controls.contentHeight();
    // The negative offset cancels the group's own position, so the catcher starts at the screen's
    // top-left corner. It goes in before the portraits, which therefore stand above it.
    catcher_ = platform::Shape::rect(-x(), -y(), client_.controls.contentWidth(),
                                     std::max(0.0, stageHeight - kCatcherBottomGap));
    catcher_->setAlpha(kCatcherAlpha);
    catcher_->addTouchListener([this](const platform::TouchEvent& event) { return onTouch(event); });
    insert(catcher_);

    for (int place = 1; place <= count_; ++place) {
        auto face = portrait((*data_)[static_cast<std::size_t>(place - 1)], place);
        const Pose pose = restPose(place - selHero_);
        face->setPosition(pose.x, pose.y);
        face->setScale(pose.scale, pose.scale);
        face->setAlpha(pose.alpha);
        face->addTapListener([this, place](const platform::TapEvent& tap) {
            if (place == selHero_) return false;
            const platform::Rect& a = touchArea_;
            if (!(tap.x > a.x && tap.x < a.x + a.width && tap.y > a.y && tap.y < a.y + a.height))
                return false;
            changeSelection(place);
            return true;
        });
        insert(face);
        img_.push_back(face);
    }
    // Portraits inserted later would otherwise cover the selected one where they overlap.
    img_[static_cast<std::size_t>(selHero_ - 1)]->toFront();
}

std::shared_ptr<platform::Group> HeroFace::portrait(const nlohmann::json& hero, int listNumber) const {
    auto face = client_.images.getHero(static_cast<int>(jsonInt(hero, "FaceId")));
    face->setName("listNumber " + std::to_string(listNumber));
    const double w = face->width(), h = face->height();
    const int64_t heroId = jsonInt(hero, "Id");

    auto id = client_.labels.create({.text = std::to_string(heroId), .x = 4, .y = 4, .size = kDebugSize});
    id->setVisible(client_.var.heroDebugMode);
    face->insert(id);

    const auto& var = client_.var;
    if (var.selectedMilPopup.popupList == var::ORIGIN_HARDCORE_CORPS) {
        const std::string role = var.selectedCorps.roleOf(heroId);
        if (!role.empty()) {
            auto box = platform::Shape::rect(0, h - kRoleSize - 8, w, kRoleSize + 8);
            box->setFillColor(platform::Color::rgb255(0, 0, 0));
            box->setAlpha(kRoleBoxAlpha);
            face->insert(box);
            face->insert(client_.labels.create({.text = role,
                                                .x = w / 2,
                                                .y = h - kRoleSize - 4,
                                                .size = kRoleSize,
                                                .align = cls::utils::Align::Center}));
        }
    }
    return face;
}

bool HeroFace::inTouchArea(double x, double y) const {
    const platform::Rect& a = touchArea_;
    return x >= a.x && x <= a.x + a.width && y >= a.y && y <= a.y + a.height;
}

bool HeroFace::onTouch(const platform::TouchEvent& event) {
    auto& stage = client_.platform.loop.stage();
    switch (event.phase) {
        case platform::TouchPhase::Began:
            // With a single hero there is nothing to drag to, so the touch is left to others.
            if (count_ < 2 || !inTouchArea(event.x, event.y)) return false;
            dragging_ = true;
            lastX_ = event.x;
            collected_ = 0;
            accumulated_ = 0;
            stage.setFocus(catcher_, event.id);
            return true;
        case platform::TouchPhase::Moved:
            if (!dragging_) return false;
            // A finger moving left gives a positive change, which leads to later heroes.
            glide(-(event.x - lastX_));
            lastX_ = event.x;
            // Leaving the strip ends the drag just as lifting the finger does; later moves of that
            // touch are ignored.
            if (!inTouchArea(event.x, event.y)) {
                stage.releaseFocus(event.id);
                endGesture();
            }
            return true;
        case platform::TouchPhase::Ended:
        case platform::TouchPhase::Cancelled:
            if (!dragging_) return false;
            stage.releaseFocus(event.id);
            endGesture();
            return true;
    }
    return false;
}

// Small movements are collected until they reach 10 units and then count double. 10 units to the
// left add 20 to `accumulated_`, a tenth of a step, so about 100 units of finger travel change the
// selection by one.
void HeroFace::glide(double change) {
    collected_ += change;
    if (std::abs(collected_) < kGlideCollect) return;
    const bool towardLater = collected_ > 0;
    accumulated_ += kGlideFactor * collected_;
    collected_ = 0;
    // At either end an outward pull moves no portrait. It stays in `accumulated_`, and the clamp
    // in `changeSelection` holds the selection at the end.
    if ((selHero_ == 1 && accumulated_ < 0) || (selHero_ == count_ && accumulated_ > 0)) return;
    client_.effects.play(SCROLLVIEW);
    if (accumulated_ >= kDragStep || accumulated_ <= -kDragStep) {
        const int step = accumulated_ > 0 ? 1 : -1;
        // The rest carries over into the next step: 210 moves the selection one place later and
        // leaves 10.
        accumulated_ -= step * kDragStep;
        if (options_.prepareDec) options_.prepareDec();
        selHero_ = std::clamp(selHero_ + step, 1, count_);
        if (options_.updateDec) options_.updateDec(parent());
        return;
    }
    follow(accumulated_ / kDragStep, towardLater);
}

void HeroFace::follow(double f, bool towardLater) {
    // The selected portrait moves by the rule of the side it is heading for. With place 5
    // selected, the pivot is 5 when dragging toward later heroes and 4 when dragging toward
    // earlier ones.
    const int pivot = towardLater ? selHero_ : selHero_ - 1;
    const int first = std::max(1, selHero_ - kDragReach), last = std::min(count_, selHero_ + kDragReach);
    for (int place = first; place <= last; ++place) {
        const auto& face = img_[static_cast<std::size_t>(place - 1)];
        const Pose pose = dragPose(place - selHero_, f, place > pivot);
        face->setPosition(pose.x, pose.y);
        face->setScale(pose.scale, pose.scale);
        const double left = x() + pose.x, right = left + face->width() * pose.scale;
        // A neighbour that sticks out of the strip on either side is hidden entirely rather than
        // cut off.
        const bool inside = left >= touchArea_.x && right <= touchArea_.x + touchArea_.width;
        face->setAlpha(place == selHero_ ? 1 : (inside ? kNearAlpha : 0));
    }
    img_[static_cast<std::size_t>(selHero_ - 1)]->toFront();
}

void HeroFace::endGesture() {
    if (!dragging_) return;
    dragging_ = false;
    if (accumulated_ == 0) return;
    int target = selHero_;
    // A third of a step, about 67, is enough to move on: 80 selects the next hero, 60 glides back
    // to the current one.
    if (accumulated_ > kDragStep / 3) ++target;
    if (accumulated_ < -kDragStep / 3) --target;
    accumulated_ = 0;
    changeSelection(target);
}

void HeroFace::changeSelection(int target) {
    if (count_ == 0) return;
    target = std::clamp(target, 1, count_);
    const bool changed = target != selHero_;
    // An unchanged target still animates the portraits back to rest, but the owner hears nothing.
    // `prepareDec` runs while `selHero_` still names the old hero.
    if (changed && options_.prepareDec) options_.prepareDec();
    const int previous = selHero_;
    selHero_ = target;
    auto& transitions = client_.platform.loop.transitions();
    // A target two places away shows portraits two places beyond it, which makes four from the
    // previous selection.
    const int first = std::max(1, previous - kSnapReach), last = std::min(count_, previous + kSnapReach);
    for (int place = first; place <= last; ++place) {
        const auto& face = img_[static_cast<std::size_t>(place - 1)];
        const Pose pose = restPose(place - target);
        face->setAlpha(pose.alpha);
        // A move still running from an earlier change would compete with the new one for the same
        // portrait.
        transitions.cancelFor(face.get());
        transitions.to(
            face, {.timeMs = kSnapMs, .x = pose.x, .y = pose.y, .xScale = pose.scale, .yScale = pose.scale});
    }
    img_[static_cast<std::size_t>(target - 1)]->toFront();
    if (changed && options_.updateDec) options_.updateDec(parent());
}

void HeroFace::remove() {
    dragging_ = false;
    if (catcher_) catcher_->removeSelf();
    for (const auto& face : img_) face->removeSelf();
    img_.clear();
    catcher_.reset();
    removeSelf();
}

}  // namespace ui::control
