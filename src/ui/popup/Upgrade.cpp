/*
 * Shows the cost and terms of the selected building's next level, sends the order and redraws the
 * town when it succeeds. The selected building record decides between two paths: level 0
 * constructs, any other level upgrades. open() leads to build(), which asks for a quote; onQuote()
 * fills the panel and arms the button; a tap runs onAction(), whose reply ends in onBuilt() or
 * onUpgraded(). Replies carry the value `opening_` had when they were requested, and one from a
 * screen since closed is dropped.
 */
#include "ui/popup/Upgrade.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/Town.hpp"

namespace ui::popup {

namespace {

namespace ET = libs::enum_::EffectType;
using cls::utils::jsonInt;
using libs::enum_::MyColorCode::get;

// The comma depends on what has been gathered so far: {"a", "b"} gives "a,b", and an empty list
// gives an empty line.
std::string joined(const std::vector<std::string>& texts) {
    std::string line;
    for (const std::string& text : texts) line += (line.empty() ? "" : ",") + text;
    return line;
}

}  // namespace

Upgrade::Upgrade(Client& client)
    : client_(client),
      overlay_(client.controls, "UPGRADE"),
      service_(libs::model::ModelContext::of(client)) {}

// The hook may hold a callback that captures `this`, so it must not outlive the object.
Upgrade::~Upgrade() {
    client_.hooks.tutorial.QuestClose = nullptr;
}

int Upgrade::siteId() const {
    return static_cast<int>(jsonInt(client_.var.selectedBuilding.data, "siteId"));
}

int Upgrade::buildingType() const {
    return static_cast<int>(jsonInt(client_.var.selectedBuilding.data, "id"));
}

int Upgrade::level() const {
    return static_cast<int>(jsonInt(client_.var.selectedBuilding.data, "MainLv"));
}

void Upgrade::open(Action onDone, Action onClose) {
    if (overlay_.activity()) return;
    onDone_ = std::move(onDone);
    onClose_ = std::move(onClose);
    ++opening_;
    retryCount_.reset();
    armed_ = false;
    overlay_.open(
        [this](control::BasePopup& frame, const std::function<void()>& close) { build(frame, close); },
        [this] {
            close_ = nullptr;
            client_.hooks.tutorial.QuestClose = nullptr;
            ++opening_;  // replies still on their way find the screen gone
            if (const Action onClose = std::move(onClose_)) onClose();
            onClose_ = nullptr;
        });
}

void Upgrade::close() {
    const auto close = close_;  // the close clears `close_` while it runs
    if (close) close();
}

void Upgrade::build(control::BasePopup& frame, const std::function<void()>& close) {
    close_ = close;
    holdTutorialSlot(client_.platform.loop.lifetimes(), client_.hooks.tutorial.QuestClose,
                     [this] { this->close(); });
    const int lv = level();
    isBuild_ = lv == 0;
    // A record at level 3 is titled "Lv.3 -> 4". The panel must exist before the quote is
    // requested, because arm() and onQuote() write through it.
    panel_ = std::make_unique<control::LevelUpPanel>(
        client_, frame,
        control::LevelUpPanel::Texts{
            .title = cls::utils::jsonText(client_.var.selectedBuilding.data, "name") + " Lv." +
                     std::to_string(lv) + " -> " + std::to_string(lv + 1),
            .condition = "Loading...",
            .action = client_.text.getName("UI", isBuild_ ? "TEXT_CONSTRUCTION" : "TEXT_EXTENSION")},
        [this] { reopenAfterStamina(); },
        [this] {
            if (armed_) onAction();
        });
    arm(false);
    sendQuote();
}

void Upgrade::arm(bool armed) {
    armed_ = armed;
    if (auto* button = panel_->action.get()) button->setDisable(!armed);
}

void Upgrade::sendQuote() {
    auto reply = [this, opening = opening_](const libs::service::ServiceValue& value) {
        // Opened as 1, closed as 2, reopened as 3: a reply requested under 1 no longer matches and
        // is ignored.
        if (opening == opening_) onQuote(value);
    };
    if (isBuild_)
        service_.getResourceBldg(buildingType(), reply);
    else
        service_.getResourceBldgUp(siteId(), reply);
}

void Upgrade::onQuote(const libs::service::ServiceValue& value) {
    if (value.isAbsent() || !value.value().is_object()) {
        // With five resends an opening sends at most six requests, each resend at once; after that
        // the button stays disarmed.
        if (retryCount_.value_or(0) >= kMaxResends) return;
        retryCount_ = retryCount_.value_or(0) + 1;
        sendQuote();
        return;
    }
    const nlohmann::json& reply = value.value();
    // Armed first, then taken back by each check that fails, so the button works only when both
    // the cost and the condition pass.
    arm(true);
    const nlohmann::json& stock = cls::utils::jsonObject(client_.masterData.User, "Res");
    if (panel_->costs->show(cls::utils::jsonObject(reply, "Res"), stock)) arm(false);
    const bool met = jsonInt(reply, "ECode") == 0;
    if (!met) arm(false);
    const int next = level() + 1;
    if (auto* effect = panel_->effect.get()) effect->update(service_.getEffect(buildingType(), next));
    if (auto condition = panel_->condition.lock()) {
        condition->update(joined(service_.getCondition(buildingType(), next)),
                          met ? get("default") : get("error"));
        client_.baseFunction.blinkObject(condition, 10);
    }
}

void Upgrade::onAction() {
    // Disarmed before the request goes out, so a second tap cannot order the same level twice.
    arm(false);
    auto reply = [this, opening = opening_, build = isBuild_](const libs::service::ServiceValue& value) {
        if (opening != opening_) return;
        if (client_.baseFunction.alertFailure(value)) {
            if (!build) callHook(client_.hooks.questHelperNew);
            return;
        }
        build ? onBuilt(value.value()) : onUpgraded(value.value());
    };
    if (isBuild_)
        service_.build(siteId(), buildingType(), reply);
    else
        service_.upgrade(siteId(), reply);
}

void Upgrade::onUpgraded(const nlohmann::json& user) {
    client_.masterData.update(user);
    // Copied so that the callback stays alive even if it replaces `onDone_` while running. It runs
    // after the user data is updated and before the screen closes.
    if (const Action done = onDone_) done();
    close();
    client_.effects.play(ET::UPGRADE);
    Town* town = Town::find(client_.platform.loop.scenes());
    if (town) {
        town->updateBuilding(cls::utils::jsonArray(client_.masterData.User, "Buildings"));
        town->refresh();
    }
    nlohmann::json& record = client_.var.selectedBuilding.data;
    // The right side is evaluated first, so this reads the old level and stores the next, 3
    // becoming 4. The level-up effect starts after the record is raised.
    record["MainLv"] = level() + 1;
    if (town) town->showEffectLvUp();
    client_.alert.allPop();
    callHook(client_.hooks.questHelperNew);
}

void Upgrade::onBuilt(const nlohmann::json& user) {
    client_.masterData.update(user);
    if (const Action done = onDone_) done();
    close();
    client_.effects.play(ET::CONSTRUCT);
    if (Town* town = Town::find(client_.platform.loop.scenes())) {
        town->updateBuilding(cls::utils::jsonArray(client_.masterData.User, "Buildings"));
        town->showEffectDone();
        town->refresh();
        town->deselect();
    }
    callHook(client_.hooks.questHelperNew);
}

void Upgrade::reopenAfterStamina() {
    const Action onDone = onDone_;
    // open() returns at once while a screen is active, so the old one must be closed first. The
    // new opening gets no close callback.
    close();
    open(onDone, {});
}

}  // namespace ui::popup
