#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "libs/service/HeroItemService.hpp"
#include "libs/service/ResearchService.hpp"
#include "platform/display/Image.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/control/SlotFrame.hpp"
#include "ui/popup/SpecializationTree.hpp"

class Client;

namespace ui::control {
class AlertDialog;
}

namespace ui::popup {

// The Academy's specialization tree: 14 nodes in four tiers with the race's ids, their levels, the path of
// the raised nodes, a note on the tapped node, and the reset of the whole tree for a reset scroll. A second
// tap on a node opens the research upgrade dialog for it, whose action the tree's rules may forbid; the
// server judges every level-up and reset.
class Specialization : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Specialization";
    static constexpr double kColumnStep = 114;
    static constexpr double kRowStep = 120;
    static constexpr double kIcon = 80;
    static constexpr platform::Point kTreeAt{22, 18};
    static constexpr platform::Size kTree{480, 478};
    static constexpr platform::Point kFirstNode{34, 18};
    static constexpr double kConnectorDrop = 2;
    static constexpr int kResetItem = 20501;
    static constexpr const char* kTreeImage = "res/image/ui/popup/specialization_bg.png";
    static constexpr const char* kConnectorBase = "res/image/ui/common/research_line";

    explicit Specialization(Client& client);

    void tapNode(int node);
    void deselect();
    void tapReset();

    int rememberedNode() const { return remembered_; }
    int64_t resetSpecialCount() const { return resetSpecialCount_; }
    const std::array<int, specialization::kNodes + 1>& nodeLevels() const { return levels_; }
    // The node's icon (1 to 14) as last drawn.
    const platform::Image* nodeIcon(int node) const;
    // The connector images of the last drawing, in path order.
    const std::vector<std::shared_ptr<platform::Image>>& connectors() const { return connectors_; }
    control::MyButton* resetButton() const { return reset_.get(); }
    const cls::utils::Label* note() const { return note_.get(); }
    const platform::DisplayObject* selectionFrame() const { return selectFrame_.get(); }
    control::AlertDialog* resetDialog() const { return resetDialog_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void redraw();
    platform::Point nodeAt(int node) const;
    void placeConnector(int upper, int lower);
    void countResetItems();
    void sendReset();
    int raceId() const;

    Client& client_;
    libs::service::ResearchService research_;
    libs::service::HeroItemService items_;
    platform::Point origin_{};
    std::shared_ptr<platform::Group> drawing_;
    std::array<std::shared_ptr<platform::Image>, specialization::kNodes + 1> icons_{};
    std::vector<std::shared_ptr<platform::Image>> connectors_;
    std::array<int, specialization::kNodes + 1> levels_{};
    int remembered_ = 1;
    int64_t resetSpecialCount_ = 0;
    // Inventory replies to a redraw that was replaced since do nothing.
    int generation_ = 0;
    platform::Ref<control::MyButton> reset_;
    platform::Ref<cls::utils::Label> note_;
    platform::Ref<control::SlotSelect> selectFrame_;
    platform::Ref<control::AlertDialog> resetDialog_;
};

}  // namespace ui::popup
