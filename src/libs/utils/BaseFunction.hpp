#pragma once

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientHooks.hpp"
#include "libs/service/ServiceValue.hpp"
#include "libs/utils/Blinker.hpp"
#include "libs/utils/RecallRegistry.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/log/Logger.hpp"

namespace platform {
class DeviceInfo;
class EventLoop;
}  // namespace platform
namespace ui {
class MasterData;
}
namespace cls::utils {
class MyLabel;
}

namespace libs::utils {

class MyText;

// The pieces of a text between the separators (matched as plain text). A leading or trailing separator
// adds no empty piece; two adjacent ones keep the empty piece between them. An empty separator gives the
// text as its only piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// Heroes by `ClassId` descending, then `Lv` descending, then `Id` ascending, in place.
void HeroSort(nlohmann::json& heroes);

// A 14-digit date (number or text) as "yyyy.mm.dd hh:nn:ss", or in a format whose letters y, m, d, h, n, s
// are replaced by the year, month, day, hour, minute and second.
std::string TimeFormat(const nlohmann::json& value, std::optional<std::string_view> format = std::nullopt);

// Framed console dumps.
void print_r(const nlohmann::json& value, std::ostream& out = std::cout);
void print_r(const std::string& title, const nlohmann::json& value, std::ostream& out = std::cout);

// The fields a feature-gated control carries.
struct Activity {
    int reqLv = 0;
    bool isActivity = true;
};

// Whether a gated control hidden while its feature is closed still receives taps (to explain the gate).
enum class ClosedTaps { Ignored, Received };

// The "stop" form of `blinkObject` and `recallFunction`.
struct Stop {
    explicit Stop() = default;
};
inline constexpr Stop stop{};

// The functions every screen calls by their bare names.
class BaseFunction {
  public:
    // Sends "CoinAction" with a gem-paid action id; the callback gets the reply or the error code.
    using CoinActionSender = std::function<void(int actionId, libs::service::ServiceCallback callback)>;

    struct Context {
        ClientHooks& hooks;
        const MyText& text;
        ui::MasterData& masterData;
        platform::EventLoop& loop;
        const cls::utils::MyLabel& labels;
        platform::DeviceInfo& device;
        platform::Random& random;
        CoinActionSender sendCoinAction;
    };

    static constexpr int64_t kBannerMs = 1000;
    static constexpr double kCurtainOpacity = 0.3;

    explicit BaseFunction(Context context);

    // The error box with a message; `onClose` runs when the player closes it.
    void alert(const std::string& message, std::function<void()> onClose = {}) const;
    // The error box with the text of a failed reply (an error code, or no reply that decoded); true when the
    // reply failed.
    bool alertFailure(const libs::service::ServiceValue& value) const;

    // The user level from which a feature opens: the static scalar "GR_" + key (0, with a log line, when
    // the data has none).
    int requiredLevel(const std::string& key) const;
    // Whether the stored user's level reaches the feature's level.
    bool checkActivity(const std::string& key) const;
    // The same, marking the control: `reqLv`, `isActivity`, and opacity 1 while open, 0 while closed.
    bool checkActivity(const std::string& key, platform::DisplayObject& control, Activity& mark,
                       ClosedTaps taps = ClosedTaps::Ignored) const;

    // Sends the gem-paid action. On success stores `User` and `Heroes`, runs the will-enter refresh of the
    // named scene (when it still has a view), the follow-up, and refreshes the HUD menu; an error only
    // shows its text with `alert`.
    void resetCooltime(std::optional<std::string> sceneName, int actionId,
                       std::function<void()> followUp = {});

    void blinkObject(const std::shared_ptr<platform::DisplayObject>& object,
                     std::optional<int> count = std::nullopt, Blinker::Done done = {});
    bool blinkObject(const std::shared_ptr<platform::DisplayObject>& object, Stop, Blinker::Done done = {});

    std::string recallFunction(const std::optional<std::string>& key, RecallRegistry::Callback callback,
                               std::optional<int64_t> intervalMs, std::optional<int> count);
    std::string recallFunction(Stop, const std::string& key);
    bool hasRecall(const std::string& key) const { return recall_.has(key); }

    // A full-screen banner that blocks input while it shows and removes itself after 1.25 × duration from
    // the end of its fade-in.
    void textAmazingAction(const std::string& text, int64_t durationMs = kBannerMs);

    // Replaces the curtain: a black full-screen rectangle that swallows touches and runs `onTap` on a tap.
    // Nothing when `show` is false.
    std::shared_ptr<platform::Shape> setCurtain(bool show, std::function<void()> onTap = {},
                                                double opacity = kCurtainOpacity);

    // Removes the group and everything in it, depth first, then collects garbage.
    void removeGroup(const std::shared_ptr<platform::Group>& group) const;

  private:
    Context c_;
    Blinker blink_;
    RecallRegistry recall_;
    platform::Ref<platform::Shape> curtain_;
    platform::Logger log_{"BaseFunction"};
};

}  // namespace libs::utils
