#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/utils/LoginRoad.hpp"
#include "platform/native/DesktopNativeUi.hpp"
#include "support/EndToEnd.hpp"
#include "ui/Scenes.hpp"

namespace logintest {

inline constexpr const char* kChoiceServer = "ui.ChoiceServer";
inline constexpr const char* kCreateAccount = "ui.CreateAccount";

// A scene that stands for one not built here.
class StubScene : public platform::Scene {};

// The first label's text in a group, searched depth first.
inline std::string firstLabelText(const platform::Group& group) {
    for (const auto& child : group.children()) {
        if (auto label = std::dynamic_pointer_cast<cls::utils::Label>(child)) return label->text();
        if (auto inner = std::dynamic_pointer_cast<platform::Group>(child)) {
            const std::string text = firstLabelText(*inner);
            if (!text.empty()) return text;
        }
    }
    return "";
}

// The way into the game against the stand-in server: the login modules and the login scenes on a headless
// client, with the error boxes and dialogs it asks for recorded (the player's answer is given by calling
// their functions), and stand-ins for the scenes further on (the server choice, character creation, a map).
struct LoginRoadTest : ::testing::Test {
    struct ErrorBox {
        std::string message;
        std::function<void()> onClose;
    };
    struct Dialog {
        std::string text;
        std::vector<std::string> captions;
        std::function<void(int)> onButton;
    };

    testsupport::EndToEnd e2e;
    Client& client = e2e.client();
    libs::utils::LoginRoad* road = &client.login;
    std::vector<std::string> errors;
    std::vector<ErrorBox> errorBoxes;
    std::vector<Dialog> dialogs;
    int exits = 0;

    LoginRoadTest() {
        client.login.developmentLogin = libs::utils::DevelopmentLogin{"dev-id", "dev-pw"};
        ui::registerScenes(client);
        client.hooks.alert = [this](const std::string& message, std::function<void()> onClose) {
            errors.push_back(message);
            errorBoxes.push_back({message, std::move(onClose)});
        };
        client.hooks.dialog = [this](std::shared_ptr<platform::Group> content,
                                     std::vector<std::string> captions, std::function<void(int)> onButton) {
            dialogs.push_back({firstLabelText(*content), std::move(captions), std::move(onButton)});
        };
        nativeUi().setExitHook([this] { ++exits; });
        for (const char* name : {kChoiceServer, kCreateAccount, "ui.Town"})
            scenes().registerScene(name, [] { return std::make_unique<StubScene>(); });
    }

    platform::SceneManager& scenes() { return e2e.loop().scenes(); }
    platform::DesktopNativeUi& nativeUi() { return e2e.platform().services.nativeUi; }
    std::string current() { return scenes().currentSceneName(); }
    standin::RequestLog& requests() { return e2e.server().requestLog(); }
    std::vector<standin::LoggedRequest> sent(const std::string& command) {
        std::vector<standin::LoggedRequest> matching;
        for (auto& entry : requests().entries())
            if (entry.command == command) matching.push_back(entry);
        return matching;
    }
    void advance(int64_t ms) { e2e.loop().advance(ms); }
    bool runUntil(const std::function<bool()>& done) { return e2e.runUntil(done); }
    // Goes to the scene and lets the change finish.
    void enter(const std::string& scene) {
        scenes().gotoScene(scene);
        ASSERT_TRUE(runUntil([&] { return current() == scene && !scenes().isChanging(); }));
    }

    void tapAt(double x, double y) {
        e2e.postTap({x, y});
        advance(16);
    }
    template <class Object>
    void tap(const Object& object) {
        if (const auto at = testsupport::tapPoint(object)) tapAt(at->x, at->y);
    }
    // The player's answer to a dialog (1-based button) or an error box.
    void answerDialog(std::size_t dialog, int index) {
        if (const auto& onButton = dialogs.at(dialog).onButton) onButton(index);
        advance(16);
    }
    void closeErrorBox(std::size_t box) {
        if (const auto& onClose = errorBoxes.at(box).onClose) onClose();
        advance(16);
    }

    // Poses as a build of that store type and platform code.
    void poseAs(int storeType, int platformCode) {
        client.application.constant.STORE_TYPE = storeType;
        client.application.constant.PLATFORM_CODE = platformCode;
        client.platformInfo.platformCode = platformCode;
    }
    // A real account on the stand-in, stored as the login check finds a stored account login.
    void storeAccountLogin(const std::string& userId, const std::string& password) {
        client.platformInfo.authToken.reset();
        road->loginUtil.login(userId, password, "", false);
        ASSERT_TRUE(runUntil([&] { return current() == kChoiceServer && !scenes().isChanging(); }));
        client.auth.setUSERID(userId);
        client.auth.setAUTH(client.platformInfo.guid, client.platformInfo.authToken);
        client.auth.save();
        requests().clear();
    }
};

}  // namespace logintest
