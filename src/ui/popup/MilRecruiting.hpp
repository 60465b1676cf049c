#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/BattleService.hpp"
#include "libs/service/HeroListService.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// The troop recruiting screen: for each troop type of the selected hero's formation how many soldiers
// recruiting adds and how many the player owns, then the resources and items it costs ("GetResourceDraft"),
// and "Draft" when the player confirms. The server computes both; the client only decides whether the
// confirm button may be pressed. One at a time, over the hero roster.
class MilRecruiting {
  public:
    static constexpr int kColumns = 5;
    static constexpr double kColumnWidth = 150, kColumnTop = 30, kIcon = 120, kNameSize = 18, kCountSize = 22;
    static constexpr double kCellTop = 250, kCellHeight = 44, kAmountSize = 20, kExpenseTop = 310;
    static constexpr double kItemGap = 4;
    static constexpr int kItemBlinks = 10;
    static constexpr libs::enum_::Rgb kShort{200, 0, 0};

    // The five resource cells: the key read from the quote and the stock, and the icon's name.
    struct ResourceCell {
        const char* key;
        const char* icon;
    };
    static constexpr std::array<ResourceCell, 5> kResources{{{"Stamina", "stamina"},
                                                             {"Lumber", "lumber"},
                                                             {"Stone", "stone"},
                                                             {"Iron", "ingot"},
                                                             {"Gold", "gold"}}};

    explicit MilRecruiting(Client& client);
    ~MilRecruiting();
    MilRecruiting(const MilRecruiting&) = delete;
    MilRecruiting& operator=(const MilRecruiting&) = delete;

    // `new`: recruits for the hero at `ListNumber` of `Heroes` of selectedHero; `onRecruited` runs after a
    // successful recruiting, before the screen closes. Does nothing while one is open.
    void open(std::function<void()> onRecruited = {});
    bool activity() const { return overlay_.activity(); }
    void close();

    control::MyButton* confirmButton() const { return confirm_.lock().get(); }
    bool confirmTakesTaps() const { return confirmArmed_; }
    // The amount labels of the five resource cells, in the fixed order.
    const std::array<platform::Ref<cls::utils::Label>, 5>& amounts() const { return amounts_; }
    const std::vector<platform::Ref<cls::utils::Label>>& itemLabels() const { return items_; }
    // Per troop column: the "+n" label and the name with the owned count.
    const std::vector<platform::Ref<cls::utils::Label>>& troopCounts() const { return troopCounts_; }
    const std::vector<platform::Ref<cls::utils::Label>>& troopNames() const { return troopNames_; }

  private:
    void build(control::BasePopup& frame, const std::function<void()>& close);
    void onQuote(const nlohmann::json& quote);
    void drawCosts(control::BasePopup& frame, const nlohmann::json& quote);
    void drawTroops(control::BasePopup& frame, const nlohmann::json& quote);
    void disarm();
    void confirm();

    Client& client_;
    libs::service::BattleService battles_;
    libs::service::HeroListService heroList_;
    control::OverlayPopup overlay_;
    std::function<void()> close_;
    std::function<void()> onRecruited_;
    platform::Ref<control::BasePopup> frame_;
    platform::Ref<control::MyButton> confirm_;
    bool confirmArmed_ = false;
    int64_t heroId_ = 0;
    nlohmann::json quote_;
    std::array<platform::Ref<cls::utils::Label>, 5> amounts_;
    std::vector<platform::Ref<cls::utils::Label>> items_, troopCounts_, troopNames_;
};

}  // namespace ui::popup
