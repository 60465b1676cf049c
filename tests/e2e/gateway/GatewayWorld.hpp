#pragma once

#include <string>

#include "cls/utils/MyLabel.hpp"
#include "e2e/maps/MapsWorld.hpp"
#include "ui/GatewayScenes.hpp"
#include "ui/control/AlertDialog.hpp"

namespace gatewaytest {

// A logged-in character on the stand-in server with the client's scenes, and the helpers of the ladder
// tests: the scene shown as its type, the open dialog, more heroes at home.
struct GatewayWorld : mapstest::MapsWorld {
    void SetUp() override {
        MapsWorld::SetUp();
        // The fixture's map choices made anew: the ladder screens share them with the roster it registered.
        ui::registerGatewayScenes(client, shared);
    }
    template <class Scene>
    Scene& scene(const std::string& name) {
        return *dynamic_cast<Scene*>(e2e.loop().scenes().scene(name));
    }
    ui::control::AlertDialog* dialog() {
        auto& children = e2e.loop().stage().root().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto* found = dynamic_cast<ui::control::AlertDialog*>(it->get());
                found && !found->isClosing())
                return found;
        return nullptr;
    }
    // Whether a label in the group's tree shows the text.
    static bool holdsText(const platform::Group& group, const std::string& text) {
        for (const auto& child : group.children()) {
            if (auto* label = dynamic_cast<const cls::utils::Label*>(child.get());
                label && label->text() == text)
                return true;
            if (auto* inner = dynamic_cast<const platform::Group*>(child.get());
                inner && holdsText(*inner, text))
                return true;
        }
        return false;
    }
    // Gives the character `count` heroes at home (copies of the first with ids of their own), on the server
    // and in the client's records.
    void heroesAtHome(std::size_t count) {
        e2e.server().withWorld([&](standin::World& world) {
            standin::Character& ann = *world.state.characterByName(1, kName);
            const nlohmann::json first = ann.heroes[0];
            ann.heroes = nlohmann::json::array();
            for (std::size_t i = 0; i < count; ++i) {
                nlohmann::json hero = first;
                hero["Id"] = first.value("Id", 0) + static_cast<int64_t>(i);
                hero["Name"] = "Hero " + std::to_string(i + 1);
                ann.heroes.push_back(hero);
            }
            client.masterData.updateHeroes(ann.heroes);
            return 0;
        });
    }
};

}  // namespace gatewaytest
