/*
 * Configures the shared cool-time popup for donating and supplies its description and its request.
 * The base class receives the scene name, texts, cool-time slot and gem price entry through the
 * constructor; execute() sends the donation and handles the reply.
 */
#include "ui/popup/Donate.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/CoinAct.hpp"
#include "libs/enum/CooltimeActType.hpp"
#include "libs/enum/MagicGemType.hpp"
#include "ui/TownCooltime.hpp"

namespace ui::popup {

namespace {

constexpr double kDescriptionTop = 64;

}  // namespace

Donate::Donate(Client& client)
    : CooltimeActionPopup(client, {.sceneName = kSceneName,
                                   .popupType = "DONATE",
                                   .titleType = "BUTTON",
                                   .titleKey = "DONATE",
                                   .slot = libs::enum_::CooltimeActType::Donate,
                                   .gemEntry = libs::enum_::MagicGemType::DONATE,
                                   .coinAct = libs::enum_::CoinAct::CT_DONATE,
                                   .separator = " : ",
                                   .openSound = OpenSound::OnWillEnter}),
      service_(libs::model::ModelContext::of(client)) {}

void Donate::buildTexts(control::BasePopup& frame) {
    addPanelText(frame, client().text.getDesc("DESC", "DONATE"), kDescriptionTop);
}

void Donate::execute() {
    service_.Donate([this](const libs::service::ServiceValue& value) {
        // A failure only lifts the busy state: the popup stays open and the donation can be tried
        // again.
        if (failed(value)) {
            setBusy(false);
            return;
        }
        Client& c = client();
        const nlohmann::json& reply = value.value();
        // A race without a sound yields an empty value, and nothing is played.
        if (const auto sound = raceSound(cls::utils::jsonInt32(c.masterData.User, "RaceId")))
            c.effects.play(*sound);
        // The user record is updated before the menu hook runs, so a redraw there reads the new
        // values. The popup closes before the result is shown.
        c.masterData.update(cls::utils::jsonObject(reply, "User"));
        callHook(c.hooks.menuRefresh);
        close();
        callHook(c.hooks.resultDonate, cls::utils::jsonObject(reply, "Bless"));
    });
}

}  // namespace ui::popup
