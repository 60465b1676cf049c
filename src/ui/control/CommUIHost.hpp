#pragma once

#include <memory>

#include "libs/service/BuildingListService.hpp"
#include "libs/service/QuestService.hpp"
#include "ui/control/Arrow.hpp"
#include "ui/control/CommUI.hpp"
#include "ui/control/CommUIDispatch.hpp"
#include "ui/control/ObjectPos.hpp"
#include "ui/control/QuestHelper.hpp"

class Client;

namespace ui::control {

// What lives beside the HUD for the whole process: the target positions, the quest markers, the tutorial
// pointer and the menu's choices for the screens it opens; and the HUD of the current login, which
// `showFrame` builds anew. It answers the user store's calls into the HUD and the markers.
class CommUIHost {
  public:
    explicit CommUIHost(Client& client);
    ~CommUIHost();
    CommUIHost(const CommUIHost&) = delete;
    CommUIHost& operator=(const CommUIHost&) = delete;

    // Builds the HUD, replacing the one there is.
    void showFrame();
    // Logout and the login scene: the HUD goes with its menu and resource bar.
    void removeHud();

    CommUI* commUI() const { return commUI_.get(); }
    Arrow& arrow() { return arrow_; }
    ObjectPos& objectPos() { return objectPos_; }
    QuestHelper& questHelper() { return questHelper_; }
    CommUISelections& selections() { return selections_; }

  private:
    void installHooks();

    Client& client_;
    libs::service::BuildingListService buildings_;
    libs::service::QuestService quests_;
    Arrow arrow_;
    ObjectPos objectPos_;
    QuestHelper questHelper_;
    CommUISelections selections_;
    std::unique_ptr<CommUI> commUI_;
};

}  // namespace ui::control
