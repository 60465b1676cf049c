/*
 * Connects the hero career screens to the client: five are registered as scenes, while the
 * dispatch confirmation is a single overlay kept alive by the lambda bound to its opener.
 */
#include "ui/HeroCareerScenes.hpp"

#include <memory>

#include "Client.hpp"
#include "ui/SceneRegistration.hpp"
#include "ui/popup/Dispatch.hpp"
#include "ui/popup/DispatchAlert.hpp"
#include "ui/popup/HeroAudience.hpp"
#include "ui/popup/HeroDispatch.hpp"
#include "ui/popup/HeroHireList.hpp"
#include "ui/popup/HeroRebirth.hpp"

namespace ui {
void registerHeroCareerScenes(Client& client) {
    registerClientScene<popup::HeroHireList>(client);
    registerClientScene<popup::HeroAudience>(client);
    registerClientScene<popup::HeroRebirth>(client);
    registerClientScene<popup::Dispatch>(client);
    registerClientScene<popup::HeroDispatch>(client);
    auto alert = std::make_shared<popup::DispatchAlert>(client);
    client.myLink.goDispatchAlert.bind(
        [alert](const nlohmann::json& dispatch, popup::DispatchAlert::Completion completion) {
            // The completion is moved on, not copied, so this lambda must not use it after the
            // call.
            alert->open(dispatch, std::move(completion));
        });
}

}  // namespace ui
