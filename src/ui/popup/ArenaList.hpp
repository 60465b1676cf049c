#pragma once

#include <memory>

#include "libs/service/ArenaService.hpp"
#include "libs/service/ServiceValue.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/ModeList.hpp"

class Client;

namespace ui::popup {

// The arena types with their state. On every entry it first asks for the arena the player is registered in
// and goes straight there when there is one; otherwise it lists the types: an open one shows the minutes left
// and opens its arena screen on a tap, a closed one shows its daily windows and ignores taps. The close does
// nothing while the list is being loaded.
class ArenaList : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.ArenaList";
    static constexpr platform::Point kViewAt{51, 26};
    static constexpr platform::Size kView{600, 518};

    explicit ArenaList(Client& client);

    const ModeList& list() const { return list_; }
    bool closable() const { return closable_; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;
    bool mayClose() const override { return closable_; }

  private:
    void arenaCheck();
    void showList();
    void addRows(const libs::service::ServiceValue& value);
    ModeRowContent rowOf(const nlohmann::json& entry) const;
    void open(std::size_t number);

    Client& client_;
    libs::service::ArenaService arena_;
    ModeList list_;
    nlohmann::json entries_ = nlohmann::json::array();
    bool closable_ = true;
    // Replies to a visit that was replaced since do nothing.
    int generation_ = 0;
};

}  // namespace ui::popup
