#pragma once

#include <memory>

#include "platform/scene/Scene.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/popup/BattleLeave.hpp"
#include "ui/popup/BattleScreen.hpp"

class Client;

namespace ui::popup {

// The battle screen: replays the battle record of `BattleData` on every entry and, once the player confirms
// the result, goes on by the kind of battle and the map it was fought from.
class Battle : public platform::Scene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Battle";

    Battle(Client& client, MapShared& shared) : client_(client), shared_(shared) {}

    void willEnter(platform::Group& view, const platform::SceneParams& params) override;
    void enter(platform::Group& view, const platform::SceneParams& params) override;
    void exit(platform::Group& view) override;
    void destroy(platform::Group& view) override;

    BattleScreen* screen() const { return screen_.get(); }
    // The battle scene, when it is the one shown.
    static Battle* live(platform::SceneManager& scenes);

  private:
    void fnClose();
    void go(BattleLeave next);

    Client& client_;
    MapShared& shared_;
    std::unique_ptr<BattleScreen> screen_;
};

}  // namespace ui::popup
