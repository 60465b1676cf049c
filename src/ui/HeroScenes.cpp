/*
 * Builds the two troop overlays once and binds their openers on `client.myLink`, whose lambdas own
 * them.
 */
#include "ui/HeroScenes.hpp"

#include <memory>

#include "Client.hpp"
#include "ui/popup/MilRecruiting.hpp"
#include "ui/popup/MilitarySelect.hpp"

namespace ui {

void registerHeroOverlays(Client& client) {
    auto recruiting = std::make_shared<popup::MilRecruiting>(client);
    client.myLink.goMilRecruiting.bind(
        [recruiting](std::function<void()> onRecruited) { recruiting->open(std::move(onRecruited)); });
    auto select = std::make_shared<popup::MilitarySelect>(client);
    client.myLink.goMilitarySelect.bind(
        [select](std::shared_ptr<nlohmann::json> formation, int slot, std::function<void()> onClose) {
            select->open(std::move(formation), slot, std::move(onClose));
        });
}

}  // namespace ui
