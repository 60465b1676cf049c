/*
 * Runs a one-level upgrade dialog whose texts and server calls come from a derived class. Opening
 * reads the selection, builds the panel and asks for a quote; the quote fills the labels and may
 * switch the action off, and the action sends the raise, stores the returned user record and
 * closes. An opening counter, advanced at open and at close, ties each reply to the dialog that
 * asked for it.
 */
#include "ui/popup/LevelUpgrade.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::popup {

namespace {

namespace ET = libs::enum_::EffectType;
using libs::enum_::MyColorCode::get;

std::string joined(const std::vector<std::string>& texts) {
    std::string line;
    for (const std::string& text : texts) line += (line.empty() ? "" : ",") + text;
    return line;
}

}  // namespace

LevelUpgrade::LevelUpgrade(Client& client, std::string popupType)
    : client_(client), overlay_(client.controls, std::move(popupType)) {}

// The tutorial hook calls into this object, so it must not outlive it. The pointer is null if no
// dialog was ever built.
LevelUpgrade::~LevelUpgrade() {
    if (hook_) *hook_ = nullptr;
}

LevelUpgrade::Action LevelUpgrade::entryHandlerOf(Client& client, std::string sceneName) {
    // The scene is looked up by name at each run, so one that is gone or has no view is skipped.
    return [&client, sceneName = std::move(sceneName)] {
        platform::Scene* scene = client.platform.loop.scenes().scene(sceneName);
        if (scene && scene->view()) scene->willEnter(*scene->view(), {});
    };
}

void LevelUpgrade::open(Action onRaised, Action onClose) {
    if (overlay_.activity()) return;
    onRaised_ = std::move(onRaised);
    onClose_ = std::move(onClose);
    ++opening_;
    // Set before the overlay opens, because build() may already disarm the action. This is the
    // only place that arms it again.
    armed_ = true;
    overlay_.open(
        [this](control::BasePopup& frame, const std::function<void()>& close) { build(frame, close); },
        [this] {
            close_ = nullptr;
            ++opening_;  // replies still on their way find the dialog gone
            if (const Action onClose = std::move(onClose_)) onClose();
            onClose_ = nullptr;
        });
}

void LevelUpgrade::close() {
    const auto close = close_;  // the close clears `close_` while it runs
    if (close) close();
}

void LevelUpgrade::build(control::BasePopup& frame, const std::function<void()>& close) {
    close_ = close;
    // Emptied when this opening closes, and by the destructor should the dialog go with its owner.
    hook_ = &tutorialClose();
    holdTutorialSlot(client_.platform.loop.lifetimes(), *hook_, [this] { this->close(); });
    shown_ = selection();
    panel_ = std::make_unique<control::LevelUpPanel>(
        client_, frame,
        control::LevelUpPanel::Texts{
            .effect = effectBeforeQuote(), .condition = conditionBeforeQuote(), .action = actionText()},
        [this] { reopenAfterStamina(); },
        [this] {
            if (armed_) onAction();
        });
    // Must follow the creation of panel_, which disable() reaches into.
    if (forbidden()) disable();

    const int next = shown_.level + 1;
    if (!requirements(shown_.id, next)) {
        // The last level: nothing to quote or raise.
        panel_->title.get()->update(shown_.name + " Lv." + std::to_string(shown_.level));
        panel_->effect.get()->update(client_.text.getName("UI", "TEXT_MAX_LEVEL"));
        panel_->condition.get()->update("");
        disable();
        return;
    }
    quote(shown_.id, [this, opening = opening_](const libs::service::ServiceValue& value) {
        if (opening == opening_) onQuote(value.value());
    });
}

// The flag is what stops a tap from raising; the button state shows it to the player.
void LevelUpgrade::disable() {
    armed_ = false;
    if (auto* button = panel_->action.get()) button->setDisable(true);
}

void LevelUpgrade::onQuote(const nlohmann::json& reply) {
    const int next = shown_.level + 1;
    if (auto* title = panel_->title.get())
        title->update(shown_.name + " Lv." + std::to_string(shown_.level) + " -> " + std::to_string(next));
    if (auto* effect = panel_->effect.get()) effect->update(effectText(shown_.id, next));
    // A reply without an ECode counts as -1, hence as requirements not met; 0 and above pass.
    const bool met = cls::utils::jsonNumber(reply, "ECode", -1) >= 0;
    if (!met) disable();
    if (auto condition = panel_->condition.lock()) {
        condition->update(joined(requirements(shown_.id, next).value_or(std::vector<std::string>{})),
                          met ? get("default") : get("error"));
        client_.baseFunction.blinkObject(condition, kBlinks);
    }
    const nlohmann::json& stock = cls::utils::jsonObject(client_.masterData.User, "Res");
    if (panel_->costs->show(cls::utils::jsonObject(reply, "Res"), stock)) disable();
}

void LevelUpgrade::onAction() {
    // Disarmed before the request goes out, so a second tap cannot send a second raise.
    disable();
    raise(shown_.id, [this, opening = opening_](const libs::service::ServiceValue& value) {
        // The opening is compared first, so a late failure raises no alert once its dialog has
        // closed.
        if (opening != opening_ || client_.baseFunction.alertFailure(value)) return;
        onRaised(value.value());
    });
}

void LevelUpgrade::onRaised(const nlohmann::json& user) {
    playRaised();
    // Stored before the opener's handler runs, so that the handler redraws from the new record.
    client_.masterData.update(user);
    if (const Action entry = onRaised_) entry();
    close();
}

void LevelUpgrade::reopenAfterStamina() {
    // The close has to come first, since open() does nothing while a dialog is active. The handler
    // is copied because open() assigns onRaised_ anew; the selection and quote are then read
    // afresh.
    const Action onRaised = onRaised_;
    close();
    open(onRaised);  // without a close follow-up
}

}  // namespace ui::popup
