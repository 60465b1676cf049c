#pragma once

#include <string>
#include <vector>

#include "platform/display/Text.hpp"
#include "support/VisibleButtons.hpp"
#include "ui/HeroCareerScenes.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/heroes/HeroesFixture.hpp"

namespace herocareertest {

using nlohmann::json;

// The hero fixture with the hiring, audience, rebirth and dispatch screens registered.
struct HeroCareerFixture : heroestest::HeroesFixture {
    HeroCareerFixture() { ui::registerHeroCareerScenes(client); }

    template <class Screen>
    Screen* open(void (libs::utils::MyLink::*go)()) {
        (client.myLink.*go)();
        loop.advance(500);
        return dynamic_cast<Screen*>(loop.scenes().scene(Screen::kSceneName));
    }

    // Every button on the stage, in drawing order (the newest dialog's last).
    std::vector<ui::control::MyButton*> buttons() {
        std::vector<ui::control::MyButton*> found;
        testsupport::collectVisibleButtons(loop.stage().root(), found);
        return found;
    }
    // Taps button `index` of the newest two-button dialog (0 its confirm, 1 its cancel).
    void answerDialog(std::size_t index) {
        const auto found = buttons();
        ASSERT_GE(found.size(), 2u);
        tapCentre(*found[found.size() - 2 + index]);
        loop.advance(300);
    }
    // Whether any text on the stage reads `text`.
    bool shows(const std::string& text) { return shows(loop.stage().root(), text); }
    static bool shows(const platform::Group& group, const std::string& text) {
        for (const auto& child : group.children()) {
            if (auto* label = dynamic_cast<const cls::utils::Label*>(child.get()))
                if (label->text() == text) return true;
            if (auto* piece = dynamic_cast<const platform::Text*>(child.get()))
                if (piece->text() == text) return true;
            if (auto* inner = dynamic_cast<const platform::Group*>(child.get()))
                if (shows(*inner, text)) return true;
        }
        return false;
    }
};

}  // namespace herocareertest
