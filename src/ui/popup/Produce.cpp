/*
 * Shows one specialty's production and sends its two requests, production and cool-time reset.
 * Each refresh runs update, which fills texts and countdown from the stored user record and ends
 * in check, the place where both buttons get their normal state. The countdown's callback runs
 * check again, and both reply handlers first store the returned "User" record, because the figures
 * shown are read from there and not from the reply.
 */
#include "ui/popup/Produce.hpp"

#include <algorithm>
#include <array>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/CoinAct.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/Town.hpp"
#include "ui/popup/ActionScreenLayout.hpp"

namespace ui::popup {

namespace {

namespace ET = libs::enum_::EffectType;
using cls::utils::jsonInt;

// The sound table is indexed by item id minus this value, so its order must follow the item ids:
// twelve entries cover 100 to 111.
constexpr int kFirstItem = 100;
constexpr std::array<int, 12> kSounds{ET::S_SILK,       ET::S_WHEEL,  ET::S_IRON, ET::S_POWDER,
                                      ET::S_BOOK,       ET::S_GLASS,  ET::S_COAL, ET::S_DISTILLED,
                                      ET::S_FLAVOLRING, ET::S_SULFUR, ET::S_FUR,  ET::S_CARPET};
// What the stock must hold before production is offered; the server charges its own cost.
const nlohmann::json kThreshold = {{"Gold", 30}, {"Lumber", 10}, {"Stone", 10}, {"Iron", 10}};

constexpr double kTextTop = 64, kTextHeight = 240;
constexpr platform::Point kCountdownAt{30, 340};
constexpr platform::Point kResetAt{305, 330};
constexpr double kButtonBottom = 24;

}  // namespace

// Item 103 gives index 3 and so S_POWDER, while 112 gives index 12, past the end, and no sound.
// The negative test comes first, so the cast to an unsigned index cannot wrap.
std::optional<int> specialtySound(int itemId) {
    const int index = itemId - kFirstItem;
    if (index < 0 || index >= static_cast<int>(kSounds.size())) return std::nullopt;
    return kSounds[static_cast<std::size_t>(index)];
}

Produce::Produce(Client& client)
    : PopupScene(client.controls, "PRODUCE", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)),
      buildings_(libs::model::ModelContext::of(client)) {}

// Reads the current selection at each call; a reply handler that needs the building of its request
// has to capture the type beforehand.
int Produce::buildingType() const {
    return static_cast<int>(jsonInt(client_.var.selectedBuilding.data, "id"));
}

void Produce::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    title_ = action_layout::addTitle(client_, frame, "Loading...");
    text_ = action_layout::addDescription(client_, frame, kTextTop, kTextHeight);
    countdown_ = frame.add(cls::utils::MyTimeLabel::create(
        client_.labels, client_.platform.loop.timers(),
        {.text = "", .x = p.x + kCountdownAt.x, .y = p.y + kCountdownAt.y, .size = cls::utils::H2}));
    reset_ = frame.add(control::MyButton::create(client_.controls, control::MyButtonType::RESET));
    reset_->setPosition(p.x + kResetAt.x, p.y + kResetAt.y);
    // The listener tests the disabled state itself, as the execute handler below does, so a tap on
    // a disabled button starts no request.
    reset_->addTapListener([this](const platform::TapEvent&) {
        if (!reset_->getDisabled()) onReset();
        return true;
    });
    execute_ = action_layout::addActionButton(client_, frame, client_.text.getName("UI", "BUTTON_EXECUTION"),
                                              kButtonBottom, [this] {
                                                  if (!execute_->getDisabled()) execute();
                                              });
}

// The sending flag is cleared before update, since the check at its end would otherwise keep the
// execute button disabled.
void Produce::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.refreshBuilding();
    sending_ = false;
    update();
}

// The countdown's callback works on this popup's buttons, so it is cancelled when the popup stops.
void Produce::stopRunning(control::BasePopup&) {
    if (countdown_) countdown_->cancel();
}

// The text key comes from the menu button pressed last: button 103 gives "SPECIALTY_3". The
// building's production value depends on its main level, taken as 1 when the selection has none.
void Produce::update() {
    const int clicked = client_.hooks.menuLastClicked ? client_.hooks.menuLastClicked().value_or(0) : 0;
    const std::string key = "SPECIALTY_" + std::to_string(clicked - kFirstSpecialtyButton);
    const nlohmann::json& building = client_.var.selectedBuilding.data;
    const nlohmann::json values =
        buildings_.getVal(buildingType(), static_cast<int>(jsonInt(building, "MainLv", 1)));
    title_->update(client_.text.getName("BUTTON", key));
    text_->update(client_.text.getDesc("BUTTON", key, {0, 0, 0, 0, 0, values["v3"]}));

    const nlohmann::json& cooltimes = cls::utils::jsonObject(client_.masterData.User, "CoolTimeProduce");
    const nlohmann::json& entry = cls::utils::jsonObject(cooltimes, std::to_string(buildingType()));
    // "Remain" counts from the last update of the user record, so the time passed since then is
    // taken off: 600 with 45 passed leaves 555. A cool-time already over gives a negative number,
    // which is raised to 0 for the label.
    const int64_t left = static_cast<int64_t>(cls::utils::jsonNumber(entry, "Remain")) -
                         client_.masterData.getTimeAfterLastUpdated();
    countdown_->setTimeLabel({.text = client_.text.getName("UI", "TEXT_REMAIN_TIME"),
                              .remain = std::max<int64_t>(0, left),
                              .callback = [this](cls::utils::MyTimeLabel&) { check(); }});
    // Sets the buttons at once instead of waiting for the label's callback.
    check();
}

bool Produce::check() {
    const bool allowed = client_.validator.checkProduce(buildingType(), kThreshold).allowed;
    execute_->setDisable(!allowed || sending_);
    reset_->setDisable(allowed);
    return allowed;
}

// The flag is set before check, which then disables the button and blocks a second request until
// the reply. The type is captured now, so the gain appears at the building that produced it even
// if the selection has changed.
void Produce::execute() {
    sending_ = true;
    check();
    const int type = buildingType();
    service_.Produce(
        static_cast<int>(jsonInt(client_.var.selectedBuilding.data, "siteId")),
        [this, type](const libs::service::ServiceValue& value) {
            // Cleared before the failure branch, so that its check can enable the button again for
            // another try.
            sending_ = false;
            if (client_.baseFunction.alertFailure(value)) {
                check();
                return;
            }
            const nlohmann::json& reply = value.value();
            const int item = static_cast<int>(jsonInt(reply, "ItemId"));
            if (const auto sound = specialtySound(item)) client_.effects.play(*sound);
            client_.masterData.update(cls::utils::jsonObject(reply, "User"));
            close();
            Town* town = Town::find(client_.platform.loop.scenes());
            // The user record is already updated here; leaving early only skips showing the gain,
            // which needs the town scene and map 1.
            if (!town || client_.currentMap != 1) return;
            town->resultCollected(town->placeGain(type, {.imgType = control::GainIcon::item(item),
                                                         .amount = reply.value("Amount", nlohmann::json())}));
        });
}

void Produce::onReset() {
    const int type = buildingType();
    // The coin action is sent only from the alert's callback. On success, update restarts the
    // countdown from the new record and sets both buttons again; on failure only the execute
    // button is disabled.
    client_.alert.doProduceReset(type, [this, type] {
        client_.commonService.coinActionPrm(
            libs::enum_::CoinAct::ProduceReset, type, [this](const libs::service::ServiceValue& value) {
                if (client_.baseFunction.alertFailure(value)) {
                    execute_->setDisable(true);
                    return;
                }
                client_.masterData.update(cls::utils::jsonObject(value.value(), "User"));
                update();
            });
    });
}

void Produce::goBack() {
    client_.myLink.goTownFade();
}

}  // namespace ui::popup
