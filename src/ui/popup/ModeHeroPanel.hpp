#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/Group.hpp"
#include "ui/control/MyButton.hpp"

class Client;

namespace ui::popup {

// The player's registered hero on the arena and race-war screens: the badge of its standing (challenger or
// champion), its face, a name line, a line of results and the challenge button.
class ModeHeroPanel : public platform::Group {
  public:
    static constexpr platform::Size kSize{300, 300};
    static constexpr int kChampion = 2;
    static constexpr const char* kChallengerBadge = "res/image/ui/common/arena_challenge_bg.png";
    static constexpr const char* kChampionBadge = "res/image/ui/common/arena_champion_bg.png";

    struct Lines {
        std::string name, results;
    };

    // `army` is the registration record (`h`, `AState`, ...).
    static std::shared_ptr<ModeHeroPanel> create(Client& client, const nlohmann::json& army,
                                                 const Lines& lines, std::function<void()> onChallenge);

    control::MyButton& challenge() const { return *challenge_; }

  private:
    ModeHeroPanel() = default;

    std::shared_ptr<control::MyButton> challenge_;
};

}  // namespace ui::popup
