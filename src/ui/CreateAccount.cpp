/*
 * Builds the race and name form and turns a confirmed name into a registration request. Confirming
 * runs tapConfirm, whose reply lands in registered, and that either shows an error or hands the
 * new user record to EnterGame. The native text field is kept apart from the view, so enter, exit,
 * the error box and both ways out of the screen switch its visibility by hand. Replies and alert
 * callbacks can come late, so they test alive_ before touching the scene, and shown() where they
 * would act on the screen.
 */
#include "ui/CreateAccount.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/Platform.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/native/NativeUi.hpp"
#include "ui/CharacterName.hpp"
#include "ui/GameOpening.hpp"

namespace ui {

using libs::service::ServiceValue;

namespace {

constexpr double kTitleWidth = 300, kTitleHeight = 56;
constexpr double kLabelSize = 30;
// Tops are measured from the panel's top edge, kButtonsBottom from its bottom edge. kRowInset
// serves both ends of the name row: the label's left and the field's right.
constexpr double kRowInset = 24, kNameTop = 44;
constexpr double kFieldWidth = 300, kFieldHeight = 70, kFieldFontSize = 16;
constexpr double kDescriptionTop = 140, kDescriptionWrap = 440;
constexpr double kIconsTop = 220;
constexpr double kButtonsBottom = 24, kButtonsGap = 30;

}  // namespace

// chosen is kept by reference, so its owner must outlive the scene; the factories in
// registerEnterScenes hold it by shared_ptr.
CreateAccount::CreateAccount(Client& client, ChosenServer& chosen)
    : client_(client),
      chosen_(chosen),
      service_(libs::model::ModelContext::of(client), client.masterData),
      enterGame_(client) {}

void CreateAccount::create(platform::Group& view, const platform::SceneParams&) {
    // What the server choice decodes ahead for the game's opening stays held for the town this screen leads
    // to.
    prefetchGameOpening(client_);
    const double width = client_.controls.contentWidth(), height = client_.controls.contentHeight();
    view.insert(client_.imageEx.newImage(kBackground, 0, 0, width, height));
    const double panelX = (width - kPanelWidth) / 2, panelY = (height - kPanelHeight) / 2;
    view.insert(client_.imageEx.newImage(kPanel, panelX, panelY, kPanelWidth, kPanelHeight));
    view.insert(client_.imageEx.newImage(kTitlePlate, (width - kTitleWidth) / 2, panelY - kTitleHeight / 2,
                                         kTitleWidth, kTitleHeight));
    view.insert(client_.labels.create({.text = kTitle,
                                       .x = width / 2,
                                       .y = panelY - cls::utils::H3 / 2,
                                       .size = cls::utils::H3,
                                       .align = cls::utils::Align::Center}));

    description_ = client_.labels.create({.text = client_.text.getName("UI", kRaces[0].description),
                                          .x = panelX + (kPanelWidth - kDescriptionWrap) / 2,
                                          .y = panelY + kDescriptionTop,
                                          .size = kLabelSize,
                                          .width = kDescriptionWrap,
                                          .height = 0});
    view.insert(description_);

    // Three icons and two gaps take 104 * 3 + 22 * 2 = 356, which leaves (488 - 356) / 2 = 66 on
    // each side, so the icons start 66, 192 and 318 from the panel's left edge.
    const double rowWidth = kIconSize * 3 + kIconGap * 2;
    for (std::size_t race = 0; race < kRaces.size(); ++race) {
        const double x =
            panelX + (kPanelWidth - rowWidth) / 2 + static_cast<double>(race) * (kIconSize + kIconGap);
        icons_[race] =
            client_.imageEx.newImage(kRaces[race].icon, x, panelY + kIconsTop, kIconSize, kIconSize);
        icons_[race]->addTapListener([this, race](const platform::TapEvent&) {
            selectRace(static_cast<int>(race));
            return true;
        });
        view.insert(icons_[race]);
    }
    // Starts on the first icon to agree with race_, which is 0 until an icon is tapped.
    frame_ = client_.imageEx.newImage(kSelectFrame, icons_[0]->x(), icons_[0]->y(), kIconSize, kIconSize);
    view.insert(frame_);

    confirm_ = control::MyButton::create(client_.controls, control::MyButtonType::GREEN_NORMAL,
                                         client_.text.getName("UI", "BUTTON_CONFIRM"));
    cancel_ = control::MyButton::create(client_.controls, control::MyButtonType::GREEN_NORMAL,
                                        client_.text.getName("UI", "BUTTON_CANCEL"));
    const double buttonsY = panelY + kPanelHeight - kButtonsBottom - confirm_->buttonHeight();
    confirm_->setPosition(width / 2 - kButtonsGap / 2 - confirm_->buttonWidth(), buttonsY);
    cancel_->setPosition(width / 2 + kButtonsGap / 2, buttonsY);
    confirm_->addTapListener([this](const platform::TapEvent&) {
        tapConfirm();
        return true;
    });
    cancel_->addTapListener([this](const platform::TapEvent&) {
        tapCancel();
        return true;
    });
    view.insert(confirm_);
    view.insert(cancel_);
    // Off while the field does not exist yet; checkConfirm at the end of create settles the real
    // state, and has to come after field_ is set because it reads the field's text.
    setConfirmEnabled(false);

    auto nameLabel = client_.labels.create({.text = client_.text.getName("UI", "TEXT_USER_NAME"),
                                            .x = panelX + kRowInset,
                                            .y = panelY + kNameTop + (kFieldHeight - kLabelSize) / 2,
                                            .size = kLabelSize});
    view.insert(nameLabel);
    platform::TextInputOptions options;
    options.x = panelX + kPanelWidth - kRowInset - kFieldWidth;
    options.y = panelY + kNameTop;
    options.width = kFieldWidth;
    options.height = kFieldHeight;
    options.font = cls::utils::kLabelFont;
    options.fontSize = kFieldFontSize;
    if (client_.platform.device.isSimulator()) options.text = client_.masterData.LoginId;
    field_ = client_.platform.nativeUi.newTextField(options);
    field_->setEditListener([this](const platform::TextEditEvent& event) { edited(event); });
    checkConfirm();
}

// race_ changes at once while the frame still slides for 200 ms, so a confirm during the slide
// already sends the new race. The value is the index in kRaces.
void CreateAccount::selectRace(int race) {
    race_ = race;
    description_->update(client_.text.getName("UI", kRaces[static_cast<std::size_t>(race)].description));
    const auto& icon = *icons_[static_cast<std::size_t>(race)];
    client_.platform.loop.transitions().to(frame_, {.timeMs = kFrameMoveMs, .x = icon.x(), .y = icon.y()});
}

// Submitting from the keyboard only drops the focus; registration starts from the confirm button
// alone.
void CreateAccount::edited(const platform::TextEditEvent& event) {
    if (event.phase == platform::EditPhase::Editing) checkConfirm();
    if (event.phase == platform::EditPhase::Submitted) client_.platform.nativeUi.setKeyboardFocus(nullptr);
}

bool CreateAccount::nativeFieldsWork() const {
    return client_.platform.device.platformName() != libs::enum_::Platform::WIN;
}

// Where the native field does not work, the login id stands in as the character's name and
// whatever the field holds is ignored.
std::string CreateAccount::typedName() const {
    return nativeFieldsWork() ? field_->text() : client_.masterData.LoginId;
}

void CreateAccount::checkConfirm() {
    setConfirmEnabled(!nativeFieldsWork() || !field_->text().empty());
}

void CreateAccount::setConfirmEnabled(bool enabled) {
    confirmEnabled_ = enabled;
    confirm_->setDisable(!enabled);
}

void CreateAccount::tapConfirm() {
    // Both flags are needed: an edit during a pending request can enable the button again through
    // checkConfirm, and waiting_ then still stops a second registration.
    if (!confirmEnabled_ || waiting_) return;
    client_.platform.nativeUi.setKeyboardFocus(nullptr);
    setConfirmEnabled(false);
    const std::string name = typedName();
    if (containsForbiddenWord(name, service_.getYog())) {
        showError(client_.text.getErrorMsg(kForbiddenNameCode));
        return;
    }
    // Can happen with an empty login id, since checkConfirm looks at no name where the native
    // field does not work. Leaving before waiting_ is set keeps later taps from being blocked.
    if (name.empty()) return;
    waiting_ = true;
    const auto& info = client_.platformInfo;
    const std::string token = info.authToken.value_or("");
    std::weak_ptr<char> alive = alive_;
    // A missing or empty token and an empty talpoUserId are both sent as "0".
    service_.createAccount(name, race_, token.empty() ? "0" : token, client_.application.constant.STORE_TYPE,
                           info.talpoUserId.empty() ? "0" : info.talpoUserId,
                           [this, alive](const ServiceValue& reply) {
                               if (!alive.expired()) registered(reply);
                           });
}

// Clears waiting_ before looking at the reply, so every outcome lets the player try again.
void CreateAccount::registered(const ServiceValue& reply) {
    waiting_ = false;
    setConfirmEnabled(true);
    if (reply.isCode()) {
        log_.warn("character not registered", reply.code());
        showError(client_.text.getErrorMsg(reply.code()));
        return;
    }
    const nlohmann::json& value = reply.value();
    // A reply can succeed and still lack the user record; without it there is nothing to enter the
    // game with, so it ends as an error.
    if (cls::utils::jsonObject(value, "User").empty()) {
        log_.error("the new character's user record did not come");
        showError(client_.text.getName("UI", "TEXT_USER_LODING_FAIL"));
        return;
    }
    field_->setVisible(false);
    // Gone back to the server choice meanwhile: the character is made, and is entered from there.
    if (!shown()) return;
    // fromCreation copies the reply, which its later frames need after this one is gone. With no
    // chosen server the id is empty, and the login is then stored without a server or a name for
    // it.
    enterGame_.fromCreation(chosen_.id, value);
}

bool CreateAccount::shown() const {
    return client_.platform.loop.scenes().currentSceneName() == kSceneName;
}

void CreateAccount::showError(const std::string& message) {
    field_->setVisible(false);
    std::weak_ptr<char> alive = alive_;
    // The box may be closed after the player has left; showing the field then would put it over
    // another scene.
    callHook(client_.hooks.alert, message, [this, alive] {
        if (!alive.expired() && shown()) field_->setVisible(true);
    });
}

// Does not call off a pending registration; its reply still reaches registered while the scene
// exists.
void CreateAccount::tapCancel() {
    field_->setVisible(false);
    client_.myLink.goChoiceServer();
}

void CreateAccount::enter(platform::Group&, const platform::SceneParams&) {
    if (field_) field_->setVisible(true);
}

void CreateAccount::exit(platform::Group&) {
    if (field_) field_->setVisible(false);
}

// Dropping alive_ expires the weak pointers held by pending callbacks, which then leave the
// destroyed scene alone.
void CreateAccount::destroy(platform::Group&) {
    alive_.reset();
    if (field_) field_->removeSelf();
    field_.reset();
}

}  // namespace ui
