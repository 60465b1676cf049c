#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/audio/AudioDevice.hpp"
#include "platform/log/Logger.hpp"

namespace ui::control {

// The bank of short sound effects, by the ids of EffectType, and the publisher's jingle. Effects play once on
// the first free channel from 3; channel 1 belongs to the music and channel 2 to the pause between tracks.
class MyEffect {
  public:
    static constexpr int kFirstEffectChannel = 3;
    static constexpr int kFirstMutedChannel = 2;

    // Loads every effect sound and the jingle; missing files are skipped (logged by the device).
    explicit MyEffect(platform::AudioDevice& device);

    // Plays the effect of that id (1 to 55); an unknown id is logged and ignored.
    void play(int effectId);
    // Plays the jingle (EffectType::DOVIK).
    void playDovik();
    // Volume 1 (on) or 0 (off) on every channel from 2 to the last; the music channel keeps its volume.
    void on();
    void off();

  private:
    void setVolume(double volume);
    void start(const platform::ClipPtr& clip);
    // Sounds are decoded when first played, not all before the first frame.
    const platform::ClipPtr& clip(int key, const std::string& file);

    static constexpr int kDovikKey = -1;
    platform::AudioDevice& device_;
    std::map<int, platform::ClipPtr> bank_;  // by effect id, the jingle under kDovikKey
    platform::Logger log_{"MyEffect"};
};

}  // namespace ui::control
