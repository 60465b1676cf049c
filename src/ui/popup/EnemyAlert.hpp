#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "platform/log/Logger.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// The card of the point tapped on the region map (`targetEnemy` of `selectedRegion`): an NPC force with its
// face, level, command and description, or another player's town with its race. Its battle button leads to
// the hero list that fights the point; a beaten point cannot be fought again. One card at a time.
class EnemyAlert {
  public:
    static constexpr double kPictureSize = 135;
    static constexpr double kNameSize = 25, kDescSize = 20, kDescWidth = 345;
    static constexpr double kInset = 24, kTop = 40, kNameGap = 20, kButtonBottom = 24;

    // Each card publishes its close for the tutorial while it is open.
    EnemyAlert(Client& client, MapShared& shared);
    ~EnemyAlert();
    EnemyAlert(const EnemyAlert&) = delete;
    EnemyAlert& operator=(const EnemyAlert&) = delete;

    // `new`: opens the card of the current target; true, doing nothing, while a card is open. A target that
    // is no map point opens nothing.
    bool open();
    bool activity() const { return overlay_.activity(); }
    // The card's close, also the tutorial's (`_EnemyClose`).
    void close();

    control::MyButton* battleButton() const { return battle_.lock().get(); }
    control::MyButton* cancelButton() const { return cancel_.lock().get(); }
    const cls::utils::Label* nameLabel() const { return name_.lock().get(); }
    const cls::utils::Label* descLabel() const { return desc_.lock().get(); }
    const platform::DisplayObject* picture() const { return picture_.lock().get(); }

  private:
    void build(control::BasePopup& frame, const std::function<void()>& close, const nlohmann::json& target);
    // The picture, the two lines of the name label and the description of a point.
    struct Card {
        std::shared_ptr<platform::DisplayObject> picture;
        std::string name;
        std::string desc;
    };
    Card npcCard(const nlohmann::json& target) const;
    Card townCard(const nlohmann::json& target) const;
    void battle(const nlohmann::json& target);

    Client& client_;
    MapShared& shared_;
    control::OverlayPopup overlay_;
    std::function<void()> close_;
    platform::Ref<control::MyButton> battle_, cancel_;
    platform::Ref<cls::utils::Label> name_, desc_;
    platform::Ref<platform::DisplayObject> picture_;
    platform::Logger log_{"EnemyAlert"};
};

}  // namespace ui::popup
