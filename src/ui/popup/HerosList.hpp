#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/BattleService.hpp"
#include "libs/service/HeroListService.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/control/HeroFace.hpp"
#include "ui/control/MilitaryForm.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/control/SkillPopup.hpp"
#include "ui/control/UseMagicGem.hpp"
#include "ui/popup/BattleEntry.hpp"
#include "ui/popup/HeroFire.hpp"
#include "ui/popup/RosterJoin.hpp"

class Client;

namespace ui::popup {

// The hero roster, the troop tab of the hero screens and the hub every battle starts from: the portrait
// carousel, the selected hero's details and skill, the war orders, the hero's formation in the formation
// editor and the action buttons of the origin it was entered from. A changed formation is sent ("Form")
// before the player moves on by a tab, the close, another hero or a battle.
class HerosList : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.HerosList";
    static constexpr int kHeroStateBWar = 2, kHeroStateArena = 3;

    HerosList(Client& client, MapShared& shared);

    struct UpdateOptions {
        bool updateHeroList = true;  // the carousel is built again
    };
    // The full refresh: carousel, selected hero, buttons by origin, the formation sent when it changed.
    void updateView(UpdateOptions options);
    // After the carousel's selection changed: the editor and the details of the newly selected hero.
    void updateDec();
    // The leadership line from the editor's formation.
    void useLeaderShip();
    // The entry refresh, also run by the dismissal dialog and after a refill of war orders.
    void enterRefresh();
    // Sends the shown formation unless it was sent already, then runs the continuation; with no hero it does
    // nothing at all.
    void applyTroops(std::function<void()> continuation);

    // The hero selected in the carousel; null for an empty roster.
    const nlohmann::json* selectedHero() const;
    control::HeroFace* carousel() const { return face_.get(); }
    control::MilitaryForm* editor() const { return form_.get(); }
    control::MyButton* dismissalButton() const { return dismissal_.get(); }
    control::MyButton* participationButton() const { return participation_.get(); }
    control::MyButton* recruitingButton() const { return recruiting_.get(); }
    control::MyButton* arenaJoinButton() const { return arenaJoin_.get(); }
    control::MyButton* bwarJoinButton() const { return bwarJoin_.get(); }
    control::MyButton* defHeroButton() const { return defHero_.get(); }
    control::MyButton* appointButton() const { return appoint_.get(); }
    // Whether the join buttons respond to taps.
    bool arenaJoinResponds() const { return arenaJoinLive_; }
    bool bwarJoinResponds() const { return bwarJoinLive_; }
    const cls::utils::Label* nameLabel() const { return name_.get(); }
    const platform::Group* classLine() const { return classLine_.get(); }
    const cls::utils::Label* leadershipLabel() const { return leadership_.get(); }
    const cls::utils::Label* attackLabel() const { return attack_.get(); }
    const cls::utils::Label* defenceLabel() const { return defence_.get(); }
    const cls::utils::Label* skillNameLabel() const { return skillName_.get(); }
    const cls::utils::Label* ordersLabel() const { return orders_.get(); }
    const platform::DisplayObject* skillIcon() const { return skillIcon_.get(); }

    // The taps of the buttons, as the player makes them.
    void participate();
    void recruit();
    void dismiss();
    void nominate();
    void joinArena();
    void joinBWar();
    // The hardcore corps' post being filled takes the shown hero (out of any other post), then the corps
    // formation opens.
    void appoint();

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    std::shared_ptr<control::MyButton> actionButton(control::BasePopup& frame, const char* captionKey,
                                                    double x, void (HerosList::*onTap)());
    void buildCarousel();
    void details();
    void emptyDetails();
    void showSkill(const nlohmann::json& hero);
    void showOrders();
    void showButtons();
    void enableButtons();
    void applyTroops(std::function<void()> continuation, std::function<void()> failed);
    void onFormed();
    void goPrevious();

    Client& client_;
    MapShared& shared_;
    libs::service::BattleService battles_;
    libs::service::HeroListService heroList_;
    BattleEntry battle_;
    RosterJoin join_;
    HeroFire fire_;
    control::SkillPopup skillPopup_;
    // The carousel's list in the two challenge origins: the registered hero alone.
    nlohmann::json challengeList_ = nlohmann::json::array();
    std::string previousScene_;
    bool battleBusy_ = false;
    bool arenaJoinLive_ = false, bwarJoinLive_ = false;

    std::shared_ptr<control::HeroFace> face_;
    std::shared_ptr<control::MilitaryForm> form_;
    std::shared_ptr<control::MyButton> dismissal_, participation_, recruiting_, arenaJoin_, bwarJoin_,
        defHero_, appoint_;
    std::shared_ptr<control::ProclamationButton> refill_;
    std::shared_ptr<cls::utils::Label> name_, leadership_, attack_, defence_, skillName_, skillDesc_, orders_;
    std::shared_ptr<platform::Group> classLine_;
    std::shared_ptr<platform::DisplayObject> skillIcon_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// The hardcore corps' hero picker: the hero window's troop tab run for the corps (origin 11), which appoints
// the shown hero to the post being filled.
class HardcoreGatewayHero : public HerosList {
  public:
    static constexpr const char* kSceneName = "ui.popup.HardcoreGatewayHero";
    HardcoreGatewayHero(Client& client, MapShared& shared) : HerosList(client, shared), client_(client) {}

  protected:
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;

  private:
    Client& client_;
};

}  // namespace ui::popup
