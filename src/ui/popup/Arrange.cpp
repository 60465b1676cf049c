/*
 * Fills the shared cool-time popup with the texts and the request of the warehouse arrangement.
 * The base class gets its settings in the constructor and this class supplies three steps:
 * buildTexts() creates the lines, updateTexts() sets the reward for the warehouse's level, and
 * execute() sends the request and hands the gain to the town.
 */
#include "ui/popup/Arrange.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/CoinAct.hpp"
#include "libs/enum/CollectedType.hpp"
#include "libs/enum/CooltimeActType.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MagicGemType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/Town.hpp"

namespace ui::popup {

namespace {

constexpr double kDescriptionTop = 64;
constexpr double kRewardTop = 197;

}  // namespace

Arrange::Arrange(Client& client)
    : CooltimeActionPopup(client, {.sceneName = kSceneName,
                                   .popupType = "ARRANGE",
                                   .titleType = "UI",
                                   .titleKey = "BUTTON_ARRANGE",
                                   .slot = libs::enum_::CooltimeActType::Arrange,
                                   .gemEntry = libs::enum_::MagicGemType::ARRANGE,
                                   .coinAct = libs::enum_::CoinAct::CT_ARRANGE,
                                   .separator = " ",
                                   .countdownColor = libs::enum_::MyColorCode::get("YELLOW")}),
      service_(libs::model::ModelContext::of(client)),
      gathering_(libs::model::ModelContext::of(client)) {}

void Arrange::buildTexts(control::BasePopup& frame) {
    addPanelText(frame, client().text.getDesc("DESC", "ARRANGE"), kDescriptionTop);
    // Created empty, since the amounts depend on the level that updateTexts() looks up.
    reward_ = addPanelText(frame, "", kRewardTop);
}

void Arrange::updateTexts() {
    // The selected warehouse's level, or the first level when the screen was opened without it.
    const nlohmann::json& building = client().var.selectedBuilding.data;
    // Another building may still be selected, and its level would give the wrong amounts, so level
    // 1 is used then. It also stands in when the warehouse's data has no MainLv.
    const bool warehouse = cls::utils::jsonInt(building, "id") == kWarehouse;
    const int level = warehouse ? cls::utils::jsonInt32(building, "MainLv", 1) : 1;
    const nlohmann::json values = gathering_.getVal(kWarehouse, level);
    reward_->update("-" + client().text.getDesc2("DESC", "ARRANGE", {values["v1"], values["v2"]}));
}

void Arrange::execute() {
    service_.Arrange([this](const libs::service::ServiceValue& value) {
        if (failed(value)) {
            // The button is disabled after the busy state is lifted, so it ends up disabled
            // whatever setBusy() does to it.
            setBusy(false);
            executeButton()->setDisable(true);
            return;
        }
        Client& c = client();
        const nlohmann::json& reply = value.value();
        c.effects.play(libs::enum_::EffectType::ARRANGE);
        c.masterData.update(cls::utils::jsonObject(reply, "User"));
        callHook(c.hooks.menuRefresh);
        // The popup closes before the gain is placed, so the gain floats over the town and not
        // behind the popup.
        close();
        const nlohmann::json& reward = cls::utils::jsonObject(reply, "Reward");
        const auto icon = libs::enum_::CollectedType::arrangeReward(cls::utils::jsonInt32(reward, "RType"));
        Town* town = Town::find(c.platform.loop.scenes());
        // The town scene may not exist, and a reward type without an icon gives no value. Only the
        // floating gain is skipped then, as the player data was updated above.
        if (town && icon)
            town->resultCollected(town->placeGain(
                kWarehouse,
                {.imgType = control::GainIcon::of(*icon), .amount = reward.value("V1", nlohmann::json())}));
    });
}

}  // namespace ui::popup
