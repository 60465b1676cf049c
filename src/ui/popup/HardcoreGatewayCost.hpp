#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/OverlayPopup.hpp"
#include "ui/control/UseMagicGem.hpp"
#include "ui/popup/BattleEntry.hpp"

class Client;

namespace ui::popup {

// What a hardcore battle costs against what the player holds: the four resources, the quoted items and
// the war points, each with the colour that tells whether it suffices, and whether the battle can start.
struct CorpsBattleCost {
    struct Entry {
        std::string text;
        bool enough = true;
    };
    std::vector<Entry> resources;            // gold, lumber, stone, iron
    std::vector<std::vector<Entry>> extras;  // two to a line: the items, then the war points
    bool affordable = true;

    // The quote's four amounts and items against the user record; `warPrice` war points a battle uses;
    // `itemName` names an item id. A quote without the four amounts or the item list is no quote: nothing.
    static std::optional<CorpsBattleCost> of(const nlohmann::json& quote, const nlohmann::json& user,
                                             int64_t warPrice,
                                             const std::function<std::string(int64_t)>& itemName,
                                             const std::string& warPointsName);
};

// The battle cost overlay over the corps formation: the commander and the corps name, the war points with
// their gem refill, the cost against the stock, and the battle itself ("WarBigWar" with the three posts).
// One at a time.
class HardcoreGatewayCost {
  public:
    static constexpr const char* kResIcons[4] = {"gold", "lumber", "stone", "ingot"};

    HardcoreGatewayCost(Client& client, MapShared& shared);

    // `new`: the overlay for the quote, or null while one is open (or for a quote that is none, whose error
    // text shows instead).
    std::shared_ptr<control::BasePopup> open(const nlohmann::json& quote);
    bool active() const { return overlay_.activity(); }

    control::MyButton* confirmButton() const { return confirm_.get(); }
    control::MyButton* cancelButton() const { return cancel_.get(); }
    const cls::utils::Label* warLabel() const { return war_.get(); }
    const std::vector<std::shared_ptr<cls::utils::Label>>& resourceLabels() const { return resources_; }
    const std::vector<std::shared_ptr<cls::utils::Label>>& extraLines() const { return extras_; }
    const std::optional<CorpsBattleCost>& cost() const { return cost_; }

    void tapConfirm();
    void tapCancel();

  private:
    void build(control::BasePopup& frame, const CorpsBattleCost& cost);
    void showWarPoints();
    void enableConfirm(bool on);
    void closeOverlay();

    Client& client_;
    BattleEntry battle_;
    control::OverlayPopup overlay_;
    std::function<void()> close_;
    std::optional<CorpsBattleCost> cost_;
    std::shared_ptr<control::MyButton> confirm_, cancel_;
    std::shared_ptr<control::ProclamationButton> refill_;
    std::shared_ptr<cls::utils::Label> war_;
    std::vector<std::shared_ptr<cls::utils::Label>> resources_, extras_;
    platform::ListenerId confirmTap_ = 0;
    bool fighting_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace ui::popup
