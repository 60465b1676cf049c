#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/display/Shapes.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The kinds of war the player can wage: training and soldier wars lead to the region map, where the opponent
// is picked; the arena and expansion wars are shown as not available. A tap on the selected row acts on it,
// a tap on any other row only selects it.
class Soldier : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Soldier";
    static constexpr platform::Size kRow{440, 110};
    static constexpr double kGap = 6;
    static constexpr platform::Size kView{460, 480};

    struct Entry {
        const char* id;  // also names the icon
        const char* title;
        const char* desc;
        bool available;
    };
    static constexpr std::array<Entry, 4> kEntries{{
        {"train", "SOLDIER_TRAIN_TITLE", "SOLDIER_TRAIN_DESC", true},
        {"soldier", "SOLDIER_SOLDIER_TITLE", "SOLDIER_SOLDIER_DESC", true},
        {"arena", "SOLDIER_ARENA_TITLE", "SOLDIER_ARENA_DESC", false},
        {"expansion", "SOLDIER_EXPANSION_TITLE", "SOLDIER_EXPANSION_DESC", false},
    }};

    explicit Soldier(Client& client);

    std::size_t selected() const { return selected_; }
    const std::vector<std::shared_ptr<platform::Group>>& rows() const { return rows_; }
    const platform::DisplayObject* selectionFrame() const { return selectFrame_.get(); }
    platform::ScrollView* list() const { return list_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    std::shared_ptr<platform::Group> makeRow(const Entry& entry) const;
    void tapRow(std::size_t index);

    Client& client_;
    std::size_t selected_ = 0;
    std::vector<std::shared_ptr<platform::Group>> rows_;
    std::shared_ptr<platform::ScrollView> list_;
    std::shared_ptr<platform::Shape> selectFrame_;
};

}  // namespace ui::popup
