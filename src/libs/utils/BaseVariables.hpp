/*
 * Plain shared state that starts with the region scene as the last scene and both region menu
 * flags off.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace libs::utils {

// `global`: map state shared by screens.
struct BaseVariables {
    struct Region {
        std::string lastScene = "region";
        struct Menu {
            bool npcList = false;
            bool pcList = false;
        } menu;
    } region;
    nlohmann::json town = nlohmann::json::object();
    nlohmann::json world = nlohmann::json::object();
    // Starts as JSON null, unlike the two empty objects above.
    nlohmann::json menu;
};

}  // namespace libs::utils
