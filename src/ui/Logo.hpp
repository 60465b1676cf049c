#pragma once

#include <array>
#include <memory>

#include "platform/display/Image.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Transitions.hpp"

class Client;

namespace libs::utils {
class CheckOutCheckUtil;
}

namespace ui {

// The splash: the Talpo logo (messenger edition only) and the maker's logo with its jingle, each fading in
// over 1000 ms, holding 2000 ms and fading out over 1000 ms; a tap anywhere skips to the next logo. Then the
// account login scene (login option 1) or the event-notice page. The logos are decoded off the loop from the
// scene's entry, and fade in from the frame after they are.
class Logo : public platform::Scene {
  public:
    static constexpr const char* kSceneName = "ui.Logo";
    static constexpr int64_t kFadeMs = 1000;
    static constexpr int64_t kHoldMs = 2000;
    static constexpr const char* kTalpoLogo = "res/splash/talpo.png";
    static constexpr const char* kMakerLogo = "res/splash/tolvar.png";

    Logo(Client& client, libs::utils::CheckOutCheckUtil& checkOut) : client_(client), checkOut_(checkOut) {}

    void willEnter(platform::Group& view, const platform::SceneParams& params) override;
    void exit(platform::Group& view) override;

    // The logo of position 1 or 2 while the splash runs; null for a position without one.
    platform::Image* logo(int position) const;
    bool running() const { return position_ > 0; }

  private:
    static constexpr int kPositions = 2;

    // The logo of each position; null for a position without one.
    std::array<const char*, kPositions> paths() const;
    // Shows the decoded logos, below the tap area, and starts the first fade.
    void showLogos(platform::Group& view);
    void fadeIn();
    void hold();
    void fadeOut();
    void advance();
    void tapped();
    void end();
    void stop();

    Client& client_;
    libs::utils::CheckOutCheckUtil& checkOut_;
    std::array<platform::Ref<platform::Image>, kPositions> logos_;
    platform::Ref<platform::DisplayObject> tapArea_;
    int position_ = 0;  // 1-based; 0 when not running
    platform::TransitionHandle running_;
    // Held while the splash runs: the logos are shown when decoded only while it is.
    std::shared_ptr<char> entry_;
    bool shown_ = false;
};

}  // namespace ui
