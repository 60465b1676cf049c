#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/enum/ButtonData.hpp"
#include "platform/display/Group.hpp"
#include "platform/log/Logger.hpp"
#include "ui/control/HGroup.hpp"
#include "ui/control/MenuButton.hpp"
#include "ui/control/MenuSets.hpp"

namespace libs::service {
class BuffService;
}
namespace libs::utils {
class BaseFunction;
}

namespace ui::control {

// The menu's click: `data` is the tapped button's id.
struct MenuClickEvent {
    std::string_view name;  // CustomEventType::CLICK
    std::weak_ptr<MenuButton> target;
    int data = 0;
};

// The row of one set on screen; `button[p - 1]` is the button of place p (1 = the set's first entry, at the
// right end).
struct MenuRow {
    int type = MenuSets::kMain;
    std::shared_ptr<HGroup> row;
    std::vector<MenuSets::Key> keys;
    std::vector<std::shared_ptr<MenuButton>> button;
};

// The context menu along the bottom of the HUD: the button set of what the player looks at, packed against
// the right edge. A set change slides the old row down and the new one up, button by button; requests made
// meanwhile wait in one slot, so only the last of them is shown. Buttons whose feature is closed stay
// invisible (a tap on one explains the gate) and the row closes up.
class Menu : public platform::Group {
  public:
    static constexpr int64_t kStaggerMs = 40;
    static constexpr int64_t kHideMs = 200;

    struct Context {
        MenuKit kit;
        const libs::enum_::ButtonData& buttons;
        const libs::utils::BaseFunction& gates;
        const libs::service::BuffService& buff;
        // The access dialog of a closed feature, with the level it opens at.
        std::function<void(int level)> accessMenu;
        // Re-places the quest markers once a row has slid in.
        std::function<void()> placeQuestMarkers;
    };

    static std::shared_ptr<Menu> create(Context context);

    // The records of a set's buttons in list order; a new list on every call.
    static std::vector<libs::enum_::ButtonRecord> getLabels(const libs::enum_::ButtonData& buttons,
                                                            int setType);
    // The images the row of a set is built with.
    static std::vector<std::string> pictures(const libs::enum_::ButtonData& buttons, int setType);

    // Requests a set; the set already shown changes nothing.
    void show(int setType);
    // Builds the last requested set anew, with fresh gates, badges and cool-times.
    void refresh();
    // Slides the row away and runs `after` 200 ms later, or at once without a row.
    void hide(std::function<void()> after);
    // The feature gate of a button (the scalar "GR_" + key).
    bool checkActivity(MenuButton& button, std::string_view key) const;
    // Whether an owned region has the feature; with a button, also gates it by ownership and the feature's
    // level.
    bool checkActivitySpecial(MenuButton* button, int featureId) const;
    // Builds the row of a set and slides it in.
    void showButtons(int setType);
    // A button's tap: the click event, or the access dialog while its feature is closed.
    bool tap(MenuButton& button);

    // The dispatcher of the click event.
    std::function<void(const MenuClickEvent&)> onClick;
    // The id of the last click the dispatcher handled.
    std::optional<int> lastClicked;

    std::optional<int> lastMenu() const { return lastMenu_; }
    const MenuRow* currentMenu() const { return currentMenu_.get(); }
    // True while no set change or slide-in runs.
    bool menuComplete() const { return menuComplete_; }
    std::optional<int> queued() const { return queue_; }

  private:
    explicit Menu(Context context) : c_(std::move(context)) {}
    void popQueue();
    void change(int setType);
    void rowShow(const std::shared_ptr<MenuRow>& row);
    void showButton(const std::shared_ptr<MenuRow>& row, std::size_t place);
    void decorate(MenuButton& button, MenuSets::Key key) const;
    void rowHide(const MenuRow& row);
    std::weak_ptr<Menu> weakSelf() { return std::static_pointer_cast<Menu>(shared_from_this()); }

    Context c_;
    std::optional<int> lastMenu_;
    std::shared_ptr<MenuRow> currentMenu_;
    std::optional<int> queue_;  // the one pending set request
    std::vector<std::shared_ptr<MenuRow>> caches_;
    bool menuComplete_ = true;
    platform::Logger log_{"Menu"};
};

}  // namespace ui::control
