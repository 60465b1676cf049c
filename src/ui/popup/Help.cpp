/*
 * Puts a prompt in front of a help video and, once accepted, settles the reminder before starting
 * playback.
 */
#include "ui/popup/Help.hpp"

#include "libs/utils/MyOption.hpp"
#include "platform/log/Logger.hpp"

namespace ui::popup {

// Video 0 becomes 9000.mp4 and video 8 becomes 9008.mp4.
std::string Help::videoUrl(const std::string& base, int video) {
    return base + std::to_string(kFirstVideo + video) + ".mp4";
}

void Help::open(HelpContext& context, int video, const std::shared_ptr<control::MyButton>& button) {
    if (video < 0 || video >= kVideos) {
        platform::Logger("Help").error("no help video of that number", video);
        return;
    }
    // The prompt must not keep the button alive; context is held by reference and has to outlive
    // the prompt.
    std::weak_ptr<control::MyButton> weak = button;
    context.alert.doHelpVideo([&context, video, weak] {
        nlohmann::json& flags = context.option.getHELP();
        // Flags are keyed from 1, so video 0 uses "1".
        const std::string flag = std::to_string(video + 1);
        auto tapped = weak.lock();
        const bool blinking = tapped && tapped->isBlinking();
        // The options are written only when there is a reminder to clear.
        if ((flags.is_object() && flags.value(flag, false)) || blinking) {
            if (flags.is_object()) flags[flag] = false;
            context.option.setHELP();
            if (tapped) tapped->setBlink(false);
        }
        if (context.playVideo) context.playVideo(videoUrl(context.helpVideoUrl, video));
    });
}

}  // namespace ui::popup
