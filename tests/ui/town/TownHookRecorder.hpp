#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientHooks.hpp"

namespace towntest {

// Stands in for the HUD, the dialogs and the result panels the town reaches through the client's hooks, and
// records what it was asked. The gem confirmation confirms at once.
struct TownHookRecorder {
    std::vector<int> menuSets;
    std::vector<int> mapButtonPlacements;
    std::vector<bool> mapButtonsActive;
    int gateChecks = 0;
    int allPops = 0;
    int alreadyEvents = 0;
    std::vector<std::string> alerts;
    std::vector<std::function<void()>> alertCloses;  // what each error box runs as it closes
    std::vector<nlohmann::json> blessings;
    std::vector<int> gemEntries;
    struct Flick {
        int64_t ms;
        std::optional<double> x, y;
    };
    std::vector<Flick> flicks;

    void install(ClientHooks& hooks) {
        hooks.menuShow = [this](int set) { menuSets.push_back(set); };
        hooks.placeMapButtons = [this](int map) { mapButtonPlacements.push_back(map); };
        hooks.mapButtonsActive = [this](bool active) { mapButtonsActive.push_back(active); };
        hooks.checkMapButtons = [this] { ++gateChecks; };
        hooks.alertAllPop = [this] { ++allPops; };
        hooks.alreadyEvent = [this] { ++alreadyEvents; };
        hooks.alert = [this](const std::string& message, std::function<void()> onClose) {
            alerts.push_back(message);
            alertCloses.push_back(std::move(onClose));
        };
        hooks.resultDonate = [this](const nlohmann::json& bless) { blessings.push_back(bless); };
        hooks.pointerFlick = [this](int64_t ms, std::optional<double> x, std::optional<double> y) {
            flicks.push_back({ms, x, y});
        };
        hooks.useMagicGem = [this](int entry, std::function<void()> action) {
            gemEntries.push_back(entry);
            action();
        };
    }
};

}  // namespace towntest
