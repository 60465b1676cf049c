#include "ui/control/MyEffect.hpp"

#include "libs/enum/EffectType.hpp"

namespace ui::control {

namespace EffectType = libs::enum_::EffectType;

MyEffect::MyEffect(platform::AudioDevice& device) : device_(device) {
    for (int id = EffectType::kFirstNumber; id <= EffectType::kLastNumber; ++id)
        bank_[id] = device_.loadSound(platform::DirectoryKind::Resource, *EffectType::soundFile(id));
    dovik_ = device_.loadSound(platform::DirectoryKind::Resource, std::string(EffectType::kDovikFile));
}

void MyEffect::play(int effectId) {
    auto it = bank_.find(effectId);
    if (it == bank_.end()) {
        log_.warn("no such effect", effectId);
        return;
    }
    start(it->second);
}

void MyEffect::playDovik() {
    start(dovik_);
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
    for (int channel = kFirstMutedChannel; channel <= device_.channelCount(); ++channel)
        device_.setVolume(channel, volume);
}

}  // namespace ui::control
