/*
 * Runs the account login from the typed id and password to the next scene. `create` lays out the
 * pictures, tap areas and native fields, and a tap on the login area sends one of two requests,
 * chosen by `LOGIN_OPTION`. `waiting_` blocks a second request until the reply handler clears it.
 * Replies move the player on only while this scene is the current one. The native fields are shown
 * and hidden by hand on each way in and out.
 */
#include "ui/Login.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/StringEx.hpp"
#include "libs/enum/DeviceInfo.hpp"
#include "libs/enum/Platform.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/native/NativeUi.hpp"
#include "platform/sprite/SheetCache.hpp"
#include "ui/GameOpening.hpp"

namespace ui {

using libs::service::ServiceValue;
using var::TolvarPlatformInfo;

namespace {

platform::Rect within(const platform::Rect& panel, double x, double y, double width, double height) {
    return {panel.x + x, panel.y + y, width, height};
}

}  // namespace

// All boxes except the background are offsets from the panel, so moving the panel moves them
// together. The login area, for example, starts at x 361 + 421 = 782 on an iPad and at 176 + 421 =
// 597 elsewhere, with y 20 + 96 = 116 on both.
LoginLayout loginLayout(bool iPad, bool iOS) {
    LoginLayout layout;
    layout.background = iPad ? platform::Rect{0, 0, 1331, 998} : platform::Rect{0, 0, 960, 640};
    layout.panel = {iPad ? 361.0 : 176.0, 20, 608, 350};
    // The taller height still keeps the fields apart: the id field then ends at 96 + 80 = 176 in
    // the panel, 7 above the password field at 183.
    const double fieldHeight = iOS ? 62 : 80;
    layout.idField = within(layout.panel, 36, 96, 368, fieldHeight);
    layout.passwordField = within(layout.panel, 36, 183, 368, fieldHeight);
    layout.loginArea = within(layout.panel, 421, 96, 156, 149);
    layout.signUpArea = within(layout.panel, 389, 291, 95, 28);
    layout.findAccountArea = within(layout.panel, 124, 291, 234, 28);
    return layout;
}

Login::Login(Client& client, libs::utils::LoginUtil& loginUtil,
             std::optional<libs::utils::DevelopmentLogin> developmentLogin)
    : client_(client),
      loginUtil_(loginUtil),
      developmentLogin_(std::move(developmentLogin)),
      service_(libs::model::ModelContext::of(client), client.masterData) {}

// False on Windows, where the login area is enabled whatever the fields hold and a development
// login, if there is one, replaces their text.
bool Login::nativeFieldsWork() const {
    return client_.platform.device.platformName() != libs::enum_::Platform::WIN;
}

void Login::create(platform::Group& view, const platform::SceneParams&) {
    const auto& device = client_.platform.device;
    layout_ = loginLayout(libs::enum_::DeviceInfo::isIPad(device.model()),
                          device.platformName() == libs::enum_::Platform::IOS);
    const auto& b = layout_.background;
    auto background = client_.imageEx.newImage(kBackground, b.x, b.y, b.width, b.height);
    background->addTapListener([this](const platform::TapEvent&) {
        dismissKeyboard();
        return true;
    });
    view.insert(background);
    view.insert(hitArea(layout_.loginArea, &Login::tapLogin));
    view.insert(hitArea(layout_.signUpArea, &Login::tapSignUp));
    view.insert(hitArea(layout_.findAccountArea, &Login::tapFindAccount));
    const auto& p = layout_.panel;
    view.insert(client_.imageEx.newImage(kPanel, p.x, p.y, p.width, p.height));

    // The development login fills the fields only on a simulator; on a device they start empty
    // even when one is configured.
    const bool prefill = device.isSimulator() && developmentLogin_;
    idField_ = field(layout_.idField, false, prefill ? developmentLogin_->id : "");
    passwordField_ = field(layout_.passwordField, true, prefill ? developmentLogin_->password : "");
    // Has to follow the creation of both fields, because it reads them without a null check. It
    // also enables the login for prefilled text, before any edit has happened.
    checkLoginEnabled();
}

std::shared_ptr<platform::Shape> Login::hitArea(const platform::Rect& box, void (Login::*onTap)()) {
    auto area = platform::Shape::rect(box.x, box.y, box.width, box.height);
    // At alpha 0 the shape draws nothing, so it is made hit testable explicitly to go on receiving
    // taps.
    area->setAlpha(0);
    area->setHitTestable(true);
    area->addTapListener([this, onTap](const platform::TapEvent&) {
        (this->*onTap)();
        return true;
    });
    return area;
}

std::shared_ptr<platform::TextInput> Login::field(const platform::Rect& box, bool secure,
                                                  const std::string& text) {
    platform::TextInputOptions options;
    options.x = box.x;
    options.y = box.y;
    options.width = box.width;
    options.height = box.height;
    options.fontSize = kFieldFontSize;
    options.textColor = {0, 0, 0, 1};
    options.hasBackground = false;
    options.secure = secure;
    options.text = text;
    auto input = client_.platform.nativeUi.newTextField(options);
    // Fields start hidden; `enter` shows them once the scene is on screen.
    input->setVisible(false);
    input->setEditListener([this](const platform::TextEditEvent& event) { edited(event); });
    return input;
}

// Submitting only closes the keyboard. A login is sent by a tap on the login area alone.
void Login::edited(const platform::TextEditEvent& event) {
    if (event.phase == platform::EditPhase::Editing) checkLoginEnabled();
    if (event.phase == platform::EditPhase::Submitted) dismissKeyboard();
}

void Login::checkLoginEnabled() {
    loginEnabled_ = !nativeFieldsWork() || (!idField_->text().empty() && !passwordField_->text().empty());
}

void Login::showFields(bool shown) {
    // The pointers are null before `create` and after `destroy`, so hiding the fields is allowed
    // at either time.
    for (const auto& input : {idField_, passwordField_})
        if (input) input->setVisible(shown);
}

void Login::dismissKeyboard() {
    client_.platform.nativeUi.setKeyboardFocus(nullptr);
}

void Login::willEnter(platform::Group&, const platform::SceneParams&) {
    loginUtil_.resetClient();
}

void Login::enter(platform::Group&, const platform::SceneParams&) {
    loginUtil_.removeOtherScenes();
    showFields(true);
}

// Does the work of both `willEnter` and `enter`, in the same order: the client is reset first,
// then the other scenes go and the fields appear.
void Login::enterAgain() {
    loginUtil_.resetClient();
    enter(*view(), {});
}

void Login::exit(platform::Group&) {
    showFields(false);
}

void Login::destroy(platform::Group&) {
    // The fields were never inserted into the scene's view, so they are removed here one by one.
    // Resetting the pointers makes a later `showFields` do nothing.
    for (auto* input : {&idField_, &passwordField_}) {
        if (*input) (*input)->removeSelf();
        input->reset();
    }
}

void Login::tapLogin() {
    if (!acceptsLogin()) return;
    // Set before anything is sent, so that further taps are refused by `acceptsLogin` until a
    // reply arrives.
    waiting_ = true;
    dismissKeyboard();
    const bool typed = nativeFieldsWork() || !developmentLogin_;
    const std::string id = typed ? idField_->text() : developmentLogin_->id;
    const std::string password = typed ? passwordField_->text() : developmentLogin_->password;
    // An earlier account's guid and token are dropped first, because `loginReceived` overwrites
    // them only when the reply carries them as strings.
    client_.platformInfo.guid.reset();
    client_.platformInfo.authToken.reset();
    showFields(false);
    client_.auth.clearStoredLogin();
    client_.masterData.LoginId = id;
    if (client_.application.constant.LOGIN_OPTION == 1)
        sendLogin(id, password);
    else
        sendLoginVX(id, password);
}

void Login::sendLogin(const std::string& id, const std::string& password) {
    service_.login(id, password, [this](const ServiceValue& reply) { loginReceived(reply.value()); });
}

// Two codes count as success: 0 leads to the server choice and `kNoCharacter` to account creation.
// A reply with another code, or with none, shows the general failure text and stores nothing.
void Login::loginReceived(const nlohmann::json& reply) {
    waiting_ = false;
    const auto code = libs::utils::replyCode(reply);
    if (!code || (*code != 0 && *code != kNoCharacter)) {
        if (code) log_.warn("login refused", *code);
        showError(client_.text.getName("UI", "TEXT_LOGIN_FAIL"));
        return;
    }
    // The development login hands out the cookie and, for the server choice, the account's guid and token.
    if (const nlohmann::json* cookie = cls::utils::jsonField(reply, "Cookie"); cookie && cookie->is_string())
        client_.masterData.Cookie = cookie->get<std::string>();
    auto& info = client_.platformInfo;
    if (const nlohmann::json* guid = cls::utils::jsonField(reply, "gUid"); guid && guid->is_string())
        info.guid = guid->get<std::string>();
    if (const nlohmann::json* token = cls::utils::jsonField(reply, "authToken"); token && token->is_string())
        info.authToken = token->get<std::string>();
    // `LoginId` was set by `tapLogin` from the id that was sent.
    info.userId = client_.masterData.LoginId;
    // The cookie, guid and token are stored by now even if the player has left; only the change of
    // scene is dropped.
    if (!shown()) return;  // the player went to another page meanwhile: it stays there
    if (*code == kNoCharacter)
        client_.myLink.goCreateAccount();
    else
        client_.myLink.goChoiceServer();
}

void Login::sendLoginVX(const std::string& id, const std::string& password) {
    const auto& info = client_.platformInfo;
    service_.loginVX(id, password, info.cryptoDeviceID, info.osID, info.osMainVersion,
                     info.appId.value_or(""), client_.application.constant.PLATFORM_CODE, "",
                     [this, id](const ServiceValue& reply) { loginVXReceived(id, reply.value()); });
    // While the login road's commands are in flight, what the game opens with is decoded off the loop.
    prefetchGameOpening(client_);
}

// Here only code 0 succeeds. A refusal shows the text listed for its code under `ERROR_AUTH`; if
// that is blank after trimming, the general failure text is used. A reply that is not an object is
// treated like one without a code.
void Login::loginVXReceived(const std::string& id, const nlohmann::json& reply) {
    waiting_ = false;
    const std::string failure = client_.text.getName("UI", "TEXT_LOGIN_FAIL");
    const std::optional<int> code = reply.is_object() ? libs::utils::replyCode(reply) : std::nullopt;
    if (!code) {
        showError(failure);
        return;
    }
    if (const int refused = code.value(); refused != 0) {
        log_.warn("login refused", refused);
        const std::string known = cls::utils::StringEx::trim(client_.text.getDesc("ERROR_AUTH", refused));
        showError(known.empty() ? failure : known);
        return;
    }
    if (!shown()) return;  // the player went to another page meanwhile: it stays there
    loginUtil_.acceptLogin(id, reply);
}

bool Login::shown() const {
    return client_.platform.loop.scenes().currentSceneName() == kSceneName;
}

void Login::showError(const std::string& message) {
    // The alert may be closed after this scene is gone. The weak pointer expires with the scene
    // and is tested first, so `shown()` is not called on a destroyed object. The fields hidden by
    // `tapLogin` come back only if this scene is still current.
    std::weak_ptr<char> alive = alive_;
    callHook(client_.hooks.alert, message, [this, alive] {
        if (!alive.expired() && shown()) showFields(true);
    });
}

void Login::tapSignUp() {
    openPlatformPage(TolvarPlatformInfo::kRequestSignUp);
}

void Login::tapFindAccount() {
    openPlatformPage(TolvarPlatformInfo::kRequestFindAccount);
}

void Login::openPlatformPage(int requestType) {
    // Hidden first, so that the native fields do not stay over the web page; `enter` shows them
    // again.
    showFields(false);
    auto& info = client_.platformInfo;
    info.requestType = requestType;
    info.webViewType = TolvarPlatformInfo::kPlatformPage;
    client_.myLink.goTolvarWebView();
}

}  // namespace ui
