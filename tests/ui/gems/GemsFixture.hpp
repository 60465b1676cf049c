#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Client.hpp"
#include "platform/bridge/RecordingNativeBridge.hpp"
#include "platform/display/Text.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/native/DesktopNativeUi.hpp"
#include "platform/purchase/RecordingPurchaseService.hpp"
#include "support/FakePoster.hpp"
#include "support/HeadlessPlatform.hpp"
#include "ui/GemScenes.hpp"
#include "ui/control/AlertDialog.hpp"

namespace gemstest {

using nlohmann::json;

// A client on the manual clock whose store and native bridge are recording fakes, with the gem screens
// bound, inside a game; posts are answered by hand and error boxes are recorded. `restart` ends the client
// and makes a new one on the same device (its documents stay), not yet inside a game.
struct GemsFixture : ::testing::Test {
    testsupport::HeadlessPlatform platform;
    testsupport::FakePoster poster;
    platform::RecordingPurchaseService store;
    platform::RecordingNativeBridge bridge;
    std::unique_ptr<Client> owned;
    std::vector<std::string> alerts;

    explicit GemsFixture(bool withBridge = true) : withBridge_(withBridge) { start(); }
    ~GemsFixture() override { owned.reset(); }

    Client& client() { return *owned; }
    platform::EventLoop& loop() { return platform.loop; }
    platform::DesktopNativeUi& nativeUi() { return platform.services.nativeUi; }

    void start(int storeType = 2, bool inGame = true) {
        owned.reset();
        owned = std::make_unique<Client>(
            PlatformContext{platform.loop, platform.fonts, platform.images, platform.device,
                            platform.directories, poster.poster(), platform.fakeHttp,
                            platform.services.nativeUi, platform.services.notifications, store,
                            platform.audio, platform.services.messenger, withBridge_ ? &bridge : nullptr},
            testsupport::developmentSettings());
        client().application.server.url = "http://game.test/";
        client().application.constant.STORE_TYPE = storeType;
        client().hooks.alert = [this](const std::string& message, std::function<void()>) {
            alerts.push_back(message);
        };
        ui::registerGemScreens(client());
        client().masterData.update(user(50));
        if (inGame) client().store.enterGame();
    }
    void restart(int storeType) {
        alerts.clear();
        start(storeType, false);
    }

    static json user(int64_t coin, const json& res = json::object()) {
        return {{"Id", 7},    {"Name", "Ann"}, {"RaceId", 0}, {"Lv", 10},       {"Coin", coin},
                {"Res", res}, {"Point", 80},   {"Vip", 0},    {"CoinCharge", 0}};
    }
    std::string ui(const char* id) { return client().text.getName("UI", id); }
    std::string uiDesc(const char* id, const libs::model::TextValues& values = {}) {
        return client().text.getDesc("UI", id, values);
    }

    // The post bodies from `from` on, as sent.
    std::vector<std::string> bodies(std::size_t from = 0) const {
        std::vector<std::string> found;
        for (std::size_t i = from; i < poster.posts.size(); ++i) found.push_back(poster.posts[i].body);
        return found;
    }
    std::size_t postsOf(const std::string& command) const {
        std::size_t count = 0;
        for (const auto& post : poster.posts)
            if (isPostOf(post, command)) ++count;
        return count;
    }
    static bool isPostOf(const testsupport::FakePoster::Post& post, const std::string& command) {
        return post.body == "c=" + command || post.body.rfind("c=" + command + ",", 0) == 0;
    }
    // The newest post of the command; npos (which FakePoster refuses to answer) with a failure when there
    // is none.
    std::size_t lastIndexOf(const std::string& command) const {
        for (std::size_t i = poster.posts.size(); i-- > 0;)
            if (isPostOf(poster.posts[i], command)) return i;
        ADD_FAILURE() << "no post of " << command;
        return std::string::npos;
    }
    // Answers the newest post of the command still waiting for its reply; with none, fails the test and
    // answers nothing (a reply meant for one request never reaches another).
    void answer(const std::string& command, const json& reply) { answerText(command, reply.dump()); }
    void answerText(const std::string& command, const std::string& body) {
        for (std::size_t i = poster.posts.size(); i-- > 0;) {
            if (!isPostOf(poster.posts[i], command) || poster.posts[i].answered) continue;
            poster.answer(i, body);
            loop().advance(20);
            return;
        }
        ADD_FAILURE() << "no post of " << command << " waits for a reply";
    }
    // Taps a button of the newest system alert; false without one.
    bool tapSystemAlert(int index) {
        const auto open = nativeUi().alerts();
        if (open.empty()) return false;
        const bool tapped = nativeUi().tapAlertButton(open.back()->id(), index);
        loop().advance(20);
        return tapped;
    }

    // The dialog standing on top of the stage, and every text it draws.
    ui::control::AlertDialog* topDialog() {
        ui::control::AlertDialog* top = nullptr;
        for (const auto& child : loop().stage().root().children())
            if (auto* dialog = dynamic_cast<ui::control::AlertDialog*>(child.get());
                dialog && !dialog->isClosing())
                top = dialog;
        return top;
    }
    static std::string textOf(const platform::DisplayObject& object) {
        std::string text;
        if (const auto* t = dynamic_cast<const platform::Text*>(&object)) text += t->text();
        if (const auto* g = dynamic_cast<const platform::Group*>(&object))
            for (const auto& child : g->children()) text += textOf(*child);
        return text;
    }
    void tapCentre(const platform::DisplayObject& object) {
        const platform::Rect r = object.contentBounds();
        loop().postTouch(platform::TouchPhase::Began, 1, r.x + r.width / 2, r.y + r.height / 2);
        loop().postTouch(platform::TouchPhase::Ended, 1, r.x + r.width / 2, r.y + r.height / 2);
        loop().advance(20);
    }
    // Taps button `index` (from 1) of the top dialog.
    void pressDialog(int index) {
        auto* dialog = topDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->btn(index), nullptr);
        tapCentre(*dialog->btn(index));
        loop().advance(300);
    }

  private:
    bool withBridge_;
};

}  // namespace gemstest
