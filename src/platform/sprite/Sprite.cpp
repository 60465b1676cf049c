/*
 * Plays the animations of one loaded sheet and draws the frame shown. `select` picks a sequence,
 * `start` sets its time and registers the sprite with the animator, whose update then calls
 * `advance`; that turns elapsed time into a frame and raises the end event. `elapsedMs_` is time
 * in the sequence, already scaled, as of clock time `lastMs_`, so the two change together. `info_`
 * and `sequence_` point into `sheet_`, which the sprite keeps alive.
 */
#include "platform/sprite/Sprite.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log/Logger.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/sprite/SequenceTiming.hpp"
#include "platform/sprite/SpriteAnimator.hpp"

namespace platform {

namespace {

const Logger& log() {
    static const Logger logger("Sprite");
    return logger;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<const SheetLoadResult> sheet,
                                       std::weak_ptr<SpriteAnimator> animator, const std::string& animation) {
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->sheet_ = std::move(sheet);
    sprite->animator_ = std::move(animator);
    if (!animation.empty()) sprite->prepare(animation);
    return sprite;
}

bool Sprite::select(const std::string& animation) {
    const SpriteSetInfo* info = nullptr;
    if (sheet_)
        if (auto it = sheet_->setInfo.find(animation); it != sheet_->setInfo.end() && it->second.set)
            info = &it->second;
    const SpriteSequence* sequence = info ? info->set->sequence(animation) : nullptr;
    if (!sequence) {
        log().warn("sprite has no animation " + animation);
        return false;
    }
    // The lookups are over before the first field changes, so an unknown name leaves a running
    // animation intact.
    animation_ = animation;
    info_ = info;
    sequence_ = sequence;
    frame_ = 1;
    elapsedMs_ = 0;
    markChanged();
    return true;
}

int64_t Sprite::nowMs() const {
    auto animator = animator_.lock();
    // Without an animator the clock stands still at `lastMs_`, and `catchUp` adds nothing.
    return animator ? animator->nowMs() : lastMs_;
}

void Sprite::start(double elapsedMs) {
    auto animator = animator_.lock();
    if (!animator) {
        log().warn("sprite cannot play without its animator", {{"animation", animation_}});
        return;
    }
    elapsedMs_ = elapsedMs;
    lastMs_ = animator->nowMs();
    assign(frame_, positionAt(*sequence_, elapsedMs_).frame);
    state_ = State::Playing;
    // A restart from an end handler finds the sprite still listed; `add` skips duplicates, so it
    // is not advanced twice per frame.
    animator->add(std::static_pointer_cast<Sprite>(shared_from_this()));
}

void Sprite::catchUp() {
    const int64_t now = nowMs();
    // At a time scale of 2, 50 ms on the clock add 100 ms of sequence time.
    elapsedMs_ += static_cast<double>(now - lastMs_) * timeScale_;
    lastMs_ = now;
}

void Sprite::play(const std::string& animation) {
    if (!mutable_() || !select(animation)) return;
    start(0);
}

void Sprite::play() {
    if (!mutable_() || !sequence_) return;
    switch (state_) {
        case State::Playing:
            return;
        case State::Paused:
            resume();
            return;
        case State::Ended:
            assign(frame_, 1);
            start(0);
            return;
        case State::Idle:
            // `setFrame` or `prepare` may have chosen the frame while idle, so time begins at that
            // frame's start in loop 0.
            start(frameStartMs(*sequence_, 0, frame_));
            return;
    }
}

void Sprite::prepare(const std::string& animation) {
    if (!mutable_() || !select(animation)) return;
    state_ = State::Idle;
}

void Sprite::pause() {
    if (state_ != State::Playing) return;
    // Counts the time up to the pause. The pause itself adds nothing, because `start` sets
    // `lastMs_` afresh on resuming.
    catchUp();
    state_ = State::Paused;
}

void Sprite::resume() {
    if (mutable_() && state_ == State::Paused) start(elapsedMs_);
}

void Sprite::setFrame(int frame) {
    if (!mutable_() || !sequence_) return;
    frame = std::clamp(frame, 1, sequence_->frameCount);
    if (state_ == State::Playing || state_ == State::Paused) {
        // Brings the time up to now first, so that the jump stays in the current loop and loops
        // already played still count.
        if (state_ == State::Playing) catchUp();
        elapsedMs_ = frameStartMs(*sequence_, loopAt(*sequence_, elapsedMs_), frame);
    } else {
        // An ended run becomes idle, so a later `play()` goes on from this frame instead of frame
        // 1.
        state_ = State::Idle;
    }
    assign(frame_, frame);
}

int Sprite::numFrames() const {
    return sequence_ ? sequence_->frameCount : 0;
}

void Sprite::setTimeScale(double scale) {
    // `endMs` divides by the scale, so zero must not get in.
    if (!std::isfinite(scale) || scale <= 0) return;
    // Time already passed is counted at the old speed: 100 ms at scale 1 stay 100 when the scale
    // becomes 2.
    if (state_ == State::Playing) catchUp();
    timeScale_ = scale;
}

ListenerId Sprite::addSpriteListener(SpriteListener listener) {
    // Ids start at 1, so 0 never names a listener.
    if (!mutable_()) return 0;
    listeners_.push_back({nextListenerId_, std::move(listener)});
    return nextListenerId_++;
}

void Sprite::removeSpriteListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Sprite::advance(int64_t nowMs) {
    if (state_ != State::Playing) return;
    elapsedMs_ += static_cast<double>(nowMs - lastMs_) * timeScale_;
    lastMs_ = nowMs;
    const SequencePosition position = positionAt(*sequence_, elapsedMs_);
    assign(frame_, position.frame);
    if (!position.ended) return;
    // Set before the handlers run, so that a `play()` inside one restarts the sequence instead of
    // returning early as already playing.
    state_ = State::Ended;
    raiseEnd();
}

std::optional<int64_t> Sprite::endMs() const {
    if (state_ != State::Playing || sequence_->loopCount <= 0) return std::nullopt;
    // Loops count from 0, so the start of loop `loopCount` is the end of the last one.
    const double left = frameStartMs(*sequence_, sequence_->loopCount, 1) - elapsedMs_;
    // Rounds up so the frame asked for does not come before the end: 301 ms left at scale 2 give
    // 151 ms.
    return lastMs_ + static_cast<int64_t>(std::ceil(std::max(0.0, left) / timeScale_));
}

void Sprite::raiseEnd() {
    // Handlers may play again, remove this sprite or change the listeners while they run.
    const auto self = std::static_pointer_cast<Sprite>(shared_from_this());
    const SpriteEvent event{"sprite", "end", self};
    // Iterating a copy lets handlers add or remove listeners. One added now waits for the next
    // end; one removed is skipped by the check below.
    const auto snapshot = listeners_;
    for (const Listener& entry : snapshot) {
        if (isRemoved()) return;
        const bool registered = std::any_of(listeners_.begin(), listeners_.end(),
                                            [&](const Listener& l) { return l.id == entry.id; });
        if (registered) entry.fn(event);
    }
}

const SpriteFrame* Sprite::shownFrame() const {
    if (!info_ || !sequence_) return nullptr;
    // Both numbers count from 1: frame 3 of a sequence starting at 5 is frame 7 of the set.
    return &info_->set->frame(sequence_->startFrame + frame_ - 1);
}

Rect Sprite::localBounds() const {
    const SpriteFrame* frame = shownFrame();
    if (!frame) return {};
    const Size& source = frame->spriteSourceSize;
    // For a 100 by 60 source frame with reference (10, 20), the top left is (-60, -50).
    return {-info_->xReference - source.width / 2, -info_->yReference - source.height / 2, source.width,
            source.height};
}

std::optional<Rect> Sprite::drawnBounds() const {
    const SpriteFrame* frame = shownFrame();
    if (!frame) return Rect{};
    const Rect source = localBounds();
    const Rect place = frame->placeInSource();
    return Rect{source.x + place.x, source.y + place.y, place.width, place.height};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) const {
    const SpriteFrame* frame = shownFrame();
    // A missing image still goes to the renderer with its path; a disposed sheet also has a null
    // image, so it needs its own test.
    if (!frame || frame->textureRect.empty() || info_->set->sheet()->isDisposed()) return;
    ImageDraw d;
    d.image = info_->set->sheet()->image();
    d.path = info_->set->sheet()->imagePath();
    d.source = frame->textureRect;
    d.dest = *drawnBounds();
    d.paint = {state.transform, state.alpha, tint()};
    renderer.drawImage(d);
}

void Sprite::markRemoved() {
    DisplayObject::markRemoved();
    listeners_.clear();
    // Being idle makes `advance` return at once, even if the animator still lists the sprite.
    state_ = State::Idle;
}

}  // namespace platform
