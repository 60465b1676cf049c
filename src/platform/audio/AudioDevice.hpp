#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/audio/AudioClip.hpp"
#include "platform/store/Directories.hpp"

namespace platform {

// How a playback ended: `completed` is true when it ran to its end, false when it was stopped (by `stop`, a
// fade-out or another clip started on its channel). Playbacks still running when the device closes end
// unreported.
struct PlaybackEnd {
    int channel = 0;
    std::string clip;
    bool completed = false;
};

using PlaybackCallback = std::function<void(const PlaybackEnd&)>;

struct PlayOptions {
    // The channel to play on, stopping what plays there; 0 picks the first free channel from `firstChannel`.
    int channel = 0;
    int firstChannel = 1;
    // Further passes after the first; -1 repeats until stopped.
    int loops = 0;
    // The channel's volume rises from silence to its set volume over this time.
    int64_t fadeInMs = 0;
    // Called on the event loop when the playback ends, whatever ended it.
    PlaybackCallback onEnd;
};

// Numbered mixing channels from 1 to channelCount(). Every call is safe without a working audio output: then
// loads give null, plays give 0 and the rest do nothing. A channel argument out of range is logged and
// ignored; `kAllChannels` stands for every channel where a call says so.
class AudioDevice {
  public:
    static constexpr int kAllChannels = 0;

    virtual ~AudioDevice() = default;

    // False when no audio output could be opened.
    virtual bool available() const = 0;
    virtual int channelCount() const = 0;

    // A sound is loaded once per directory and name and kept until releaseSounds; a missing or undecodable
    // file gives null, logged once.
    virtual ClipPtr loadSound(DirectoryKind dir, const std::string& name) = 0;
    // A fresh stream of the file each call; null when it cannot be opened.
    virtual ClipPtr loadStream(DirectoryKind dir, const std::string& name) = 0;
    // Forgets the loaded sounds; they are freed once nothing plays them or holds them.
    virtual void releaseSounds() = 0;

    // Starts the clip; gives the channel it plays on, or 0 when it could not start (no free channel, no
    // output, no clip). A stream stops any other stream first.
    virtual int play(const ClipPtr& clip, PlayOptions options) = 0;
    virtual void stop(int channel) = 0;    // kAllChannels stops every channel
    virtual void pause(int channel) = 0;   // kAllChannels pauses every channel
    virtual void resume(int channel) = 0;  // kAllChannels resumes every channel
    // Starts what the channel plays again from its beginning, keeping it paused when it was.
    virtual void rewind(int channel) = 0;

    // Volume from 0 to 1; it stays with the channel for later playbacks.
    virtual void setVolume(int channel, double volume) = 0;
    virtual double volume(int channel) const = 0;
    // Moves the channel's volume to `volume` over the time, on the loop's clock; the playback goes on.
    virtual void fadeTo(int channel, double volume, int64_t ms) = 0;
    // Fades the channel to silence over the time and then stops it (reported as not completed). The channel's
    // volume stays at 0 until set again.
    virtual void fadeOut(int channel, int64_t ms) = 0;

    // True while the channel carries a playback that is not paused.
    virtual bool isPlaying(int channel) const = 0;
    virtual bool isPaused(int channel) const = 0;
    // The first channel from `from` on that carries nothing (neither playing nor paused); 0 when none.
    virtual int freeChannel(int from) const = 0;
};

}  // namespace platform
