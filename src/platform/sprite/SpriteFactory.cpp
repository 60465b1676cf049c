/*
 * Makes sprites from one loaded sheet module while the factory still holds its claim on that load.
 */
#include "platform/sprite/SpriteFactory.hpp"

#include "platform/log/Logger.hpp"

namespace platform {

SpriteFactory::SpriteFactory(std::string moduleName, std::shared_ptr<LoadedSheet> loaded,
                             std::weak_ptr<SpriteAnimator> animator)
    : moduleName_(std::move(moduleName)), loaded_(std::move(loaded)), animator_(std::move(animator)) {}

const SetInfoTable& SpriteFactory::setInfo() const {
    // Static, so the reference returned after `dispose` stays valid.
    static const SetInfoTable kNone;
    return loaded_ ? loaded_->content()->setInfo : kNone;
}

std::shared_ptr<Sprite> SpriteFactory::newSprite(const std::string& animation) const {
    if (!loaded_) {
        static const Logger log("SpriteFactory");
        log.error("sprite asked of a disposed factory", {{"module", moduleName_}, {"animation", animation}});
        return nullptr;
    }
    // The sprite shares the content, not the `LoadedSheet`, so living sprites do not delay the
    // module's `destroy`.
    return Sprite::create(loaded_->content(), animator_, animation);
}

}  // namespace platform
