#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Group.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/ResultBattle.hpp"

class Client;

namespace ui::popup {

// What the arena and race-war screens share: their full-screen layer with a background that swallows every
// tap and touch, the join/leave, ranking and close buttons, and the battle result panel of a period's end.
class ModeScreen {
  public:
    static constexpr platform::Point kJoinAt{280, 566}, kRankingAt{514, 566}, kCloseAt{870, 10};

    struct Actions {
        std::function<void()> joinLeave, ranking, close;
    };

    explicit ModeScreen(Client& client) : client_(client) {}

    // Makes the layer in `view` with the three buttons; the join/leave caption is `joinCaption`.
    void build(platform::Group& view, const std::string& joinCaption, Actions actions);
    // Removes the layer and everything on it.
    void remove();
    bool built() const { return static_cast<bool>(layer_); }

    // Replaces the background picture, behind everything else, with an optional full-screen picture over it.
    void setBackground(const std::string& picture, const std::string& overlay = "");
    // Replaces a part of the screen (none: just removes the old one) and keeps the result panel on top.
    void replace(std::shared_ptr<platform::DisplayObject>& part,
                 std::shared_ptr<platform::DisplayObject> next);
    // Shows the battle result panel over the screen (replacing one shown); its "okay" runs `okay`, its
    // "replay" does nothing. `battleType` is the kind of the last battle (none while unset): it decides
    // whether the confirm releases the dialog queue.
    void showResult(const control::BattleResultRecord& record, std::optional<int> battleType,
                    std::function<void()> okay);

    platform::Group* layer() const { return layer_.get(); }
    control::MyButton* joinLeave() const { return joinLeave_.get(); }
    control::MyButton* ranking() const { return ranking_.get(); }
    control::ResultBattle* result() const { return result_.get(); }

  private:
    std::shared_ptr<control::MyButton> button(control::MyButtonType kind, const std::string& caption,
                                              platform::Point at, std::function<void()> onTap);

    Client& client_;
    std::shared_ptr<platform::Group> layer_;
    std::shared_ptr<platform::DisplayObject> background_, overlay_;
    std::shared_ptr<control::MyButton> joinLeave_, ranking_, close_;
    std::shared_ptr<control::ResultBattle> result_;
};

}  // namespace ui::popup
