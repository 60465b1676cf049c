#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ClientHooks.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Text.hpp"

namespace mapstest {

// Every text a display object draws, its children's included, joined.
inline std::string textOf(const platform::DisplayObject& object) {
    std::string text;
    if (const auto* t = dynamic_cast<const platform::Text*>(&object)) text += t->text();
    if (const auto* g = dynamic_cast<const platform::Group*>(&object))
        for (const auto& child : g->children()) text += textOf(*child);
    return text;
}

// The image paths under a display object, in drawing order.
inline std::vector<std::string> imagesOf(const platform::DisplayObject& object) {
    std::vector<std::string> paths;
    if (const auto* image = dynamic_cast<const platform::Image*>(&object)) paths.push_back(image->path());
    if (const auto* group = dynamic_cast<const platform::Group*>(&object))
        for (const auto& child : group->children())
            for (auto& path : imagesOf(*child)) paths.push_back(std::move(path));
    return paths;
}

// Stands in for the HUD, the dialogs and the error box the maps reach through the client's hooks and records
// what they were asked. A dialog is answered by `press`.
struct MapHookRecorder {
    struct Dialog {
        std::string text;
        std::vector<std::string> captions;
        std::function<void(int)> onButton;
    };
    std::vector<int> menuSets;
    std::vector<int> mapButtonPlacements;
    std::vector<bool> mapButtonsActive;
    int gateChecks = 0;
    int allPops = 0;
    int questMarkers = 0;
    std::vector<int> heroOrigins;
    std::vector<std::pair<bool, bool>> tutorialStarts;
    int tutorialResets = 0;
    std::vector<std::string> alerts;
    std::vector<Dialog> dialogs;

    void install(ClientHooks& hooks) {
        hooks.menuShow = [this](int set) { menuSets.push_back(set); };
        hooks.placeMapButtons = [this](int map) { mapButtonPlacements.push_back(map); };
        hooks.mapButtonsActive = [this](bool active) { mapButtonsActive.push_back(active); };
        hooks.checkMapButtons = [this] { ++gateChecks; };
        hooks.alertAllPop = [this] { ++allPops; };
        hooks.questHelperReset = [this] { ++questMarkers; };
        hooks.heroPopupOrigin = [this](int origin) { heroOrigins.push_back(origin); };
        hooks.tutorialStart = [this](bool next, bool list) { tutorialStarts.emplace_back(next, list); };
        hooks.tutorialAfterReset = [this] { ++tutorialResets; };
        hooks.alert = [this](const std::string& message, std::function<void()>) {
            alerts.push_back(message);
        };
        hooks.dialog = [this](std::shared_ptr<platform::Group> content, std::vector<std::string> captions,
                              std::function<void(int)> onButton) {
            dialogs.push_back({textOf(*content), std::move(captions), std::move(onButton)});
        };
    }
    // Answers the last dialog with its 1-based button.
    void press(int button) {
        ASSERT_FALSE(dialogs.empty());
        const auto onButton = dialogs.back().onButton;
        if (onButton) onButton(button);
    }
};

}  // namespace mapstest
