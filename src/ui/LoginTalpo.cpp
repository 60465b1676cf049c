/*
 * Logs the player in through the messenger in three steps: the SDK login, the query for the local
 * user, then the game's own login with the user id and the access token. A tap raises the cover
 * and clears `accepting_`; `ready` undoes both when a step fails or the scene is entered again.
 * The SDK callbacks check `alive_` first, since they may arrive after the scene is gone.
 */
#include "ui/LoginTalpo.hpp"

#include <array>
#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/store/BoundedJson.hpp"

namespace ui {

namespace {

// `button` is measured in the pixels of `reference`, so its values mean nothing without dividing
// by that size.
struct ButtonRow {
    double minRatio;  // the row applies from this ratio (exclusive unless `inclusive`)
    bool inclusive;
    platform::Size reference;
    platform::Rect button;
};

// From the widest screens down; the first row the ratio reaches applies.
constexpr std::array<ButtonRow, 5> kButtonRows{{
    {1.72, false, {1280, 720}, {262, 448, 756, 126}},
    {1.63, false, {800, 480}, {102, 296, 596, 86}},
    {1.55, false, {1280, 800}, {262, 498, 756, 126}},
    {1.4, true, {960, 640}, {174, 402, 610, 100}},
    {0, true, {1024, 768}, {134, 444, 756, 126}},
}};

// Row order matters, because the first match wins. 1920 x 1080 gives 1.78 and takes the first row;
// 960 x 640 gives 1.5, fails the 1.55 row and takes the one from 1.4. The last row accepts any
// ratio from 0 up.
const ButtonRow& buttonRowFor(double ratio) {
    for (const ButtonRow& row : kButtonRows)
        if (row.inclusive ? ratio >= row.minRatio : ratio > row.minRatio) return row;
    return kButtonRows.back();
}

constexpr double kScreenWidth = 960, kScreenHeight = 640;
constexpr double kFailureInset = 19, kFailureSize = 25, kFailureWidth = 400, kFailureHeight = 150;

// A code that could not be read arrives as NaN, which equals neither value and so counts as not
// logged in.
bool loggedIn(double code) {
    return code == 0 || code == -2;
}

}  // namespace

platform::Rect talpoLoginButton(platform::Size outputPixels, platform::Size logical) {
    // An empty output size would make the ratio and the scale useless, so the logical size stands
    // in for it.
    if (outputPixels.width <= 0 || outputPixels.height <= 0) outputPixels = logical;
    const ButtonRow& row = buttonRowFor(outputPixels.width / outputPixels.height);
    // Example: output 1920 x 1080 with logical 960 x 640 gives scale min(2, 1.6875) = 1.6875. The
    // full output is then about 1137.8 x 640 content units and starts at x -88.9, y 0. With the
    // first row the button's x is -88.9 + 262 / 1280 * 1137.8 = 144 and its width 672.
    const double scale = std::min(outputPixels.width / logical.width, outputPixels.height / logical.height);
    const double fullWidth = outputPixels.width / scale, fullHeight = outputPixels.height / scale;
    const double left = -(fullWidth - logical.width) / 2, top = -(fullHeight - logical.height) / 2;
    const auto& b = row.button;
    const auto& ref = row.reference;
    return {left + b.x / ref.width * fullWidth, top + b.y / ref.height * fullHeight,
            b.width / ref.width * fullWidth, b.height / ref.height * fullHeight};
}

void LoginTalpo::create(platform::Group& view, const platform::SceneParams&) {
    const platform::Size logical{client_.platform.loop.stage().contentWidth(),
                                 client_.platform.loop.stage().contentHeight()};
    const platform::Rect box = talpoLoginButton(outputPixels_ ? outputPixels_() : logical, logical);
    auto area = platform::Shape::roundedRect(box.x, box.y, box.width, box.height, kButtonRadius);
    area->setAlpha(0);
    area->setHitTestable(true);
    area->addTapListener([this](const platform::TapEvent&) {
        tapLogin();
        return true;
    });
    view.insert(area);
    loginArea_ = area;
    view.insert(client_.imageEx.newImage(kIntro, 0, 0, kScreenWidth, kScreenHeight));

    auto cover = client_.imageEx.newImage(kCover, 0, 0, kScreenWidth, kScreenHeight);
    cover->setVisible(false);
    // Both listeners return true, so while the cover is up, touches and taps stop here and do not
    // reach the login area.
    cover->addTouchListener([](const platform::TouchEvent&) { return true; });
    cover->addTapListener([](const platform::TapEvent&) { return true; });
    view.insert(cover);
    cover_ = cover;
}

bool LoginTalpo::coverUp() const {
    const auto cover = cover_.lock();
    return cover && cover->isVisible();
}

void LoginTalpo::setCover(bool up) {
    cover_.with([up](platform::Image& cover) { cover.setVisible(up); });
}

void LoginTalpo::ready() {
    setCover(false);
    accepting_ = true;
}

// A cover still up here belongs to a login that did not finish, so the scene is opened for taps
// again before the client is reset.
void LoginTalpo::resetOnEntry() {
    if (coverUp()) ready();
    loginUtil_.resetClient();
}

void LoginTalpo::willEnter(platform::Group&, const platform::SceneParams&) {
    resetOnEntry();
}

void LoginTalpo::enter(platform::Group&, const platform::SceneParams&) {
    loginUtil_.removeOtherScenes();
}

void LoginTalpo::enterAgain() {
    resetOnEntry();
    loginUtil_.removeOtherScenes();
}

void LoginTalpo::tapLogin() {
    if (!accepting_) return;
    // Cleared before the SDK is called, so a second tap cannot start another login while the first
    // is running.
    accepting_ = false;
    setCover(true);
    client_.effects.play(libs::enum_::EffectType::SCROLLVIEW_SEL);
    std::weak_ptr<char> alive = alive_;
    client_.talpo.talpoLogin(false, [this, alive](const nlohmann::json& code, const std::string& accessToken,
                                                  const std::string& refreshToken) {
        if (!alive.expired()) proTalpoLogin(code, accessToken, refreshToken);
    });
}

void LoginTalpo::proTalpoLogin(const nlohmann::json& resultCode, const std::string& accessToken,
                               const std::string&) {
    // An unreadable code becomes NaN, which differs from 0, so it too lowers the cover. Code -2
    // lowers it as well but then passes `loggedIn` and goes on to the local user.
    const double code = cls::utils::asNumber(resultCode, std::nan(""));
    if (code != 0 && coverUp()) ready();
    client_.auth.clearStoredLogin();
    // Kept for `proTalpoLocalUser`, whose own result is not where the token is taken from.
    accessToken_ = accessToken;
    if (!loggedIn(code)) {
        log_.warn("messenger login failed", resultCode);
        showFailure();
        return;
    }
    std::weak_ptr<char> alive = alive_;
    client_.talpo.talpoLocalUser([this, alive](const std::string& result) {
        if (!alive.expired()) proTalpoLocalUser(result);
    });
}

void LoginTalpo::proTalpoLocalUser(const std::string& result) {
    // The plain text "0" stands for no user and is turned into a null value, which the object
    // check below rejects.
    const nlohmann::json user = result == "0" ? nlohmann::json() : platform::parseBoundedJson(result);
    const nlohmann::json* status = cls::utils::jsonField(user, "status");
    const double statusValue = status ? cls::utils::asNumber(*status, std::nan("")) : std::nan("");
    if (!user.is_object() || std::isnan(statusValue)) {
        log_.warn("no messenger local user");
        ready();
        showFailure();
        return;
    }
    // A negative status reopens the scene without a dialog, unlike a missing status or user id,
    // which also show the failure.
    if (statusValue < 0) {
        log_.warn("messenger local user refused", statusValue);
        ready();
        return;
    }
    const nlohmann::json* userIdValue = cls::utils::jsonField(user, "user_id");
    const auto userId = userIdValue ? libs::utils::messengerUserIdText(*userIdValue) : std::nullopt;
    if (!userId) {
        log_.warn("messenger local user without a user id");
        ready();
        showFailure();
        return;
    }
    // After code 0 the cover is still up at this point and stays so, because the success path does
    // not call `ready`.
    auto& info = client_.platformInfo;
    info.talpoUserId = *userId;
    info.talpoAccessToken = accessToken_;
    loginUtil_.login(*userId, "", accessToken_, true);
}

void LoginTalpo::showFailure() {
    auto content = platform::Group::create();
    content->insert(client_.labels.create({.text = client_.text.getDesc("UI", "TEXT_TALPO_LOGIN_FAIL"),
                                           .x = kFailureInset,
                                           .y = kFailureInset,
                                           .size = kFailureSize,
                                           .color = libs::enum_::MyColorCode::get("HeroName"),
                                           .width = kFailureWidth,
                                           .height = kFailureHeight}));
    callHook(client_.hooks.dialog, content,
             std::vector<std::string>{client_.text.getName("UI", "BUTTON_CONFIRM")}, nullptr);
}

}  // namespace ui
