/*
 * Plays clips through SDL_mixer for the ChannelMixer base, whose channels count from 1 while the
 * mixer's count from 0. decode loads a file into a Clip holding a chunk or a music handle, and
 * startOutput notes the playback id and plays it. When an output ends, the mixer calls a static
 * function that finds the device through instance_ and passes the channel and id to
 * outputFinished. These callbacks can run on the audio thread, so the ids they read are atomic.
 * The device and its clips share one Session, so the mixer closes after the last of them lets go.
 */
#include "platform/audio/SdlAudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace platform {

namespace {

// Scales a volume of 0 to 1 to the mixer's 0 to 128, rounding to nearest: 0.5 gives 64.
int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Works from the opened output format, because the mixer converts a chunk to it on loading. At
// 44100 Hz, 16-bit stereo, a second is 44100 * 2 * 2 = 176400 bytes, so a chunk of 88200 bytes
// lasts 500 ms. The result is 0 when no output is open.
int64_t chunkDurationMs(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    const int64_t bytesPerSecond =
        static_cast<int64_t>(frequency) * channels * static_cast<int64_t>(SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? static_cast<int64_t>(chunk.alen) * 1000 / bytesPerSecond : 0;
}

}  // namespace

// The opened SDL audio subsystem and mixer; closed when the device and every clip it made are gone.
class SdlAudioDevice::Session {
  public:
    // Undoes the opening steps in reverse; the audio subsystem goes last because the mixer runs on
    // it.
    ~Session() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

// Owns either a chunk or a music handle; the constructor used leaves the other one null, and
// startOutput picks the kind of playback by that.
class SdlAudioDevice::Clip final : public AudioClip {
  public:
    Clip(std::string name, std::shared_ptr<Session> session, Mix_Chunk* chunk)
        : AudioClip(std::move(name), ClipKind::Sound, chunkDurationMs(*chunk)),
          session_(std::move(session)),
          chunk_(chunk) {}
    Clip(std::string name, std::shared_ptr<Session> session, Mix_Music* music)
        : AudioClip(std::move(name), ClipKind::Stream, musicDurationMs(music)),
          session_(std::move(session)),
          music_(music) {}
    // The handle is freed in the body, before the session_ member is released, so the mixer is
    // still open even if this clip holds the last reference.
    ~Clip() override {
        if (chunk_) Mix_FreeChunk(chunk_);
        if (music_) Mix_FreeMusic(music_);
    }
    Mix_Chunk* chunk() const { return chunk_; }
    Mix_Music* music() const { return music_; }

  private:
    // Static, as it runs for the base class initializer before music_ is set. The mixer reports an
    // unknown length as a negative number, which becomes 0 here.
    static int64_t musicDurationMs(Mix_Music* music) {
        const double seconds = Mix_MusicDuration(music);
        return seconds > 0 ? static_cast<int64_t>(std::lround(seconds * 1000)) : 0;
    }

    std::shared_ptr<Session> session_;
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
};

// The mixer's finish callbacks carry no user pointer, so they reach the device through this; it
// also limits the process to one open device.
std::atomic<SdlAudioDevice*> SdlAudioDevice::instance_{nullptr};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(EventLoop& loop, Files files, Options options) {
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(loop, std::move(files), options));
}

// On failure session_ stays null, which tells the destructor that there is nothing to unhook.
SdlAudioDevice::SdlAudioDevice(EventLoop& loop, Files files, Options options)
    : ChannelMixer(loop, std::move(files), options.channelCount),
      channelPlayback_(std::make_unique<std::atomic<uint64_t>[]>(static_cast<std::size_t>(channelCount()))) {
    SdlAudioDevice* expected = nullptr;
    // Claims the slot only if it is empty, so a second device leaves the first one's callbacks
    // alone.
    if (!instance_.compare_exchange_strong(expected, this)) {
        setUnavailable("another audio device is open");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        setUnavailable(SDL_GetError());
        // Gives the slot back so that a later device can try to open.
        instance_ = nullptr;
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, options.chunkSize) != 0) {
        // The error text is read before the cleanup calls, which could replace it.
        setUnavailable(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        instance_ = nullptr;
        return;
    }
    session_ = std::make_shared<Session>();
    Mix_AllocateChannels(channelCount());
    // Hooked up last, once instance_ and the playback ids the callbacks read are in place.
    Mix_ChannelFinished(&SdlAudioDevice::channelFinished);
    Mix_HookMusicFinished(&SdlAudioDevice::musicFinished);
    log().info("audio opened", {{"driver", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : ""},
                                {"channels", channelCount()}});
}

SdlAudioDevice::~SdlAudioDevice() {
    // Called here and not left to the base destructor, where virtual output calls would no longer
    // reach this class.
    shutdown();
    if (!session_) return;
    // Both calls lock the audio device, so no callback runs once they return.
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    instance_ = nullptr;
}

void SdlAudioDevice::channelFinished(int mixerChannel) {
    SdlAudioDevice* self = instance_.load();
    if (!self || mixerChannel < 0 || mixerChannel >= self->channelCount()) return;
    // Mixer channel 0 is reported as channel 1, with the id last stored for it.
    self->outputFinished(mixerChannel + 1,
                         self->channelPlayback_[static_cast<std::size_t>(mixerChannel)].load());
}

void SdlAudioDevice::musicFinished() {
    SdlAudioDevice* self = instance_.load();
    if (self) self->outputFinished(self->musicChannel_.load(), self->musicPlayback_.load());
}

ClipPtr SdlAudioDevice::decode(const std::string& name, const std::filesystem::path& path, ClipKind kind,
                               std::string& error) {
    std::error_code ignored;
    // The error_code overload keeps a file system failure from throwing; it counts as a missing
    // file.
    if (!std::filesystem::is_regular_file(path, ignored)) {
        error = "missing file";
        return nullptr;
    }
    if (kind == ClipKind::Sound) {
        if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str()))
            return std::make_shared<Clip>(name, session_, chunk);
    } else if (Mix_Music* music = Mix_LoadMUS(path.c_str())) {
        return std::make_shared<Clip>(name, session_, music);
    }
    error = Mix_GetError();
    return nullptr;
}

const SdlAudioDevice::Clip* SdlAudioDevice::ownClip(const AudioClip& clip) const {
    const auto* own = dynamic_cast<const Clip*>(&clip);
    if (!own) log().error("clip of another audio device", clip.name());
    return own;
}

bool SdlAudioDevice::startOutput(int channel, const AudioClip& clip, int loops, uint64_t playbackId) {
    const Clip* own = ownClip(clip);
    if (!own) return false;
    if (own->chunk()) {
        // Stored before playback starts, so that a finish report arriving at once already carries
        // this id.
        channelPlayback_[static_cast<std::size_t>(channel - 1)] = playbackId;
        if (Mix_PlayChannel(channel - 1, own->chunk(), loops) >= 0) return true;
    } else {
        musicPlayback_ = playbackId;
        musicChannel_ = channel;
        // The mixer counts passes for music (0 and 1 both play once) but repeats for chunks.
        if (Mix_PlayMusic(own->music(), loops < 0 ? -1 : loops + 1) == 0) return true;
    }
    log().warn("mixer refused to play", {{"clip", clip.name()}, {"error", Mix_GetError()}});
    return false;
}

// The channel matters for sounds only; the mixer has a single music output.
void SdlAudioDevice::haltOutput(int channel, const AudioClip& clip) {
    if (clip.kind() == ClipKind::Sound)
        Mix_HaltChannel(channel - 1);
    else
        Mix_HaltMusic();
}

void SdlAudioDevice::pauseOutput(int channel, const AudioClip& clip, bool paused) {
    if (clip.kind() == ClipKind::Sound)
        paused ? Mix_Pause(channel - 1) : Mix_Resume(channel - 1);
    else
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void SdlAudioDevice::rewindOutput(int channel, const AudioClip& clip, int loops, uint64_t playbackId) {
    if (clip.kind() == ClipKind::Stream) {
        // Music seeks in place, so it takes the new id and stays on its channel.
        musicPlayback_ = playbackId;
        Mix_RewindMusic();
        return;
    }
    // Chunks cannot seek: halt under the old id (its report is then ignored) and start again.
    Mix_HaltChannel(channel - 1);
    startOutput(channel, clip, loops, playbackId);
}

void SdlAudioDevice::volumeOutput(int channel, const AudioClip& clip, double volume) {
    if (clip.kind() == ClipKind::Sound)
        Mix_Volume(channel - 1, mixerVolume(volume));
    else
        Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace platform
