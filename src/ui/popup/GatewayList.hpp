/*
 * Declares the stage list popup shared by two ladders. GatewayList holds all the behaviour and
 * takes its ladder by reference; the two small subclasses each bind one ladder and one scene name.
 * The public accessors read what entered last built.
 */
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/service/ChallengeService.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/GatewayLadder.hpp"

class Client;

namespace ui::popup {

// The stages of the current lap of a ladder with the lap's values: the cleared ones stamped, the current one
// the only row that takes a tap (to its stage detail), the later ones locked. Rebuilt on every entry from the
// run counter.
class GatewayList : public control::PopupScene {
  public:
    // Cleared lies before the current stage and Locked after it; the state picks the row's fill
    // and whether it gets the win mark or a listener.
    enum class StageState { Cleared = -1, Locked = 0, Current = 1 };
    // Keeps the handles of a drawn row next to its state, in stage order: rows_[0] is stage 1.
    struct Row {
        std::shared_ptr<platform::Group> group;
        std::shared_ptr<platform::Shape> back;
        StageState state = StageState::Locked;
    };
    // Six more than the row height of 112, which leaves the gap between rows. Ten stages make a
    // scroll height of 1180.
    static constexpr double kRowStep = 118;
    static constexpr platform::Size kRow{880, 112};
    static constexpr platform::Size kView{890, 370};
    static constexpr int64_t kScrollMs = 500;
    static constexpr const char* kWinMark = "res/img/icon/rp/win.png";
    static constexpr libs::enum_::Rgb kClearedFill{216, 254, 102};
    static constexpr libs::enum_::Rgb kLockedFill{183, 183, 183};

    GatewayList(Client& client, const GatewayLadder& ladder);

    const std::vector<Row>& rows() const { return rows_; }
    // Null before the first entry, and after an entry that found no stages or no difficulty.
    platform::ScrollView* list() const { return list_.get(); }
    const cls::utils::Label* goalLine() const { return goal_.get(); }
    int64_t watewayCnt() const { return watewayCnt_; }
    void tapCurrent();

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void entered(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    Row makeRow(const nlohmann::json& stage, StageState state, double top) const;
    void scrollTo(int64_t current, int64_t stages);

    Client& client_;
    // Held by reference, so the ladder must outlive the popup.
    const GatewayLadder& ladder_;
    libs::service::ChallengeService service_;
    std::shared_ptr<cls::utils::Label> goal_;
    std::shared_ptr<control::MyButton> rank_;
    std::shared_ptr<platform::ScrollView> list_;
    std::vector<Row> rows_;
    // The current stage is null when there is nothing to open. The difficulty belongs to the whole
    // lap and is shared by the rows.
    nlohmann::json currentStage_, difficulty_;
    // The lap found at the last entry, set even when no list could be built.
    int64_t watewayCnt_ = 0;
};

class GatewayLadderList : public GatewayList {
  public:
    static constexpr const char* kSceneName = "ui.popup.GatewayList";
    explicit GatewayLadderList(Client& client) : GatewayList(client, GatewayLadder::gateway()) {}
};

class HardcoreGatewayList : public GatewayList {
  public:
    static constexpr const char* kSceneName = "ui.popup.HardcoreGatewayList";
    explicit HardcoreGatewayList(Client& client) : GatewayList(client, GatewayLadder::hardcore()) {}
};

}  // namespace ui::popup
