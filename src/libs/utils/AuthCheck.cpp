/*
 * Decides at start-up whether the player is offered an update, sent to the login page or logged in
 * from stored data. Control runs from the notice check to `loginCheckOnce`, then through the
 * version request to `versionReceived`, which ends in either the update dialog or `decideLogin`.
 * The stored login is read from `client_.auth` and copied into `platformInfo` before `login_` is
 * asked to log in.
 */
#include "libs/utils/AuthCheck.hpp"

#include "Client.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/factory/StoreTypeFactory.hpp"
#include "libs/utils/Guid.hpp"
#include "libs/utils/LoginUtil.hpp"
#include "libs/utils/ServerPushUtil.hpp"
#include "libs/utils/VerUtil.hpp"
#include "platform/native/NativeUi.hpp"

namespace libs::utils {

namespace {

constexpr int kAutoLoginPlatformCode = 6;

bool accountPlatform(int platformCode) {
    return platformCode == 5 || platformCode == 6 || platformCode == 9;
}

bool filled(const std::optional<std::string>& value) {
    return value && !value->empty();
}

}  // namespace

AuthCheck::AuthCheck(Client& client, const VerUtil& version, LoginUtil& login, ServerPushUtil& push,
                     Guid& guid)
    : client_(client),
      version_(version),
      login_(login),
      push_(push),
      guid_(guid),
      service_(libs::model::ModelContext::of(client), client.masterData) {}

bool AuthCheck::loginCheck() {
    // The reply handler captures `this`, so the object has to live until the reply has come.
    service_.getVer([this](const libs::service::ServiceValue& reply) { versionReceived(reply); });
    return true;
}

void AuthCheck::loginCheckOnce() {
    if (!pending_) return;
    // Cleared before the request goes out, so a second call while the reply is still awaited
    // starts nothing.
    pending_ = false;
    loginCheck();
}

void AuthCheck::versionReceived(const libs::service::ServiceValue& reply) {
    // Only a newer version stops the login here: an absent reply, or one that is no number, can
    // still reach `decideLogin`.
    if (!reply.isAbsent() && isNewerVersion(reply.value(), version_.version())) {
        log_.info("newer client version", reply.value());
        showUpdateDialog();
        return;
    }
    if (!reply.isAbsent() && !versionNumber(reply.value())) log_.warn("version reply is not a number");
    decideLogin();
}

void AuthCheck::showUpdateDialog() {
    if (!client_.hooks.dialog) log_.error("no dialog to offer the update with");
    const auto& text = client_.text;
    auto content = platform::Group::create();
    content->insert(client_.labels.create({.text = text.getName("UI", "TEXT_VERSOIN_DIFFERENT_EXIT"),
                                           .x = 24,
                                           .y = 24,
                                           .size = 24,
                                           .color = libs::enum_::MyColorCode::get("HeroName"),
                                           .width = 600,
                                           .height = 0}));
    // Captured in place of `this`, so the dialog's answer needs the client alone and not this
    // object.
    Client& client = client_;
    callHook(
        client_.hooks.dialog, content,
        std::vector<std::string>{text.getName("UI", "BUTTON_CONFIRM"), text.getName("UI", "BUTTON_EXIT")},
        [&client](int index) {
            const auto& constant = client.application.constant;
            // Index 1 opens the market page first; after that, as with the other answers, the
            // process ends.
            if (index == 1)
                libs::factory::StoreTypeFactory::goMarket(
                    constant.STORE_TYPE, {constant.TSTORE_APP_ID, constant.GOOGLE_APP_ID},
                    client.platform.nativeCode, client.platform.nativeUi);
            client.platform.nativeUi.exitProcess();
        });
}

void AuthCheck::makeAppId() {
    auto& auth = client_.auth;
    // An id already stored is kept, so it stays the same across starts; a new one is saved at
    // once.
    if (!filled(auth.APPID())) {
        if (const auto id = guid_.generate()) {
            auth.setAPPID(*id);
            auth.save();
        } else {
            log_.error("no install id could be made");
        }
    }
    client_.platformInfo.appId = auth.APPID();
}

void AuthCheck::decideLogin() {
    const auto& auth = client_.auth;
    auto& info = client_.platformInfo;
    const auto userId = auth.USERID();
    const auto authToken = auth.AUTHTOKEN();
    const auto talpoId = auth.TALPOID();
    const auto talpoToken = auth.TALPOACCESSTOKEN();
    client_.masterData.LoginId = userId.value_or("");
    info.userId = userId;
    push_.receiveMsg();
    // Runs before the branch below, so the id is set both for the login page and for the automatic
    // login.
    makeAppId();

    const bool account = accountPlatform(info.platformCode);
    // Both halves of the pair must be filled: an id with an empty token leads to the login page.
    if (account ? !(filled(userId) && filled(authToken)) : !(filled(talpoId) && filled(talpoToken))) {
        login_.goLoginPage();
        return;
    }
    info.guid = auth.GUID();
    info.authToken = authToken;
    info.talpoUserId = talpoId.value_or("");
    info.talpoAccessToken = talpoToken.value_or("");
    if (account) {
        // Codes 5, 6 and 9 all log in as 6, and the change is made before `login` is called.
        info.platformCode = kAutoLoginPlatformCode;
        login_.login(*userId, "", *authToken, false);
    } else {
        info.platformCode = client_.application.constant.PLATFORM_CODE;
        // The result is dropped, and the login below does not wait for it.
        client_.talpo.talpoLocalUser([](const std::string&) {});
        login_.login(*talpoId, "", *talpoToken, false);
    }
}

void CheckOutCheckUtil::check() {
    // With no notice page there is no page close to start the login check, so it starts here.
    if (client_.application.noticeUrl().empty()) {
        authCheck_.loginCheckOnce();
        return;
    }
    client_.myLink.goCheckOutWebView();
}

}  // namespace libs::utils
