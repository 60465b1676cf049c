#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/utils/myLinkScenes.hpp"
#include "platform/log/Logger.hpp"
#include "platform/scene/SceneManager.hpp"

namespace platform {
class DeviceInfo;
}

namespace libs::utils {

// Transition times of the navigation, in milliseconds.
struct MyTime {
    static constexpr int64_t defaultMs = 200, slideLeft = 200, slideRight = 200, slideUp = 200,
                             slideDown = 200, fade = 200;
};

struct SceneEntry {
    const char* goName;  // "goShop"
    const char* folder;  // "ui" or "ui.popup"
    const char* name;    // "Shop"
    platform::SceneEffect effect;
    int64_t timeMs;
    std::string modulePath() const { return std::string(folder) + "." + name; }
    // The popup scenes and the two account scenes are recorded for the next purge.
    bool recorded() const;
};

const std::vector<SceneEntry>& sceneEntries();

// An overlay popup's opener: bound to the popup's `new` when the popup is built; until then a call only logs.
template <class... Args>
class OverlayOpener {
  public:
    explicit OverlayOpener(const char* name) : name_(name) {}
    void bind(std::function<void(Args...)> open) { open_ = std::move(open); }
    bool isBound() const { return static_cast<bool>(open_); }
    void operator()(Args... args) const {
        if (open_)
            open_(std::forward<Args>(args)...);
        else
            platform::Logger("myLink").warn("overlay not available yet", name_);
    }

  private:
    const char* name_;
    std::function<void(Args...)> open_;
};

// Screen changes inside the game: one go-function per scene entry, the overlay openers, and the purge of the
// popup scenes opened so far.
class MyLink {
  public:
    using Callback = std::function<void()>;

    MyLink(platform::SceneManager& scenes, platform::DeviceInfo& device) : scenes_(scenes), device_(device) {}

#define MYLINK_DECLARE(entry, folder, name, effect, ms) void go##entry();
    MYLINK_SCENES(MYLINK_DECLARE)
#undef MYLINK_DECLARE

    // Goes to the entry of that go-function name ("goShop"); false for an unknown name or a scene not built
    // yet.
    bool go(const std::string& goName);
    void purgeAll();
    // Back to a map by its index (1 town, 2 region, 3 world; anything else the town), as the screens that
    // may be opened over any map close.
    void goMap(int currentMap);
    const std::vector<std::string>& opened() const {
        return opened_;
    }

    OverlayOpener<Callback> goTrainingListUpgrade{"goTrainingListUpgrade"};  // refreshes the training list
    OverlayOpener<Callback, Callback> goUpgrade{"goUpgrade"};                // on done, on close
    OverlayOpener<Callback> goCharge{"goCharge"};
    OverlayOpener<Callback> goChargeGift{"goChargeGift"};
    OverlayOpener<Callback> goMilRecruiting{"goMilRecruiting"};
    OverlayOpener<const nlohmann::json&, int, Callback> goMilitarySelect{
        "goMilitarySelect"};  // formation, slot
    OverlayOpener<> goArenaRanking{"goArenaRanking"};
    OverlayOpener<> goBWarRanking{"goBWarRanking"};
    OverlayOpener<> goEnemyAlert{"goEnemyAlert"};
    OverlayOpener<> goReconSelect{"goReconSelect"};
    OverlayOpener<> goRegionRefresh{"goRegionRefresh"};
    OverlayOpener<Callback> goStaminaCharge{"goStaminaCharge"};
    OverlayOpener<int, Callback> goProclamationCharge{"goProclamationCharge"};  // kind of order, on done
    OverlayOpener<const nlohmann::json&> goDispatchAlert{"goDispatchAlert"};    // the dispatch record
    OverlayOpener<> goExpansionHelp{"goExpansionHelp"};
    OverlayOpener<Callback, int, Callback> goQuestInfo{"goQuestInfo"};  // on claimed, list index, on close
    OverlayOpener<> goRegionNavigation{"goRegionNavigation"};
    OverlayOpener<> goTutorialList{"goTutorialList"};

  private:
    bool goEntry(const SceneEntry& entry);

    platform::SceneManager& scenes_;
    platform::DeviceInfo& device_;
    std::vector<std::string> opened_;
    platform::Logger log_{"myLink"};
};

}  // namespace libs::utils
