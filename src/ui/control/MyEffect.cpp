/*
 * Plays short sounds by id, and one jingle, through the audio device, loading each clip on first
 * use and keeping it for later plays.
 */
#include "ui/control/MyEffect.hpp"

#include <optional>

#include "libs/enum/EffectType.hpp"

namespace ui::control {

namespace EffectType = libs::enum_::EffectType;

MyEffect::MyEffect(platform::AudioDevice& device) : device_(device) {}

void MyEffect::play(int effectId) {
    const std::optional<std::string> file =
        effectId >= EffectType::kFirstNumber && effectId <= EffectType::kLastNumber
            ? EffectType::soundFile(effectId)
            : std::nullopt;
    if (!file) {
        log_.warn("no such effect", effectId);
        return;
    }
    start(clip(effectId, *file));
}

void MyEffect::playDovik() {
    start(clip(kDovikKey, std::string(EffectType::kDovikFile)));
}

const platform::ClipPtr& MyEffect::clip(int key, const std::string& file) {
    const auto [it, added] = bank_.try_emplace(key);
    // The result is kept even when it is null, so a sound that failed to load is not asked for
    // again; `start` then skips it.
    if (added) it->second = device_.loadSound(platform::DirectoryKind::Resource, file);
    return it->second;
}

void MyEffect::start(const platform::ClipPtr& clip) {
    if (clip) device_.play(clip, {.firstChannel = kFirstEffectChannel});
}

void MyEffect::on() {
    setVolume(1);
}

void MyEffect::off() {
    setVolume(0);
}

void MyEffect::setVolume(double volume) {
    // Channel numbers start at 1, so the last channel equals the count: with 8 channels this sets
    // 2 to 8.
    for (int channel = kFirstMutedChannel; channel <= device_.channelCount(); ++channel)
        device_.setVolume(channel, volume);
}

}  // namespace ui::control
