/*
 * Plays nothing, but notes the loads, starts and volumes that ChannelMixer sends to its output. A
 * test ends a playback through finishPlayback, which takes the same queue as a real output's
 * report and so shows up at the next update.
 */
#include "platform/audio/RecordingAudioDevice.hpp"

namespace platform {

RecordingAudioDevice::RecordingAudioDevice(EventLoop& loop, int channelCount)
    : ChannelMixer(loop, Files(Directories{"resource", "documents", "temporary"}), channelCount) {}

RecordingAudioDevice::~RecordingAudioDevice() {
    shutdown();
}

void RecordingAudioDevice::finishPlayback(int channel) {
    // Ids stay in the map after a playback ends, hence the check that the channel still carries
    // one.
    if (auto it = playback_.find(channel); it != playback_.end() && (isPlaying(channel) || isPaused(channel)))
        outputFinished(channel, it->second);
}

double RecordingAudioDevice::outputVolume(int channel) const {
    auto it = outputVolume_.find(channel);
    return it == outputVolume_.end() ? 1 : it->second;
}

void RecordingAudioDevice::clearRecords() {
    loads_.clear();
    starts_.clear();
}

ClipPtr RecordingAudioDevice::decode(const std::string& name, const std::filesystem::path&, ClipKind kind,
                                     std::string& error) {
    // Recorded before the missing check, so failed attempts count; sounds served from the cache do
    // not get here.
    loads_.push_back(name);
    if (missing_.count(name)) {
        error = "missing file";
        return nullptr;
    }
    auto it = durations_.find(name);
    return std::make_shared<AudioClip>(name, kind, it == durations_.end() ? kDefaultDurationMs : it->second);
}

bool RecordingAudioDevice::startOutput(int channel, const AudioClip& clip, int loops, uint64_t playbackId) {
    starts_.push_back({channel, clip.name(), clip.kind(), loops});
    playback_[channel] = playbackId;
    return true;
}

void RecordingAudioDevice::rewindOutput(int channel, const AudioClip& clip, int loops, uint64_t playbackId) {
    // A rewind is recorded as another start, and the new id replaces the old one so that
    // finishPlayback reports the id the mixer expects.
    startOutput(channel, clip, loops, playbackId);
}

}  // namespace platform
