#pragma once

#include <functional>
#include <string>

#include "ui/control/MyAlert.hpp"
#include "ui/control/MyButton.hpp"

namespace libs::utils {
class MyOption;
}

namespace ui::popup {

struct HelpContext {
    control::MyAlert& alert;
    libs::utils::MyOption& option;
    // The help-video base of the build ("…/HELP/").
    std::string helpVideoUrl;
    // Streams a video in the platform's full-screen player with its controls.
    std::function<void(const std::string& url)> playVideo;
};

// The help-video prompt: asks before streaming help video n (0 to 8), and once confirmed clears the video's
// flag in the option box and stops the blinking of the help button that was tapped.
class Help {
  public:
    static constexpr int kFirstVideo = 9000;
    static constexpr int kVideos = 9;

    static void open(HelpContext& context, int video, const std::shared_ptr<control::MyButton>& button);
    static std::string videoUrl(const std::string& base, int video);
};

}  // namespace ui::popup
