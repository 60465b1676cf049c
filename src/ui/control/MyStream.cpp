/*
 * Runs an endless cycle of music track and pause, driven by the device's end-of-playback
 * callbacks. `play_town` and `play_field` choose what comes next from `delay_`: a pause when it is
 * set, otherwise a random track through `pick`. When a playback completes, `complete` flips
 * `delay_` and calls the same side again, so options and background are read afresh at each step.
 * `init` breaks the cycle, because a stopped playback does not count as completed.
 */
#include "ui/control/MyStream.hpp"

#include <algorithm>
#include <string>

namespace ui::control {

namespace StreamType = libs::enum_::StreamType;

namespace {

constexpr int kCommonDraws = 6;  // of 10: the share of the common town list
constexpr int kDraws = 10;

}  // namespace

MyStream::MyStream(Context context) : c_(std::move(context)) {}

MyStream::~MyStream() {
    // Dropped first, so that an end callback or fade timer that fires during or after `init` finds
    // its weak pointer expired and does not touch this object.
    alive_.reset();
    init();
}

void MyStream::init() {
    c_.device.stop(kMusicChannel);
    c_.device.stop(kPauseChannel);
    timer_.cancel();
    delay_ = false;
}

bool MyStream::play_town() {
    if (!c_.bgmOn()) return false;
    if (delay_) {
        playPause(Side::Town);
        return true;
    }
    // Draws 1 to 6 take the common list, 7 to 10 the list of the player's race.
    const bool common = c_.random.between(1, kDraws) <= kCommonDraws;
    pick(Side::Town, common ? StreamType::kCommonTownList : c_.raceId());
    return true;
}

bool MyStream::play_field() {
    if (!c_.bgmOn()) return false;
    const std::optional<int> background = c_.fieldBackground();
    if (!background) {
        log_.warn("no background for the field music");
        return false;
    }
    if (!nowid_) {
        nowid_ = background;
    } else if (*nowid_ == *background) {
        // On an unchanged background a running track is left alone; with the channel idle, control
        // falls through to the pause or the next track.
        if (c_.device.isPlaying(kMusicChannel)) return true;
    } else {
        // Another background cuts the old track or pause, and as `init` also clears `delay_`, the
        // new background begins with a track.
        init();
        nowid_ = background;
    }
    if (delay_)
        playPause(Side::Field);
    else
        pick(Side::Field, *background);
    return true;
}

void MyStream::stop() {
    init();
    dispose();
    townPicks_.clear();
    fieldPicks_.clear();
    nowid_.reset();
}

void MyStream::on() {
    if (c_.currentMap() == kTownMap) play_town();
    c_.device.setVolume(kMusicChannel, 1);
}

void MyStream::off() {
    stop();
    c_.device.setVolume(kMusicChannel, 0);
}

void MyStream::pick(Side side, int list) {
    const std::span<const libs::enum_::Track> tracks =
        side == Side::Town ? StreamType::town(list) : StreamType::field(list);
    if (tracks.empty()) {
        log_.warn("no music list", {{"side", side == Side::Town ? "town" : "field"}, {"list", list}});
        return;
    }
    LastPicks& picks = side == Side::Town ? townPicks_ : fieldPicks_;
    const int count = static_cast<int>(tracks.size());
    // The index is 1-based, as in the stored last picks, and is redrawn until it differs from the
    // last one of this list.
    int index = static_cast<int>(c_.random.between(1, count));
    // A list of one track can only repeat it.
    if (auto last = picks.find(list); last != picks.end() && count > 1)
        while (index == last->second) index = static_cast<int>(c_.random.between(1, count));
    picks[list] = index;

    // Lets go of the previous track before the next is loaded, provided the music channel is idle.
    dispose();
    const std::string file(tracks[static_cast<std::size_t>(index - 1)].file);
    handle_ = c_.device.loadStream(platform::DirectoryKind::Documents, file);
    if (!handle_) {
        log_.warn("music track cannot be loaded", file);
        return;
    }
    // Comes before `play`, since the fade of the previous track has left the channel at volume 0.
    playInit(handle_);
    c_.device.play(handle_, {.channel = kMusicChannel, .onEnd = completion(side)});
}

void MyStream::playPause(Side side) {
    if (!pause_) pause_ = c_.device.loadSound(platform::DirectoryKind::Resource, kPauseFile);
    if (pause_) c_.device.play(pause_, {.channel = kPauseChannel, .onEnd = completion(side)});
}

platform::PlaybackCallback MyStream::completion(Side side) {
    return [this, side, alive = std::weak_ptr<char>(alive_)](const platform::PlaybackEnd& end) {
        if (alive.lock()) complete(side, end);
    };
}

void MyStream::complete(Side side, const platform::PlaybackEnd& end) {
    // A playback stopped by `init` or `stop` ends the cycle.
    if (!end.completed) return;
    // The end of a track sets the flag, so a pause follows; the end of the pause clears it, so a
    // track follows.
    delay_ = !delay_;
    proceed(side);
}

void MyStream::playInit(const platform::ClipPtr& track) {
    timer_.cancel();
    const int64_t durationMs = track->durationMs();
    if (durationMs > 0) {
        // A track of 180000 ms starts to fade at 175000 ms; one shorter than 5000 ms starts at
        // once.
        timer_ = c_.timers.after(std::max<int64_t>(0, durationMs - kFadeMs),
                                 [this, alive = std::weak_ptr<char>(alive_)] {
                                     if (alive.lock()) c_.device.fadeTo(kMusicChannel, 0, kFadeMs);
                                 });
    } else {
        log_.debug("track of unknown length plays without a fade", track->name());
    }
    c_.device.setVolume(kMusicChannel, c_.bgmOn() ? 1 : 0);
}

void MyStream::dispose() {
    // A paused track keeps its handle too, as it can still be resumed.
    if (!c_.device.isPlaying(kMusicChannel) && !c_.device.isPaused(kMusicChannel)) handle_.reset();
}

}  // namespace ui::control
