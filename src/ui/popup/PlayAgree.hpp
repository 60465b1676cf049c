#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/enum/svParam.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"

class Client;

namespace ui::popup {

// The agreement to the terms of service and the privacy policy, over the current scene until the player has
// ticked both texts once on this device; its exit area offers the way back to the login page.
class PlayAgree : public platform::Group {
  public:
    static constexpr const char* kBackground = "res/publisher/vudurorir_agreement_bg.png";
    static constexpr const char* kTermsOn = "res/publisher/vudurorir_agreement_stipulation_on.png";
    static constexpr const char* kPrivacyOn = "res/publisher/vudurorir_agreement_pi_on.png";
    static constexpr const char* kTermsText = "res/publisher/yak.txt";
    static constexpr const char* kPrivacyText = "res/publisher/gae.txt";
    static constexpr const char* kExitQuestion = "로그인 화면으로 돌아가시겠습니까?";
    static constexpr double kWidth = 960, kHeight = 640;
    static constexpr double kTickWidth = 376, kTickHeight = 89;
    static constexpr double kTextWidth = 375, kTextHeight = 142;
    static constexpr double kExitWidth = 50, kExitHeight = 55;
    static constexpr int64_t kFadeMs = 200;

    // Starts decoding the overlay's pictures for the scene it will open over, unless the player has agreed.
    static void prefetch(Client& client, const std::string& forScene);
    // Opens the overlay; null (and nothing shown) once the player has agreed. `logout` runs when the player
    // confirms the exit.
    static std::shared_ptr<PlayAgree> open(Client& client, std::function<void()> logout);

    const platform::Shape& termsArea() const { return *termsArea_; }
    const platform::Shape& privacyArea() const { return *privacyArea_; }
    const platform::Shape& exitArea() const { return *exitArea_; }
    bool termsTicked() const { return termsOn_->isVisible(); }
    bool privacyTicked() const { return privacyOn_->isVisible(); }

  private:
    struct Key {};

  public:
    PlayAgree(Key, Client& client, std::function<void()> logout)
        : client_(client), logout_(std::move(logout)), scroll_(playEffect(client)) {}

  private:
    static libs::enum_::svParam::PlayEffect playEffect(Client& client);
    void build();
    void addText(const char* file, double x, double y);
    std::shared_ptr<platform::Shape> tapArea(double x, double y, double width, double height,
                                             std::function<void()> onTap);
    void toggle(platform::Image& ticked);
    void askExit();
    void close();

    Client& client_;
    std::function<void()> logout_;
    std::shared_ptr<platform::Image> termsOn_, privacyOn_;
    std::shared_ptr<platform::Shape> termsArea_, privacyArea_, exitArea_;
    libs::enum_::svParam scroll_;
    bool closing_ = false;
};

}  // namespace ui::popup
