#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/render/FontLibrary.hpp"

namespace platform {

struct AlertEvent {
    enum class Action { Clicked, Cancelled };
    Action action = Action::Cancelled;
    int index = -1;  // the tapped button, counted from 0; -1 when cancelled
};

using AlertListener = std::function<void(const AlertEvent&)>;

struct AlertParams {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // none gives one "OK" button
    AlertListener listener;
};

using AlertId = int;

// A system alert as the desktop draws it: a dimmed screen that swallows every touch, and a panel with the
// title, the message and a row of buttons.
class SystemAlert : public Group {
  public:
    static constexpr double kPanelWidth = 420;
    static constexpr double kButtonHeight = 44;

    static std::shared_ptr<SystemAlert> create(FontLibrary& fonts, Size content, AlertId id,
                                               const AlertParams& params,
                                               std::function<void(int index)> onButton);

    AlertId id() const { return id_; }
    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::vector<std::string>& buttons() const { return buttons_; }
    // A button's box in the alert's coordinates.
    Rect buttonBox(int index) const;

  private:
    SystemAlert(AlertId id, const AlertParams& params);
    void build(FontLibrary& fonts, Size content, std::function<void(int)> onButton);

    AlertId id_;
    std::string title_, message_;
    std::vector<std::string> buttons_;
    Rect panel_;
};

}  // namespace platform
