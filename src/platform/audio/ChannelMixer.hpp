#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/FinishedQueue.hpp"
#include "platform/log/Logger.hpp"
#include "platform/store/Files.hpp"

namespace platform {

class EventLoop;

// The channel bookkeeping every audio device shares: which clip plays where, volumes and fades on the loop's
// clock, the sound cache, and the delivery of playback ends on the loop (from a poller). A subclass supplies
// the output. Ends the output reports from its own thread are matched by playback id, so a late report of a
// playback that was stopped or replaced is ignored.
class ChannelMixer : public AudioDevice {
  public:
    ~ChannelMixer() override;

    bool available() const override { return unavailableReason_.empty(); }
    int channelCount() const override { return static_cast<int>(channels_.size()); }
    ClipPtr loadSound(DirectoryKind dir, const std::string& name) override;
    ClipPtr loadStream(DirectoryKind dir, const std::string& name) override;
    void releaseSounds() override { sounds_.clear(); }
    int play(const ClipPtr& clip, PlayOptions options) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void rewind(int channel) override;
    void setVolume(int channel, double volume) override;
    double volume(int channel) const override;
    void fadeTo(int channel, double volume, int64_t ms) override;
    void fadeOut(int channel, int64_t ms) override;
    bool isPlaying(int channel) const override;
    bool isPaused(int channel) const override;
    int freeChannel(int from) const override;

  protected:
    ChannelMixer(EventLoop& loop, Files files, int channelCount);

    // Turns every later load and play into a logged no-op.
    void setUnavailable(std::string reason);
    // Stops every channel without reporting and detaches from the loop; subclasses call it before they
    // release their output.
    void shutdown();
    // Any thread: the output finished the playback by itself.
    void outputFinished(int channel, uint64_t playbackId) { finished_.push({channel, playbackId}); }

    // The output, called on the loop. Channels are numbered from 1.
    virtual ClipPtr decode(const std::string& name, const std::filesystem::path& path, ClipKind kind,
                           std::string& error) = 0;
    virtual bool startOutput(int channel, const AudioClip& clip, int loops, uint64_t playbackId) = 0;
    virtual void haltOutput(int channel, const AudioClip& clip) = 0;
    virtual void pauseOutput(int channel, const AudioClip& clip, bool paused) = 0;
    // Restarts the clip from its beginning under a new playback id.
    virtual void rewindOutput(int channel, const AudioClip& clip, int loops, uint64_t playbackId) = 0;
    virtual void volumeOutput(int channel, const AudioClip& clip, double volume) = 0;

    const Logger& log() const { return log_; }

  private:
    struct Ramp {
        double from = 0, to = 0;
        int64_t startMs = 0, durationMs = 0;
        bool stopAtEnd = false;
        bool endsWithPlayback = false;  // a fade-in or fade-out belongs to the playback it was started with
    };
    struct Channel {
        ClipPtr clip;  // null while the channel carries nothing
        uint64_t playbackId = 0;
        PlaybackCallback onEnd;
        int loops = 0;
        bool paused = false;
        double volume = 1;
        std::optional<Ramp> ramp;
    };
    struct PendingEnd {
        PlaybackCallback callback;
        PlaybackEnd end;
    };

    bool usable(const char* operation);
    bool validChannel(int channel, const char* operation) const;
    Channel& at(int channel) { return channels_[static_cast<std::size_t>(channel - 1)]; }
    const Channel& at(int channel) const { return channels_[static_cast<std::size_t>(channel - 1)]; }
    ClipPtr load(DirectoryKind dir, const std::string& name, ClipKind kind);
    void end(int channel, bool completed);
    void setPaused(int channel, bool paused);
    void forEachTarget(int channel, const char* operation, void (ChannelMixer::*action)(int));
    void stopOne(int channel) { end(channel, false); }
    void pauseOne(int channel) { setPaused(channel, true); }
    void resumeOne(int channel) { setPaused(channel, false); }
    void update();
    void applyRamps(int64_t nowMs);

    EventLoop& loop_;
    Files files_;
    Logger log_{"audio"};
    std::vector<Channel> channels_;
    std::map<std::pair<DirectoryKind, std::string>, ClipPtr> sounds_;  // null for files that failed
    std::vector<PendingEnd> pending_;
    FinishedQueue finished_;
    uint64_t nextPlaybackId_ = 0;
    std::string unavailableReason_;
    bool reportedUnavailable_ = false;
    int pollerId_ = 0;
};

}  // namespace platform
