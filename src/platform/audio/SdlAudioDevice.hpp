#pragma once

#include <atomic>
#include <memory>

#include "platform/audio/ChannelMixer.hpp"

namespace platform {

// Audio through SDL_mixer: sounds are decoded chunks on mixer channel n - 1, a stream is the mixer's music
// and is reported on the channel it was started on. When the output cannot be opened (no device, or another
// SDL device already open) the device stays usable and every call is a no-op, logged once.
class SdlAudioDevice final : public ChannelMixer {
  public:
    struct Options {
        int channelCount = 32;
        int frequency = 44100;
        int chunkSize = 1024;
    };

    static std::unique_ptr<SdlAudioDevice> open(EventLoop& loop, Files files, Options options);
    static std::unique_ptr<SdlAudioDevice> open(EventLoop& loop, Files files) {
        return open(loop, std::move(files), Options{});
    }
    ~SdlAudioDevice() override;

  private:
    class Session;
    class Clip;

    SdlAudioDevice(EventLoop& loop, Files files, Options options);

    ClipPtr decode(const std::string& name, const std::filesystem::path& path, ClipKind kind,
                   std::string& error) override;
    bool startOutput(int channel, const AudioClip& clip, int loops, uint64_t playbackId) override;
    void haltOutput(int channel, const AudioClip& clip) override;
    void pauseOutput(int channel, const AudioClip& clip, bool paused) override;
    void rewindOutput(int channel, const AudioClip& clip, int loops, uint64_t playbackId) override;
    void volumeOutput(int channel, const AudioClip& clip, double volume) override;

    const Clip* ownClip(const AudioClip& clip) const;
    static void channelFinished(int mixerChannel);
    static void musicFinished();

    static std::atomic<SdlAudioDevice*> instance_;

    std::shared_ptr<Session> session_;  // null without output
    std::unique_ptr<std::atomic<uint64_t>[]> channelPlayback_;
    std::atomic<uint64_t> musicPlayback_{0};
    std::atomic<int> musicChannel_{0};
};

}  // namespace platform
