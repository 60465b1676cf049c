#pragma once

#include <functional>
#include <memory>

#include "libs/service/FriendService.hpp"
#include "platform/native/TextInput.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// The add-friend overlay: the player types a lord's name and sends a friend request ("FrRequest"). Confirm
// with an empty field does nothing; with a name it sends the request and closes when the reply arrives,
// showing the refusal's error text when the server refuses. Closing happens once: a reply after the close
// does nothing.
class FriendRequest {
  public:
    static constexpr double kFieldWidth = 430, kFieldHeight = 70, kFieldSize = 14;

    explicit FriendRequest(Client& client);

    // `new`: nothing while it is open.
    void open();
    bool activity() const { return overlay_.activity(); }
    platform::TextInput* nameField() const { return field_.get(); }
    control::MyButton* confirmButton() const { return confirm_.get(); }
    control::MyButton* cancelButton() const { return cancel_.get(); }

  private:
    void build(control::BasePopup& frame, const std::function<void()>& close);
    void confirm();
    void closeOverlay();

    Client& client_;
    control::OverlayPopup overlay_;
    libs::service::FriendService service_;
    std::function<void()> close_;
    std::shared_ptr<platform::TextInput> field_;
    std::shared_ptr<control::MyButton> confirm_, cancel_;
    std::shared_ptr<char> openToken_;
};

}  // namespace ui::popup
