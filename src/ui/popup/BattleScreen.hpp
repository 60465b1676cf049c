#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/model/BattleRecord.hpp"
#include "libs/service/BattleService.hpp"
#include "libs/service/HeroItemService.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/sprite/Sprite.hpp"
#include "platform/sprite/SpriteFactory.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/control/BattleControl.hpp"
#include "ui/control/ResultBattle.hpp"
#include "ui/control/SkillPopup.hpp"
#include "ui/control/Tooltip.hpp"
#include "ui/popup/BattleAni.hpp"
#include "ui/popup/BattleEffects.hpp"
#include "ui/popup/BattleHeroPanel.hpp"

class Client;

namespace ui::popup {

// The content of the battle screen for one battle: the field, the hero panels and turn box, both armies,
// the playback bar and the effect pools, and the replay over them, up to the result panel. Built anew for
// every entry; its sheets are let go with it.
class BattleScreen : public BattleStage {
  public:
    static constexpr double kTurnBoxTop = 60;
    static constexpr double kTouchRadius = 60;
    static constexpr double kDrawingAcross = 190, kDrawingDown = 210;
    static constexpr int64_t kUnitFadeMs = 80;
    static constexpr int64_t kEnterStepMs = 30, kReplayStepMs = 50;
    static constexpr int64_t kResultFadeOutMs = 80;
    static constexpr int kHardcoreCorpsOrigin = 11;
    static constexpr int kSlotsPerFrame = 3;  // of each army, as the armies come in

    // The sheets the screen opens for a battle: both armies' unit sheets, then the effect sheet.
    static std::vector<std::string> openingSheets(const libs::model::BattleRecord& record);
    // Picks the battle ground of the stored battle and starts decoding it and the battle's sheets on workers,
    // so that the screen about to open, and its units once it has slid in, only take them.
    static void prefetch(Client& client);

    // `onLeave` runs once the player confirmed the result (the content is removed by then).
    BattleScreen(Client& client, MapShared& shared, platform::Group& view, std::function<void()> onLeave);
    ~BattleScreen() override;
    BattleScreen(const BattleScreen&) = delete;
    BattleScreen& operator=(const BattleScreen&) = delete;

    // The enter of the scene: the units over the next frames, then the bar, the effects and the replay.
    void fnUpdate();

    // BattleStage
    void playUnit(const BattleUnit& unit, const std::string& animation) override;
    void poseUnit(const BattleUnit& unit) override;
    void hideUnit(const BattleUnit& unit) override;
    void restoreUnit(const BattleUnit& unit) override;
    void effect(const BattleUnit& unit, const std::string& animation) override;
    void sound(int effectType) override;
    void floatText(const FloatText& text) override;
    void turnText(const std::string& text) override;
    void leadershipText(BattleSide side, const std::string& text) override;
    void skillGauge(BattleSide side, int64_t charge) override;
    void skillNextTurn(BattleSide side) override;
    void skillMarker(BattleSide side, int special, int turns) override;
    void skillReset(BattleSide side) override;
    void banner(BattleSide side, const std::string& skillName) override;
    void barChanged(const BarLooks& looks) override;
    void result() override;

    // What tests and screenshots look at.
    platform::Group& content() const { return *content_; }
    BattleAni* myAni() const { return myAni_.get(); }
    control::BattleControl* battleControl() const { return battleControl_.get(); }
    BattleHeroPanel& heroUI(BattleSide side) const { return *heroUI_[static_cast<std::size_t>(side)]; }
    const cls::utils::Label& lbTurn() const { return *lbTurn_; }
    // The sprite group of a slot's unit and its touch circle; null for an empty slot.
    platform::Group* unitGroup(BattleSide side, int slot) const;
    platform::Shape* touchCircle(BattleSide side, int slot) const;
    control::ResultBattle* resultPanel() const { return result_.get(); }
    const BattleEffectPool* effectPool(BattleSide side) const {
        return pools_[static_cast<std::size_t>(side)].get();
    }
    const std::string& background() const { return background_; }

  private:
    struct UnitView {
        std::shared_ptr<platform::SpriteFactory> sheet;
        std::shared_ptr<platform::Group> group;
        std::shared_ptr<platform::Sprite> sprite;
        std::shared_ptr<platform::Shape> circle;
    };

    void fnChangeMap();
    void fnSetHeroData();
    void fnSetMilitary();
    void enterSlots(int first);
    void fnBattleControl();
    void fnSetEffect();
    void fnClose();
    std::shared_ptr<BattleHeroPanel> heroPanel(BattleSide side, const std::string& name);
    void addCorpsFaces(BattleHeroPanel& panel);
    void addUnit(const BattleUnit& unit);
    void tapUnit(BattleSide side, int slot);
    void tapSkill(control::BattleSkillIcon& icon);
    void replayFromPanel();
    UnitView* view(const BattleUnit& unit);
    BattleAniSetup aniSetup() const;

    Client& client_;
    MapShared& shared_;
    std::function<void()> onLeave_;
    libs::service::BattleService& service_;
    libs::model::BattleRecord battleData_;
    std::shared_ptr<platform::Group> content_;
    std::string background_;
    std::shared_ptr<cls::utils::Label> lbTurn_;
    std::array<std::shared_ptr<BattleHeroPanel>, 2> heroUI_;
    std::array<std::shared_ptr<platform::Group>, 2> military_;
    std::array<std::array<UnitView, 9>, 2> units_;
    std::shared_ptr<control::BattleControl> battleControl_;
    std::shared_ptr<platform::SpriteFactory> effectSheet_;
    std::array<std::unique_ptr<BattleEffectPool>, 2> pools_;
    std::unique_ptr<BattleAni> myAni_;
    std::shared_ptr<control::ResultBattle> result_;
    libs::service::HeroItemService items_;
    control::SkillPopup skillPopup_;
    control::Tooltip tooltip_;
    // Dropped with the screen, so that no late callback reaches it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ui::popup
