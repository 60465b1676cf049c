/*
 * Keeps the state of each channel and drives the output through the virtual functions a subclass
 * supplies. Playbacks leave their channel through end, which queues the callback. The poller runs
 * update on the loop, which takes in the finishes reported by the output, advances the fades and
 * then delivers the queued callbacks. Playback ids tie a finish report to the playback it belongs
 * to.
 */
#include "platform/audio/ChannelMixer.hpp"

#include <algorithm>

#include "platform/loop/EventLoop.hpp"

namespace platform {

// At least one channel exists, even when zero or a negative count is asked for.
ChannelMixer::ChannelMixer(EventLoop& loop, Files files, int channelCount)
    : loop_(loop), files_(std::move(files)), channels_(static_cast<std::size_t>(std::max(channelCount, 1))) {
    pollerId_ = loop_.addPoller([this] { update(); });
}

ChannelMixer::~ChannelMixer() {
    if (pollerId_) loop_.removePoller(pollerId_);
}

// Must run while the subclass is still alive, because end calls its haltOutput. The queue is
// cleared after the loop since end fills it, which is what keeps these ends unreported. Zeroing
// the poller id makes a second call and the destructor skip the removal.
void ChannelMixer::shutdown() {
    for (int channel = 1; channel <= channelCount(); ++channel) end(channel, false);
    pending_.clear();
    if (pollerId_) loop_.removePoller(pollerId_);
    pollerId_ = 0;
}

void ChannelMixer::setUnavailable(std::string reason) {
    // An empty reason is what marks the device as available, so it has to be replaced.
    unavailableReason_ = reason.empty() ? "unknown reason" : std::move(reason);
}

bool ChannelMixer::usable(const char* operation) {
    if (available()) return true;
    if (!reportedUnavailable_) {
        reportedUnavailable_ = true;
        log_.warn("no audio output; sounds are skipped",
                  {{"reason", unavailableReason_}, {"operation", operation}});
    }
    return false;
}

bool ChannelMixer::validChannel(int channel, const char* operation) const {
    if (channel >= 1 && channel <= channelCount()) return true;
    log_.warn("audio channel out of range", {{"channel", channel}, {"operation", operation}});
    return false;
}

ClipPtr ChannelMixer::loadSound(DirectoryKind dir, const std::string& name) {
    if (!usable("loadSound")) return nullptr;
    const auto key = std::make_pair(dir, name);
    if (auto it = sounds_.find(key); it != sounds_.end()) return it->second;
    ClipPtr clip = load(dir, name, ClipKind::Sound);
    // A failed load is stored as null too, so the file is not tried or logged again until
    // releaseSounds.
    sounds_.emplace(key, clip);
    return clip;
}

ClipPtr ChannelMixer::loadStream(DirectoryKind dir, const std::string& name) {
    if (!usable("loadStream")) return nullptr;
    return load(dir, name, ClipKind::Stream);
}

ClipPtr ChannelMixer::load(DirectoryKind dir, const std::string& name, ClipKind kind) {
    const auto path = files_.pathOf(dir, name);
    if (!path) return nullptr;  // refused and logged by Files
    std::string error;
    ClipPtr clip = decode(name, *path, kind, error);
    if (!clip) log_.warn("sound skipped", {{"file", name}, {"reason", error}});
    return clip;
}

int ChannelMixer::play(const ClipPtr& clip, PlayOptions options) {
    if (!usable("play") || !clip) return 0;
    int channel = options.channel;
    if (channel == 0) {
        channel = freeChannel(std::max(options.firstChannel, 1));
        if (channel == 0) {
            log_.debug("no free audio channel; sound dropped",
                       {{"clip", clip->name()}, {"from", options.firstChannel}});
            return 0;
        }
    } else if (!validChannel(channel, "play")) {
        return 0;
    }
    // Ending the old playback first also settles its fade, so the volume read for a new fade-in is
    // the channel's set volume, not a half-faded one.
    end(channel, false);
    if (clip->kind() == ClipKind::Stream)
        for (int other = 1; other <= channelCount(); ++other)
            if (at(other).clip && at(other).clip->kind() == ClipKind::Stream) end(other, false);

    Channel& slot = at(channel);
    if (options.fadeInMs > 0) {
        // The ramp takes the set volume as its goal before the volume drops to 0. With a volume of
        // 0.8 it runs from 0 to 0.8, and the output starts silent.
        slot.ramp = Ramp{0, slot.volume, loop_.nowMs(), options.fadeInMs, false, true};
        loop_.requestFrame();
        slot.volume = 0;
    }
    const uint64_t id = ++nextPlaybackId_;
    volumeOutput(channel, *clip, slot.volume);
    // The slot is filled only after the output has started. On failure the channel stays free, a
    // fade-in's goal becomes the volume again and onEnd is not called.
    if (!startOutput(channel, *clip, options.loops, id)) {
        log_.warn("sound cannot start", {{"clip", clip->name()}, {"channel", channel}});
        if (slot.ramp && slot.ramp->endsWithPlayback) slot.volume = slot.ramp->to;
        slot.ramp.reset();
        return 0;
    }
    slot.clip = clip;
    slot.playbackId = id;
    slot.onEnd = std::move(options.onEnd);
    slot.loops = options.loops;
    slot.paused = false;
    return channel;
}

void ChannelMixer::end(int channel, bool completed) {
    Channel& slot = at(channel);
    if (!slot.clip) return;
    // The local handle keeps the clip alive for haltOutput and for its name below, even if the
    // slot held the last one.
    const ClipPtr clip = std::move(slot.clip);
    slot.clip.reset();
    if (!completed) haltOutput(channel, *clip);
    // A fade cut short jumps to its goal: a fade-in to 0.8 stopped at 0.3 leaves the channel at
    // 0.8, a fade-out leaves it at 0.
    if (slot.ramp && slot.ramp->endsWithPlayback) {
        slot.volume = slot.ramp->to;
        slot.ramp.reset();
    }
    slot.paused = false;
    // Queued rather than called, so user code does not run in the middle of play or stop.
    pending_.push_back({std::move(slot.onEnd), {channel, clip->name(), completed}});
    loop_.requestFrame();
    slot.onEnd = nullptr;
}

void ChannelMixer::forEachTarget(int channel, const char* operation, void (ChannelMixer::*action)(int)) {
    if (channel == kAllChannels) {
        for (int each = 1; each <= channelCount(); ++each) (this->*action)(each);
    } else if (validChannel(channel, operation)) {
        (this->*action)(channel);
    }
}

void ChannelMixer::stop(int channel) {
    forEachTarget(channel, "stop", &ChannelMixer::stopOne);
}

void ChannelMixer::pause(int channel) {
    forEachTarget(channel, "pause", &ChannelMixer::pauseOne);
}

void ChannelMixer::resume(int channel) {
    forEachTarget(channel, "resume", &ChannelMixer::resumeOne);
}

void ChannelMixer::setPaused(int channel, bool paused) {
    Channel& slot = at(channel);
    if (!slot.clip || slot.paused == paused) return;
    slot.paused = paused;
    pauseOutput(channel, *slot.clip, paused);
}

void ChannelMixer::rewind(int channel) {
    if (!validChannel(channel, "rewind")) return;
    Channel& slot = at(channel);
    if (!slot.clip) return;
    // A new id makes a finish report already waiting for the earlier pass stale, so update does
    // not end the restarted playback.
    slot.playbackId = ++nextPlaybackId_;
    rewindOutput(channel, *slot.clip, slot.loops, slot.playbackId);
    if (slot.paused) pauseOutput(channel, *slot.clip, true);
}

void ChannelMixer::setVolume(int channel, double volume) {
    if (!validChannel(channel, "setVolume")) return;
    Channel& slot = at(channel);
    // Setting a volume cancels any running fade. A cancelled fade-out no longer stops the
    // playback.
    slot.ramp.reset();
    slot.volume = std::clamp(volume, 0.0, 1.0);
    if (slot.clip) volumeOutput(channel, *slot.clip, slot.volume);
}

double ChannelMixer::volume(int channel) const {
    return channel >= 1 && channel <= channelCount() ? at(channel).volume : 0;
}

void ChannelMixer::fadeTo(int channel, double volume, int64_t ms) {
    // Handling zero and negative times here also keeps the duration positive for the division in
    // applyRamps.
    if (ms <= 0) return setVolume(channel, volume);
    if (!validChannel(channel, "fadeTo")) return;
    Channel& slot = at(channel);
    slot.ramp = Ramp{slot.volume, std::clamp(volume, 0.0, 1.0), loop_.nowMs(), ms, false, false};
    loop_.requestFrame();
}

void ChannelMixer::fadeOut(int channel, int64_t ms) {
    if (!validChannel(channel, "fadeOut")) return;
    Channel& slot = at(channel);
    if (!slot.clip) return;
    if (ms <= 0) {
        // The ramp goes first; otherwise end would raise the volume to the goal of an unfinished
        // fade-in.
        slot.ramp.reset();
        slot.volume = 0;
        end(channel, false);
        return;
    }
    slot.ramp = Ramp{slot.volume, 0, loop_.nowMs(), ms, true, true};
    loop_.requestFrame();
}

bool ChannelMixer::isPlaying(int channel) const {
    return channel >= 1 && channel <= channelCount() && at(channel).clip && !at(channel).paused;
}

bool ChannelMixer::isPaused(int channel) const {
    return channel >= 1 && channel <= channelCount() && at(channel).clip && at(channel).paused;
}

int ChannelMixer::freeChannel(int from) const {
    for (int channel = std::max(from, 1); channel <= channelCount(); ++channel)
        if (!at(channel).clip) return channel;
    return 0;
}

void ChannelMixer::update() {
    // Finishes are handled before fades, so a playback that ran out just as its fade-out ended is
    // reported as completed.
    for (const FinishedQueue::Entry& finished : finished_.take()) {
        if (finished.channel < 1 || finished.channel > channelCount()) continue;
        const Channel& slot = at(finished.channel);
        if (slot.clip && slot.playbackId == finished.playbackId) end(finished.channel, true);
    }
    applyRamps(loop_.nowMs());
    // Callbacks may call play or stop, which add to pending_. Working on a moved batch keeps the
    // iteration valid and leaves the new ends for the next update.
    auto batch = std::move(pending_);
    pending_.clear();
    for (PendingEnd& pending : batch)
        if (pending.callback) pending.callback(pending.end);
}

void ChannelMixer::applyRamps(int64_t nowMs) {
    for (int channel = 1; channel <= channelCount(); ++channel) {
        Channel& slot = at(channel);
        if (!slot.ramp) continue;
        // Copied because the slot's ramp is reset before stopAtEnd is read.
        const Ramp ramp = *slot.ramp;
        const double progress = std::clamp(
            static_cast<double>(nowMs - ramp.startMs) / static_cast<double>(ramp.durationMs), 0.0, 1.0);
        // From 0 to 0.8 over 500 ms, 125 ms in: progress is 0.25 and the volume 0.2. Pausing does
        // not hold a fade back.
        slot.volume = ramp.from + (ramp.to - ramp.from) * progress;
        if (slot.clip) volumeOutput(channel, *slot.clip, slot.volume);
        if (progress < 1) {
            loop_.requestFrame();
            continue;
        }
        slot.ramp.reset();
        if (ramp.stopAtEnd) end(channel, false);
    }
}

}  // namespace platform
