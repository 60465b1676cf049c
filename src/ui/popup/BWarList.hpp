#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "libs/service/BWarService.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/ModeList.hpp"

class Client;

namespace ui::popup {

// The race wars of the player's regions. On every entry it asks for every owned region's war at once and
// handles the replies as they come: a war in which the player is registered is opened at once, any other
// adds a row at the end. Once an open war is listed, a frame stands on row 1; a tap on another open row moves
// it there, a tap on the framed open row opens the war. Closed rows show their daily windows and ignore taps.
class BWarList : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.BWarList";
    static constexpr platform::Point kViewAt{31, 26};
    static constexpr platform::Size kView{600, 518};
    static platform::Color frameColor() { return platform::Color::rgb255(171, 68, 46); }
    static constexpr const char* kInfluence = " 세력권";

    explicit BWarList(Client& client);

    const ModeList& list() const { return list_; }
    // The framed row, counted from 1.
    std::size_t selected() const { return selected_; }
    bool framed() const { return list_.selectionFrame() != nullptr; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void bwarCheck();
    void onState(const libs::service::ServiceValue& value);
    ModeRowContent rowOf(const nlohmann::json& state) const;
    void tapRow(std::size_t number);

    Client& client_;
    libs::service::BWarService bwar_;
    ModeList list_;
    std::vector<nlohmann::json> states_;  // the state of each row, row 1 first
    std::size_t selected_ = 1;
    // Replies to a visit that was replaced or left since do nothing.
    int generation_ = 0;
};

}  // namespace ui::popup
