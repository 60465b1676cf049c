/*
 * Runs the screen on which the player picks a game server and enters the game with it. Control
 * passes from the list request through listReceived to draw, which has the first server chosen a
 * frame later; select then settles the server's data and showSelection marks it and sets the start
 * button. From there tapStart leads, by way of userReceived, into the game, to character creation
 * or to an error alert, or else to the login page. Replies, timers and fades may end after the
 * screen does, so callbacks that use this first test a weak copy of alive_, which destroy resets.
 */
#include "ui/ChoiceServer.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/utils/LogoutUtil.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/native/NativeUi.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/GameOpening.hpp"
#include "ui/PictureWait.hpp"
#include "ui/ServerListing.hpp"

namespace ui {

using libs::service::ServiceValue;

namespace {

constexpr double kPanelWidth = 680, kPanelHeight = 440;
constexpr double kTitleWidth = 560, kTitleHeight = 64;
constexpr double kListTop = 70;
constexpr double kNameGap = 12, kNameSize = 25;
constexpr double kButtonsBottom = 24, kButtonsGap = 30;
constexpr double kBannerSize = 20;
constexpr double kFlagWidth = 50, kFlagHeight = 54;
constexpr double kServerNameSize = 24, kStatusSize = 20, kServerTextTop = 6, kStatusGap = 12;
constexpr double kVersionSize = 27, kVersionRight = 20, kVersionBottom = 50;
constexpr double kSecedeScale = 0.5, kSecedeAlpha = 0.5, kSecedeInset = 10;
constexpr double kDimmedAlpha = 0.5;
constexpr double kAskSize = 24, kAskWrap = 310, kReaskWrap = 400;
// userReceived sends an ECode of this value to character creation instead of reporting it as an
// error.
constexpr int kNoCharacter = -2001;
constexpr cls::utils::Rgb kNameColor{255, 242, 0};

}  // namespace

ChoiceServer::ChoiceServer(Client& client, ChosenServer& chosen)
    : client_(client),
      chosen_(chosen),
      service_(libs::model::ModelContext::of(client), client.masterData),
      enterGame_(client),
      scroll_([&client](int effect) { client.effects.play(effect); }) {}

void ChoiceServer::create(platform::Group& view, const platform::SceneParams&) {
    view_ = &view;
    requestList();
    // While the list is asked for, the pictures it is drawn with (and the agreement's over it) decode off the
    // loop; while the player chooses, what the game opens with does.
    for (const char* picture : {kBackground, kPanel, kTitleBar, kButtonOff, kButtonOn, kFlag})
        client_.platform.images.prefetch(picture, kSceneName);
    popup::PlayAgree::prefetch(client_, kSceneName);
    prefetchGameOpening(client_);
}

void ChoiceServer::requestList() {
    std::weak_ptr<char> alive = alive_;
    service_.getServerList([this, alive](const ServiceValue& reply) {
        if (!alive.expired()) listReceived(reply);
    });
}

void ChoiceServer::listReceived(const ServiceValue& reply) {
    nlohmann::json list = usableServers(reply.value());
    // An empty list must stop here, as draw reads list[preselected] and needs at least one entry.
    // The alert's first callback asks for the list again, the second logs out.
    if (list.empty()) {
        log_.warn("no game server in the list");
        std::weak_ptr<char> alive = alive_;
        client_.alert.serverList(
            [this, alive] {
                if (!alive.expired()) requestList();
            },
            [this, alive] {
                if (!alive.expired()) logOut();
            });
        return;
    }
    // The buttons keep indexes into this stored list, and select and showSelection look entries up
    // through them, so it must stay in the same order as the list that draw is given.
    client_.application.server.list = list;
    // Drawn once its pictures, decoding since the screen was made, are ready.
    std::weak_ptr<char> alive = alive_;
    whenPicturesDecoded(
        client_, [alive] { return !alive.expired(); },
        [this, alive, list = std::move(list)] {
            agree_ = popup::PlayAgree::open(client_, [this, alive] {
                if (!alive.expired()) logOut();
            });
            draw(list);
        });
}

void ChoiceServer::draw(const nlohmann::json& list) {
    auto& view = *view_;
    const double width = client_.controls.contentWidth(), height = client_.controls.contentHeight();
    view.insert(client_.imageEx.newImage(kBackground, 0, 0, width, height));
    // Both are centred: with a content height of 640 the panel starts at 100, and the title bar,
    // raised by half its height, spans 68 to 132.
    const double panelX = (width - kPanelWidth) / 2, panelY = (height - kPanelHeight) / 2;
    view.insert(client_.imageEx.newImage(kPanel, panelX, panelY, kPanelWidth, kPanelHeight));
    view.insert(client_.imageEx.newImage(kTitleBar, (width - kTitleWidth) / 2, panelY - kTitleHeight / 2,
                                         kTitleWidth, kTitleHeight));
    banner_ = client_.labels.create({.text = kLastPlayedBanner,
                                     .x = width / 2,
                                     .y = panelY - kBannerSize / 2,
                                     .size = kBannerSize,
                                     .align = cls::utils::Align::Center});
    view.insert(banner_);
    showingLastPlayed_ = true;
    cycleBanner();
    const auto& version = client_.login.verUtil.version();
    view.insert(client_.labels.create(
        {.text = "C - v." + (version.is_string() ? version.get<std::string>() : version.dump()),
         .x = width - kVersionRight,
         .y = height - kVersionBottom - kVersionSize,
         .size = kVersionSize,
         .align = cls::utils::Align::Right}));

    // The mirror of the stored login while the screen runs.
    nlohmann::json& mirror = client_.application.auth;
    // Assigning by key throws on a JSON value that is neither null nor an object, so anything else
    // is replaced first.
    if (!mirror.is_object()) mirror = nlohmann::json::object();
    const auto lastServer = client_.auth.SELECTSERVERID();
    mirror["SELECTSERVERID"] = lastServer ? nlohmann::json(*lastServer) : nlohmann::json();
    mirror["USERLIST"] = client_.auth.USERLIST().value_or(nlohmann::json::object());
    const std::size_t preselected = preselectServer(list, lastServer, client_.random);
    const auto& entry = list[preselected];
    client_.application.server.url = cls::utils::jsonText(entry, "Url");
    chosen_.id = cls::utils::jsonInt(entry, "Id");

    const double listY = panelY + kListTop;
    name_ = client_.labels.create({.text = "",
                                   .x = width / 2,
                                   .y = listY + kListHeight + kNameGap,
                                   .size = kNameSize,
                                   .color = kNameColor,
                                   .align = cls::utils::Align::Center});
    view.insert(name_);

    const auto order = listingOrder(list, preselected, client_.random);
    const double rowWidth = kServersPerRow * kServerWidth + (kServersPerRow - 1) * kServerGap;
    // Rounds up so that a part-filled row counts: if a row held 4, 9 servers would give (9 + 3) /
    // 4 = 3 rows. The scroll height below is built from it.
    const auto rows = (order.size() + kServersPerRow - 1) / kServersPerRow;
    auto scrollView = platform::ScrollView::create(
        client_.platform.loop,
        {.width = kPanelWidth,
         .height = kListHeight,
         .scrollHeight = static_cast<double>(rows) * (kServerHeight + kServerGap),
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName()),
         .listener = [this](const platform::ScrollEvent& event) { scroll_.listener(event.phase); }});
    scrollView->setPosition(panelX, listY);
    view.insert(scrollView);
    // Two indexes run side by side: place is the button's position on screen and in buttons_,
    // while order[place] is its entry in the server list. Taps carry the place, and the entry is
    // looked up from it.
    for (std::size_t place = 0; place < order.size(); ++place) {
        addServerButton(list[order[place]], order[place], place, place == 0);
        const auto col = place % kServersPerRow, row = place / kServersPerRow;
        buttons_.back().group->setPosition(
            (kPanelWidth - rowWidth) / 2 + static_cast<double>(col) * (kServerWidth + kServerGap),
            static_cast<double>(row) * (kServerHeight + kServerGap));
        scrollView->content().insert(buttons_.back().group);
    }
    addButtons();
    // The first server is chosen on the next frame, after this one has drawn the whole list: the name asked
    // for with the choice would otherwise come back while it is drawn and wait for it.
    std::weak_ptr<char> alive = alive_;
    // A server tapped before the timer fires stays chosen, as select has set selected_ by then.
    client_.platform.loop.timers().after(0, [this, alive] {
        if (!alive.expired() && !selected_) select(0);
    });
}

// Puts the off and on pictures in the same spot of one group; showSelection later switches between
// them. The button is appended last, which lets draw position buttons_.back() right after the
// call.
void ChoiceServer::addServerButton(const nlohmann::json& entry, std::size_t index, std::size_t place,
                                   bool flagged) {
    const auto status = serverStatusOf(cls::utils::jsonInt(entry, "Status"));
    ServerButton button;
    button.entry = index;
    button.group = platform::Group::create();
    button.off = client_.imageEx.newImage(kButtonOff, 0, 0, kServerWidth, kServerHeight);
    button.on = client_.imageEx.newImage(kButtonOn, 0, 0, kServerWidth, kServerHeight);
    button.on->setVisible(false);
    button.group->insert(button.off);
    button.group->insert(button.on);
    if (flagged)
        button.group->insert(
            client_.imageEx.newImage(kFlag, 0, (kServerHeight - kFlagHeight) / 2, kFlagWidth, kFlagHeight));
    button.group->insert(client_.labels.create({.text = cls::utils::jsonText(entry, "Name"),
                                                .x = kServerWidth / 2,
                                                .y = kServerTextTop,
                                                .size = kServerNameSize,
                                                .color = cls::utils::Rgb{255, 255, 255},
                                                .align = cls::utils::Align::Center}));
    button.group->insert(client_.labels.create({.text = "(" + status.word + ")",
                                                .x = kServerWidth / 2,
                                                .y = kServerTextTop + kServerNameSize + kStatusGap,
                                                .size = kStatusSize,
                                                .color = status.color,
                                                .align = cls::utils::Align::Center}));
    button.group->addTapListener([this, place](const platform::TapEvent&) {
        select(place);
        return true;
    });
    buttons_.push_back(std::move(button));
}

void ChoiceServer::addButtons() {
    auto& view = *view_;
    const double width = client_.controls.contentWidth(), height = client_.controls.contentHeight();
    const double panelY = (height - kPanelHeight) / 2;
    start_ = control::MyButton::create(client_.controls, control::MyButtonType::GREEN_NORMAL,
                                       client_.text.getName("UI", "TEXT_GAME_START"));
    logout_ = control::MyButton::create(client_.controls, control::MyButtonType::GREEN_NORMAL,
                                        client_.text.getName("UI", "TEXT_LOGOUT"));
    // The buttons have to exist first, because their sizes enter the layout. The gap of 30 is
    // split at the middle: for a width of 960 the start button ends at 465 and the logout button
    // begins at 495.
    const double buttonsY = panelY + kPanelHeight - kButtonsBottom - start_->buttonHeight();
    start_->setPosition(width / 2 - kButtonsGap / 2 - start_->buttonWidth(), buttonsY);
    logout_->setPosition(width / 2 + kButtonsGap / 2, buttonsY);
    start_->addTapListener([this](const platform::TapEvent&) {
        tapStart();
        return true;
    });
    logout_->addTapListener([this](const platform::TapEvent&) {
        logOut();
        return true;
    });
    secede_ = control::MyButton::create(client_.controls, control::MyButtonType::SECEDE);
    secede_->setScale(kSecedeScale, kSecedeScale);
    secede_->setAlpha(kSecedeAlpha);
    // The reported height is multiplied by the scale to get the drawn one: a button of 100 counts
    // as 50, which gives a y of 580 in a height of 640.
    secede_->setPosition(kSecedeInset, height - kSecedeInset - secede_->buttonHeight() * kSecedeScale);
    secede_->addTapListener([this](const platform::TapEvent&) {
        askDeleteEverywhere();
        return true;
    });
    for (const auto& button : {start_, logout_, secede_}) view.insert(button);
}

// Once start is tapped the choice is frozen, so the url and id can't change under a login that is
// on its way. selected_ is set before the name is asked for, as nameReceived compares the reply's
// place with it.
void ChoiceServer::select(std::size_t place) {
    if (starting_ || place >= buttons_.size()) return;
    const auto& entry = client_.application.server.list[buttons_[place].entry];
    client_.application.server.url = cls::utils::jsonText(entry, "Url");
    client_.platformInfo.connetServerName = cls::utils::jsonText(entry, "Name");
    chosen_.id = cls::utils::jsonInt(entry, "Id");
    selected_ = place;
    const int64_t status = cls::utils::jsonInt(entry, "Status");
    // Only a server of normal status is asked for the character name, and its button lights up
    // when the answer is in. Servers of another status are shown as chosen at once.
    if (status != ServerStatus::kNormal) {
        showSelection(place);
        return;
    }
    std::weak_ptr<char> alive = alive_;
    const auto& info = client_.platformInfo;
    service_.getUserName(info.makeCodeNo, info.guid.value_or(""),
                         [this, alive, place](const ServiceValue& reply) {
                             if (!alive.expired()) nameReceived(place, reply.value());
                         });
}

// With place 2 tapped and then place 5, the reply for 2 finds selected_ at 5 and is dropped. A
// current reply ends in showSelection even if it brings no name, so the start button is set in
// that case as well.
void ChoiceServer::nameReceived(std::size_t place, const nlohmann::json& reply) {
    // A reply for a server the player has left since shows nothing of that server.
    if (selected_ != place) return;
    if (const auto name = characterNameOf(reply)) name_->update(*name);
    showSelection(place);
}

void ChoiceServer::showSelection(std::size_t place) {
    const auto& entry = client_.application.server.list[buttons_[place].entry];
    const auto status = serverStatusOf(cls::utils::jsonInt(entry, "Status"));
    setStartEnabled(status.startEnabled);
    client_.effects.play(libs::enum_::EffectType::SCROLLVIEW_SEL);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i].on->setVisible(i == place);
        buttons_[i].off->setVisible(i != place);
    }
}

// tapStart tests the flag and not the button, so the two are changed together here.
void ChoiceServer::setStartEnabled(bool enabled) {
    startEnabled_ = enabled;
    start_->setDisable(!enabled);
}

void ChoiceServer::tapStart() {
    if (!startEnabled_) return;
    // Switched off before anything is sent, so a second tap ends at the test above and can't start
    // a second login.
    setStartEnabled(false);
    starting_ = true;
    std::weak_ptr<char> alive = alive_;
    // With option 1 the user data is loaded directly. Otherwise the login is checked first, and
    // loginChecked passes that same reply on as the user data.
    if (client_.application.constant.LOGIN_OPTION == 1) {
        service_.loadUserInfo([this, alive](const ServiceValue& reply) {
            if (!alive.expired()) userReceived(reply.value());
        });
        return;
    }
    const auto& info = client_.platformInfo;
    // Both are dereferenced in the call below, so if either is missing the player goes to the
    // login page instead.
    if (!info.guid || !info.authToken) {
        client_.login.loginUtil.goLoginPage();
        return;
    }
    service_.loginCheckVX(*info.guid, *info.authToken, info.cryptoDeviceID, info.model, info.osID,
                          info.makeCodeNo, [this, alive](const ServiceValue& reply) {
                              if (!alive.expired()) loginChecked(reply);
                          });
}

void ChoiceServer::loginChecked(const ServiceValue& reply) {
    view_->setAlpha(kDimmedAlpha);
    const nlohmann::json& value = reply.value();
    const nlohmann::json* code = cls::utils::jsonField(value, "ECode");
    // Only an integer 0 counts as accepted. A missing code, a text "0" or another number leads to
    // the login page.
    if (!code || !code->is_number_integer() || code->get<int64_t>() != 0) {
        if (code) log_.warn("login check refused", code->dump());
        client_.login.loginUtil.goLoginPage();
        return;
    }
    const nlohmann::json* cookie = cls::utils::jsonField(value, "Cookie");
    if (cookie && cookie->is_string()) client_.masterData.Cookie = cookie->get<std::string>();
    client_.application.constant.IS_APPLICATION_RESUME = true;
    userReceived(value);
}

void ChoiceServer::userReceived(const nlohmann::json& reply) {
    const nlohmann::json* code = cls::utils::jsonField(reply, "ECode");
    if (!code || !code->is_number_integer()) {
        loadFailed(std::nullopt);
        return;
    }
    const auto value = code->get<int64_t>();
    // The field is looked up first because operator[] on a const JSON object must not be given a
    // key that the object lacks.
    const bool hasUser = cls::utils::jsonField(reply, "User") && reply["User"].is_object();
    // Comes before the test for errors, since -2001 is itself not 0 and would end in the alert.
    // Code 0 with a User object goes on into the game, code 0 without one leads to character
    // creation, and other numbers are reported.
    if ((value == 0 && !hasUser) || value == kNoCharacter) {
        client_.myLink.goCreateAccount();
        return;
    }
    if (value != 0) {
        loadFailed(static_cast<int>(value));
        return;
    }
    enterGame_.fromServerChoice(chosen_.id, reply);
}

void ChoiceServer::loadFailed(const std::optional<int>& code) {
    // Lets select take taps again, and its showSelection then sets the start button anew. In the
    // message below a code of 7 is added as " 7"; with no code the text stands alone.
    starting_ = false;
    std::string message = client_.text.getName("UI", "TEXT_USER_LODING_FAIL");
    if (code) message += " " + std::to_string(*code);
    client_.platform.nativeUi.showAlert({.title = "", .message = message, .buttons = {"OK"}, .listener = {}});
}

// The lambda takes the client and not this, so it can finish the logout even after the screen is
// gone. The reply isn't looked at: the local logout and the login page follow either way.
void ChoiceServer::logOut() {
    service_.logout([&client = client_](const ServiceValue&) {
        libs::utils::LogoutUtil(client).logout();
        client.login.loginUtil.goLoginPage();
    });
}

// Asks twice, and only index 1 in both answers leads to the deletion. The first callback opens the
// second question through this and so tests the token; the second uses the client alone and reads
// the server list at the moment of the answer.
void ChoiceServer::askDeleteEverywhere() {
    auto& alert = client_.alert;
    std::weak_ptr<char> alive = alive_;
    alert.create(deletionQuestion("TEXT_ALL_DELETE_CONFIRM", kAskWrap), alert.confirmCancel(),
                 [this, alive](int index) {
                     if (index != 1 || alive.expired()) return;
                     auto& alert = client_.alert;
                     auto second =
                         alert.create(deletionQuestion("TEXT_ALL_DELETE_RECONFIRM", kReaskWrap),
                                      alert.confirmCancel(), [&client = client_](int again) {
                                          if (again == 1)
                                              client.secede.secedeForAll(client.application.server.list);
                                      });
                     second->setY(second->y() - control::MyAlert::kDeletionRaise);
                     second->btnActiveInTime(1, control::MyAlert::kDeletionConfirmDelayMs);
                 });
}

std::shared_ptr<platform::Group> ChoiceServer::deletionQuestion(const char* key, double wrap) const {
    auto content = platform::Group::create();
    content->insert(client_.labels.create({.text = client_.text.getDesc("UI", key),
                                           .x = control::MyAlert::kLabelInset,
                                           .y = control::MyAlert::kLabelInset,
                                           .size = kAskSize,
                                           .color = libs::enum_::MyColorCode::get("HeroName"),
                                           .width = wrap,
                                           .height = 0}));
    return content;
}

// One round holds the text, fades it out, swaps it while it is invisible, fades it in and calls
// this method again. bannerFade_ is set anew for each of the two fades, so that cancelling it
// stops the one now running.
void ChoiceServer::cycleBanner() {
    auto& transitions = client_.platform.loop.transitions();
    std::weak_ptr<char> alive = alive_;
    bannerFade_ = transitions.to(
        banner_,
        {.timeMs = kBannerFadeMs, .delayMs = kBannerHoldMs, .alpha = 0.0, .onComplete = [this, alive] {
             if (alive.expired()) return;
             showingLastPlayed_ = !showingLastPlayed_;
             banner_->update(showingLastPlayed_ ? kLastPlayedBanner : kChooseBanner);
             bannerFade_ = client_.platform.loop.transitions().to(
                 banner_, {.timeMs = kBannerFadeMs, .alpha = 1.0, .onComplete = [this, alive] {
                               if (!alive.expired()) cycleBanner();
                           }});
         }});
}

void ChoiceServer::willEnter(platform::Group&, const platform::SceneParams&) {
    starting_ = false;  // back from character creation or the login: the list is the player's again
    callHook(client_.hooks.questHelperVisible, false);
}

void ChoiceServer::enter(platform::Group&, const platform::SceneParams&) {
    // Back from character creation the banner cycles again.
    if (banner_ && !bannerFade_.isActive()) {
        // exit can stop a fade halfway, so the label is made fully visible before the round
        // restarts. While the list isn't drawn yet banner_ is null, and draw starts the cycle
        // later.
        banner_->setAlpha(1);
        cycleBanner();
    }
    client_.platform.nativeUi.setActivityIndicator(false);
    client_.login.serverNotification.timerRequest();
}

void ChoiceServer::exit(platform::Group&) {
    // Only the fade stops here; alive_ stays, so replies under way are still handled while the
    // screen is left but not destroyed.
    bannerFade_.cancel();
}

void ChoiceServer::destroy(platform::Group&) {
    bannerFade_.cancel();
    // Callbacks that test the token return from here on, so they don't reach the view pointer
    // cleared next.
    alive_.reset();
    view_ = nullptr;
}

}  // namespace ui
