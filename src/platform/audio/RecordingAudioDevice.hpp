#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/ChannelMixer.hpp"

namespace platform {

// An audio device without output for tests: it keeps the real channel rules and end delivery, records what
// reaches the output, and lets a test end a playback as if it had played to its end.
class RecordingAudioDevice final : public ChannelMixer {
  public:
    static constexpr int64_t kDefaultDurationMs = 1000;

    struct Start {
        int channel = 0;
        std::string clip;
        ClipKind kind = ClipKind::Sound;
        int loops = 0;
    };

    explicit RecordingAudioDevice(EventLoop& loop, int channelCount = 32);
    ~RecordingAudioDevice() override;

    // Files given here fail to load, as missing or undecodable files do.
    void setMissing(const std::string& name) { missing_.insert(name); }
    void setDuration(const std::string& name, int64_t ms) { durations_[name] = ms; }
    // Behaves from now on like a device whose output could not be opened.
    void disableOutput() { setUnavailable("output disabled by the test"); }

    // Ends the channel's playback as completed; the end is delivered on the next frame.
    void finishPlayback(int channel);

    const std::vector<std::string>& loads() const { return loads_; }
    const std::vector<Start>& starts() const { return starts_; }
    // The volume last sent to the output for the channel.
    double outputVolume(int channel) const;
    void clearRecords();

  private:
    ClipPtr decode(const std::string& name, const std::filesystem::path& path, ClipKind kind,
                   std::string& error) override;
    bool startOutput(int channel, const AudioClip& clip, int loops, uint64_t playbackId) override;
    void haltOutput(int, const AudioClip&) override {}
    void pauseOutput(int, const AudioClip&, bool) override {}
    void rewindOutput(int channel, const AudioClip& clip, int loops, uint64_t playbackId) override;
    void volumeOutput(int channel, const AudioClip&, double volume) override {
        outputVolume_[channel] = volume;
    }

    std::set<std::string> missing_;
    std::map<std::string, int64_t> durations_;
    std::vector<std::string> loads_;
    std::vector<Start> starts_;
    std::map<int, uint64_t> playback_;
    std::map<int, double> outputVolume_;
};

}  // namespace platform
