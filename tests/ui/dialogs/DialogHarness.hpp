#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Client.hpp"
#include "libs/enum/EffectType.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/display/Text.hpp"
#include "platform/native/DesktopNativeUi.hpp"
#include "support/HeadlessPlatform.hpp"
#include "ui/control/DialogHooks.hpp"
#include "ui/control/MyAlert.hpp"
#include "ui/control/MyEffect.hpp"

namespace dialogtest {

// The dialogs on a client: the widget context over the client's labels, images and texts, the effect bank on
// the recording audio device, a MyAlert wired into the client's hooks, and counters for the process exit and
// the tutorial starts.
class DialogHarness {
  public:
    DialogHarness(Client& client, testsupport::HeadlessPlatform& platform)
        : platform_(platform),
          effects(platform.audio),
          controls{.loop = platform.loop,
                   .images = client.imageEx,
                   .labels = client.labels,
                   .text = client.text,
                   .effects = effects,
                   .featureOpen = [](const std::string&) { return true; },
                   .selectedBuilding = [this] { return building; },
                   .dismissKeyboard = [] {}},
          alert(ui::control::makeAlertContext(client, controls, [this] { ++tutorialStarts; })) {
        platform.services.nativeUi.setExitHook([this] { ++exits; });
        ui::control::installDialogHooks(client.hooks, alert);
    }

    platform::EventLoop& loop() { return platform_.loop; }

    // The dialogs standing on the stage (not fading out), bottom first.
    std::vector<ui::control::AlertDialog*> dialogs() const {
        std::vector<ui::control::AlertDialog*> shown;
        for (const auto& child : platform_.loop.stage().root().children())
            if (auto* dialog = dynamic_cast<ui::control::AlertDialog*>(child.get());
                dialog && !dialog->isClosing())
                shown.push_back(dialog);
        return shown;
    }
    ui::control::AlertDialog* top() const {
        const auto shown = dialogs();
        return shown.empty() ? nullptr : shown.back();
    }
    // Every text drawn by a dialog's content, joined.
    static std::string textOf(const platform::DisplayObject& object) {
        std::string text;
        if (const auto* t = dynamic_cast<const platform::Text*>(&object)) text += t->text();
        if (const auto* g = dynamic_cast<const platform::Group*>(&object))
            for (const auto& child : g->children()) text += textOf(*child);
        return text;
    }

    void tap(double x, double y) {
        platform_.loop.postTouch(platform::TouchPhase::Began, 1, x, y);
        platform_.loop.postTouch(platform::TouchPhase::Ended, 1, x, y);
        platform_.loop.advance(0);
    }
    void tapCentre(const platform::DisplayObject& object) {
        const platform::Rect r = object.contentBounds();
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Taps button `index` of the top dialog.
    void press(int index) {
        ui::control::AlertDialog* dialog = top();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->btn(index), nullptr);
        tapCentre(*dialog->btn(index));
    }

    // The effect ids played since the last call.
    std::vector<int> played() {
        std::vector<int> ids;
        namespace E = libs::enum_::EffectType;
        for (const auto& start : platform_.audio.starts())
            for (int id = E::kFirstNumber; id <= E::kLastNumber; ++id)
                if (start.clip == *E::soundFile(id)) ids.push_back(id);
        platform_.audio.clearRecords();
        return ids;
    }

  private:
    testsupport::HeadlessPlatform& platform_;

  public:
    nlohmann::json building = nlohmann::json::object();
    ui::control::MyEffect effects;
    ui::control::ControlContext controls;
    ui::control::MyAlert alert;
    int exits = 0;
    int tutorialStarts = 0;
};

}  // namespace dialogtest
