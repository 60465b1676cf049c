/*
 * Keeps the table from action number to step action and runs entries from it. The first call to
 * tutorialActions() fills the table from the three area functions, and runTutorialAction() looks
 * numbers up in it. goAndStep() and press() are helpers for the actions themselves.
 */
#include "ui/TutorialSteps.hpp"

#include <algorithm>

#include "Client.hpp"
#include "platform/log/Logger.hpp"
#include "ui/TutorialStepScreen.hpp"

namespace ui {

const TutorialActions& tutorialActions() {
    static const TutorialActions actions = [] {
        // Action 0 has an empty entry, so a step without an action does not count as an unknown
        // number.
        TutorialActions table{{0, [](Client&) {}}};
        addMapActions(table);
        addTownActions(table);
        addScreenActions(table);
        return table;
    }();
    return actions;
}

bool runTutorialAction(Client& client, int action) {
    const auto& actions = tutorialActions();
    const auto found = actions.find(action);
    if (found == actions.end()) {
        platform::Logger("Tutorial").warn("no step action", action);
        return false;
    }
    found->second(client);
    return true;
}

void goAndStep(Client& client, const std::string& goName, int action) {
    // If the navigation reports failure, no screen is looked up or operated.
    if (!client.myLink.go(goName)) return;
    const auto& entries = libs::utils::sceneEntries();
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const libs::utils::SceneEntry& e) { return goName == e.goName; });
    // The screen is made by the go-function; it becomes the current one at the next safe point.
    auto* screen =
        dynamic_cast<TutorialStepScreen*>(client.platform.loop.scenes().scene(entry->modulePath()));
    // The cast gives null for a screen that is not a TutorialStepScreen; the step then just leaves
    // it open.
    if (screen) screen->tutorialStep(action);
}

void press(const std::function<void()>& slot) {
    if (slot) slot();
}

}  // namespace ui
