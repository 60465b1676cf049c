#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "libs/model/GameModel.hpp"
#include "libs/service/CommonService.hpp"
#include "libs/service/HeroItemService.hpp"
#include "libs/service/ResultService.hpp"
#include "ui/control/MyAlert.hpp"
#include "ui/control/ResultPanel.hpp"

namespace ui {
class MasterData;
}

namespace ui::control {

struct ResultListContext {
    const ControlContext& controls;
    const libs::utils::MyImage& images;
    libs::model::ModelContext models;
    ui::MasterData& masterData;
    MyAlert& alert;
    // The full-screen banner (`textAmazingAction`): a text and its duration.
    std::function<void(const std::string& text, int64_t ms)> celebrate;
};

// What the rebirth panel needs of the hero rebirth screen: the reborn hero's id, the redraw from the stored
// heroes, and the selection of a hero by its position in the stored heroes.
struct RebirthScreen {
    int64_t selId = 0;
    std::function<void()> fnUpdateView;
    std::function<void(std::size_t heroIndex)> selectHero;
};

// The result panels of the town and item actions: each takes the server's reply (or what the screen shaped
// from it), looks the names up and shows a panel over the current screen. They decide nothing.
class ResultList {
  public:
    static constexpr int64_t kAlchemyAfterMs = 200;
    static constexpr int64_t kCelebrationMs = 1300;
    static constexpr int64_t kCelebrationGain = 20;
    static constexpr int kDecomposedFirst = 8101;
    static constexpr int kDecomposedLast = 8999;

    explicit ResultList(ResultListContext context);

    std::shared_ptr<ResultPanel> create(double width, double height);
    // The `Bless` block {Id, V1, V2} of the donation reply.
    std::shared_ptr<ResultPanel> DONATE(const nlohmann::json& bless);
    // The `PatRet` block {PatrolId, rwvalue1, V1} of the patrol reply.
    std::shared_ptr<ResultPanel> PATROL(const nlohmann::json& patRet);
    // {ItemId, Amount}; `after` runs 200 ms after the panel is built.
    std::shared_ptr<ResultPanel> ALCHEMIZE(const nlohmann::json& result, std::function<void()> after);
    // {ItemId, elixirId, effValue, amount, Result}
    std::shared_ptr<ResultPanel> COMPOSITION(const nlohmann::json& result);
    // {ItemId, amount, fromLv, toLv}
    std::shared_ptr<ResultPanel> DECOMPOSITION(const nlohmann::json& result);
    // {ItemId, amount}
    std::shared_ptr<ResultPanel> ELIXIRMAKE(const nlohmann::json& result);
    // {Result, ItemId, elixirId, effValue, amount, effValue_now}
    std::shared_ptr<ResultPanel> USEELIXIR(const nlohmann::json& result);
    // {Result, ItemId, effValue_now}
    std::shared_ptr<ResultPanel> USEELIXIRFAIL(const nlohmann::json& result);
    // The enchant reply {Result, ItemId, ElixirId} and the inventory record of the enchanted item.
    std::shared_ptr<ResultPanel> ENCHANT(const nlohmann::json& reply, const nlohmann::json& itemRecord);
    // {statBonus, maxStat, heroData}; the panel closes through its confirm and its paid revert only.
    void REBIRTH(const nlohmann::json& rebirth, RebirthScreen screen);

    // "Lv." with the elixir's level and effect, or "Lv.0" without an elixir row.
    std::string levelText(const nlohmann::json& elixirId) const;
    // As above, and "Lv.0" also with an effect value of 0 (an elixir applied without effect).
    std::string levelText(const nlohmann::json& elixirId, const nlohmann::json& effValue) const;

  private:
    struct TileTexts {
        std::shared_ptr<cls::utils::Label> name, desc;
        double bottom = 0;
    };

    std::string name(const std::string& type, const nlohmann::json& id,
                     const libs::model::TextValues& values = {}) const;
    std::string desc(const std::string& type, const nlohmann::json& id,
                     const libs::model::TextValues& values = {}) const;
    // The item on the slot frame near the top; with `texts` its name and description under it.
    TileTexts addItemTile(ResultPanel& panel, const nlohmann::json& itemId, bool texts,
                          double top = 60) const;
    void addTileAmount(ResultPanel& panel, const nlohmann::json& amount, double top = 60) const;
    // The item without texts, a box with its name, slot, effect and `levelLine`, and a back button.
    void addDetailBlock(ResultPanel& panel, const nlohmann::json& itemId, const std::string& levelLine,
                        double top) const;
    void addBlessText(ResultPanel& panel, const std::string& text) const;
    std::shared_ptr<cls::utils::Label> addCentredTitle(ResultPanel& panel, const std::string& text) const;
    std::string slotLine(const nlohmann::json& row) const;
    std::string effectLine(const nlohmann::json& row) const;
    struct RevertState;
    void armRevert(const std::shared_ptr<RevertState>& state);
    void disarmRevert(RevertState& state) const;
    void revert(const std::shared_ptr<RevertState>& state);
    void reverted(const RevertState& state, const nlohmann::json& reply);

    ResultListContext c_;
    libs::service::ResultService results_;
    libs::service::HeroItemService items_;
    libs::service::CommonService common_;
};

}  // namespace ui::control
