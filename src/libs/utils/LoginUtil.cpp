/*
 * Carries a login from the request to the next scene. login stores the values in last_ and send
 * posts them; received then sends them again, fails back to the login page, or passes the reply to
 * acceptLogin, which stores the session and goes on to the server choice. The free functions hold
 * the decisions that need no client, such as reading a code or choosing a page. resetClient and
 * removeOtherScenes clear what a finished game session leaves behind.
 */
#include "libs/utils/LoginUtil.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/StringEx.hpp"
#include "libs/utils/Base64.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/native/NativeUi.hpp"

namespace libs::utils {

namespace {

constexpr int kAccountPlatform = 5;
constexpr int kAccountPlatformWeb = 9;

std::optional<std::string> textField(const nlohmann::json& record, const char* key) {
    const nlohmann::json* value = cls::utils::jsonField(record, key);
    // A value of another type counts as missing, so callers handle one case only.
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

// A text, or an integer as its digits (ids the server may send either way).
std::optional<std::string> idField(const nlohmann::json& record, const char* key) {
    const nlohmann::json* value = cls::utils::jsonField(record, key);
    if (value && value->is_number_integer()) return std::to_string(value->get<int64_t>());
    return textField(record, key);
}

}  // namespace

std::optional<DevelopmentLogin> developmentLoginFrom(const nlohmann::json& extra) {
    const nlohmann::json& account = cls::utils::jsonObject(extra, "developmentLogin");
    const auto id = textField(account, "id");
    const auto password = textField(account, "password");
    // Half an account is of no use: both texts must be there.
    if (!id || !password) return std::nullopt;
    return DevelopmentLogin{*id, *password};
}

std::string tokenBlock(const std::string& token, const std::string& userId, const std::string& clientId) {
    // Token "t", user "7" and client "c" give "access_token=t&user_id=7&client_id=c" before the
    // Base64 step.
    return Base64::encode("access_token=" + token + "&user_id=" + userId + "&client_id=" + clientId);
}

std::string loginErrorText(const MyText& text, int code, const nlohmann::json& reply) {
    // Trimmed, so a text of blanks counts as unknown and the general message is used.
    const std::string known = cls::utils::StringEx::trim(text.getDesc("ERROR_AUTH", code));
    if (!known.empty()) return known;
    // An unknown code -12 with gUid 345 gives the general text followed by " (-12) (345)"; without
    // a gUid the last part is left out.
    std::string message = text.getDesc("UI", "TEXT_TALPO_LOGIN_FAIL") + " (" + std::to_string(code) + ")";
    if (const auto guid = idField(reply, "gUid")) message += " (" + *guid + ")";
    return message;
}

std::string loginPageScene(int platformCode, bool simulator) {
    // Codes 5 and 9 lead to kLoginScene on every device, and a simulator gets it for any code; the
    // rest get kLoginTalpoScene.
    const bool account = platformCode == kAccountPlatform || platformCode == kAccountPlatformWeb;
    return account || simulator ? kLoginScene : kLoginTalpoScene;
}

std::optional<int> replyCode(const nlohmann::json& reply) {
    // The code may be the whole reply or its ECode field.
    const nlohmann::json* code = reply.is_number() ? &reply : cls::utils::jsonField(reply, "ECode");
    if (!code || !code->is_number()) return std::nullopt;
    // A code no int holds is no code the client knows.
    return cls::utils::toInt(*code);
}

LoginUtil::LoginUtil(Client& client)
    : client_(client), service_(libs::model::ModelContext::of(client), client.masterData) {}

void LoginUtil::login(const std::string& userId, const std::string& password, const std::string& token,
                      bool showDialogs) {
    // Stored before sending, because send, its repeats and fail all read from last_.
    last_ = {userId, password, token, showDialogs};
    send();
}

void LoginUtil::send() {
    const auto& info = client_.platformInfo;
    const std::string block = tokenBlock(last_.token, last_.userId, client_.application.constant.CLIENT_ID);
    client_.platform.nativeUi.setActivityIndicator(true);
    // The callback captures this, so this object must still exist when the reply arrives.
    service_.loginVX(last_.userId, last_.password, info.cryptoDeviceID, info.osID, info.osMainVersion,
                     info.appId.value_or(""), info.platformCode, block,
                     [this](const libs::service::ServiceValue& reply) { received(reply); });
}

void LoginUtil::received(const libs::service::ServiceValue& reply) {
    // Only an object is looked into; a bare number counts as unreadable here, although replyCode
    // would accept it.
    const auto code = reply.value().is_object() ? replyCode(reply.value()) : std::nullopt;
    if (!code) {
        // Only unreadable replies are sent again, with the same stored values; a reply with a
        // nonzero code is a refusal and fails at once.
        if (resendCount_ < kMaxSends) {
            ++resendCount_;
            log_.warn("login reply not readable, sending again", resendCount_);
            send();
            return;
        }
        log_.warn("login reply not readable");
        fail(client_.text.getDesc("UI", "TEXT_TALPO_LOGIN_FAIL"));
        return;
    }
    if (*code != 0) {
        log_.warn("login refused", *code);
        fail(loginErrorText(client_.text, *code, reply.value()));
        return;
    }
    acceptLogin(last_.userId, reply.value());
}

void LoginUtil::acceptLogin(const std::string& userId, const nlohmann::json& reply) {
    auto& info = client_.platformInfo;
    // The session values are in place before the scene moves on. A field missing from the reply
    // clears the old value instead of keeping it.
    info.guid = idField(reply, "gUid");
    info.authToken = textField(reply, "authToken");
    info.userId = userId;
    client_.myLink.goChoiceServer();
}

void LoginUtil::fail(const std::string& message) {
    // The dialog is optional, but the way back to the login page is taken either way.
    if (last_.showDialogs) callHook(client_.hooks.alert, message, nullptr);
    goLoginPage();
}

void LoginUtil::goLoginPage() {
    auto& scenes = client_.platform.loop.scenes();
    const std::string scene =
        loginPageScene(client_.application.constant.PLATFORM_CODE, client_.platform.device.isSimulator());
    // Already on the page and not leaving it: the scene is told to enter again rather than being
    // changed to itself. During a change the normal scene switch below is used.
    if (scenes.currentSceneName() == scene && !scenes.isChanging()) {
        if (auto* page = dynamic_cast<LoginPage*>(scenes.currentScene())) page->enterAgain();
        return;
    }
    scenes.gotoScene(scene);
}

void LoginUtil::resetClient() {
    // Requests go to the login server again, since the chosen game server's address and id no
    // longer apply.
    client_.application.server.url = client_.application.server.loginserver;
    client_.application.server.id.reset();
    client_.store.leaveGame();
    client_.storeProofs.leaveGame();
    client_.masterData.reset();
    // The hooks run after the stored data is reset, so what they rebuild or remove no longer meets
    // the old session's data.
    callHook(client_.hooks.rebuildSoundPlayers);
    callHook(client_.hooks.removeMaps);
    callHook(client_.hooks.removeHud);
}

void LoginUtil::removeOtherScenes() {
    auto& scenes = client_.platform.loop.scenes();
    // Deferred to the loop, so the scenes are not removed while the calling code is still running.
    client_.platform.loop.defer([&scenes] { scenes.removeAll(); });
}

}  // namespace libs::utils
