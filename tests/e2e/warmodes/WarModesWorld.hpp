#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "e2e/maps/MapsWorld.hpp"
#include "support/TempDir.hpp"
#include "ui/control/AlertDialog.hpp"

namespace warmodes {

struct StubScene : platform::Scene {};

// A character logged in on the stand-in, the client's scenes registered, and a scene to step out to so that
// the next entry of a mode's screen is a new one. The stand-in's clock is stopped where a test puts it.
struct WarModesWorld : mapstest::MapsWorld {
    static constexpr const char* kElsewhere = "test.Elsewhere";
    testsupport::TempDir dir;

    void SetUp() override {
        MapsWorld::SetUp();
        e2e.loop().scenes().registerScene(kElsewhere, [] { return std::make_unique<StubScene>(); });
        play("ann", kName);
    }

    void stepOut() {
        enter(kElsewhere, [&] { e2e.loop().scenes().gotoScene(kElsewhere); });
    }

    // Changes the character's record on the server.
    template <class F>
    void onCharacter(F&& f) {
        e2e.server().withWorld([&](standin::World& world) {
            f(*world.state.characterByName(1, kName));
            return 0;
        });
    }

    // The id of the character's first hero; the client's hero list is brought up to date with the server's.
    int firstHeroId() {
        return e2e.server().withWorld([&](standin::World& world) {
            const auto& heroes = world.state.characterByName(1, kName)->heroes;
            client.masterData.updateHeroes(heroes);
            return heroes.at(0).value("Id", 0);
        });
    }

    // The dialog on top, if any.
    std::shared_ptr<ui::control::AlertDialog> dialog() {
        std::shared_ptr<ui::control::AlertDialog> found;
        for (const auto& child : e2e.loop().stage().root().children())
            if (auto d = std::dynamic_pointer_cast<ui::control::AlertDialog>(child); d && !d->isClosing())
                found = d;
        return found;
    }

    // Draws the stage into $UI_SCREENSHOT_DIR (else a temporary folder), to be looked at.
    void screenshot(const std::string& name) { e2e.screenshot(dir.path(), name); }
};

}  // namespace warmodes
