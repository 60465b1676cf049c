#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/BattleService.hpp"
#include "libs/service/HeroListService.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/log/Logger.hpp"

class Client;

namespace ui::control {

// The 3×3 grid in which the player arranges one hero's troops. Slots 1 to 3 are the front line (right
// column), 4 to 6 the middle line, 7 to 9 the back line (left column); in each line the first slot is the
// middle row, the second the top, the third the bottom. Each filled cell shows how many soldiers of the stock
// it receives; cells move by drag, by a two-tap exchange into an empty cell, and change type in the troop
// type selection. The formation is sent with "Form" when the owner asks, and by itself when a move completes
// a formation quest. The hero shown is looked up by id in `Heroes` of MasterData, so a stored reply never
// leaves it stale.
class MilitaryForm : public platform::Group {
  public:
    static constexpr int kSlots = 9;
    static constexpr double kCell = 155, kPitch = 157;
    static constexpr double kCellShare = 5;  // a cell takes a fifth of the hero's leadership
    static constexpr double kCountSize = 22, kSlotSize = 16;
    static constexpr double kGlideMsPerPoint = 0.75, kGrow = 1.1, kShrinkTo = 0.5;
    static constexpr int kExchangeBlinks = 10;
    static constexpr double kQuestSparkleScale = 0.8;
    static constexpr int kRecruitQuestType = 60, kFormationQuestType = 63;
    static constexpr const char* kCellBg = "res/image/ui/hero/troop_bg.png";
    static constexpr const char* kExchangeMark = "res/image/ui/hero/troop_select.png";

    // The soldiers a filled cell receives and the leadership they use.
    struct CellCount {
        int64_t soldiers = 0;
        int64_t uLS = 0;
        bool full = false;
    };
    // The counts of the nine cells (none for an empty one) for a hero's formation, drawing on the stock
    // (`Mil`: {Id, Count}) in slot order; `popuValue` gives a type's leadership per soldier (none: no row).
    static std::array<std::optional<CellCount>, kSlots> countCells(
        const nlohmann::json& hero, const nlohmann::json& mil,
        const std::function<std::optional<double>(int type)>& popuValue);

    // One cell of the grid.
    class Cell : public platform::Group {
      public:
        int id = 0;   // troop type, 0 empty
        int pos = 0;  // its slot
        std::optional<int64_t> uLS;
        std::shared_ptr<platform::DisplayObject> blinkImg;
        platform::Ref<cls::utils::Label> count;
        static std::shared_ptr<Cell> create() { return std::shared_ptr<Cell>(new Cell()); }

      private:
        Cell() = default;
    };

    // The tutorial's `_MilSelSlot` holds the editor weakly, so an editor that is gone leaves it doing
    // nothing.
    static std::shared_ptr<MilitaryForm> createFrom(Client& client, double x = 0, double y = 0);

    // The owner's leadership refresh and recruiting button (the quest marker's target).
    std::function<void()> _fnUseLeadership;
    std::weak_ptr<platform::DisplayObject> _recruitingBtn;

    void fnUpdate(const nlohmann::json& hero);
    void fnRefresh();
    // The shown hero's formation itself; null without a hero.
    nlohmann::json* fnGetMilForm();
    // Sends the formation; the continuation gets the reply when it carries the records (an error code shows
    // its text and runs `failed` instead).
    void fnSetForm(std::function<void(const nlohmann::json& reply)> continuation = {},
                   std::function<void()> failed = {});
    static platform::Point fnGetTroopXY(int slot);
    static int fnGetTroopPos(double x, double y);
    void fnSortMilForm(int from, int to, bool forced);

    // The shown hero in `Heroes` of MasterData; null without one.
    nlohmann::json* heroData();
    const std::array<std::shared_ptr<Cell>, kSlots>& milData() const { return milData_; }
    // The sum of the cells' leadership.
    int64_t leadershipUsed() const;
    std::optional<int> exchangePos() const { return _exchangePos; }

  private:
    explicit MilitaryForm(Client& client);
    void build(nlohmann::json& hero);
    std::shared_ptr<Cell> filledCell(int slot, int type, const CellCount& count);
    std::shared_ptr<Cell> emptyCell(int slot);
    std::shared_ptr<platform::DisplayObject> newMark(Cell& cell);
    bool onCellTouch(const std::shared_ptr<Cell>& cell, const platform::TouchEvent& event);
    void onEmptyTap(const std::shared_ptr<Cell>& cell);
    void onFilledTap(const std::shared_ptr<Cell>& cell);
    void endExchange();
    void openSelection(int slot);
    void writeIds();
    void glide(const std::shared_ptr<Cell>& cell, int slot, double peakScale);
    void formationQuest(int to);
    void recruitingQuest();
    void setSpecialBtn(const char* name, const std::shared_ptr<platform::DisplayObject>& target);

    Client& client_;
    libs::service::BattleService battles_;
    libs::service::HeroListService heroList_;
    std::optional<int64_t> heroId_;
    std::array<std::shared_ptr<Cell>, kSlots> milData_{};
    std::array<std::shared_ptr<platform::Shape>, kSlots> backgrounds_{};
    std::vector<std::shared_ptr<platform::DisplayObject>> sparkles_;
    std::optional<int> _exchangePos;
    bool _milMovingSort = false;
    struct Drag {
        std::weak_ptr<Cell> cell;
        platform::Point place, start;
        std::shared_ptr<platform::Shape> layer;
    };
    std::optional<Drag> drag_;
    platform::Logger log_{"MilitaryForm"};
};

}  // namespace ui::control
