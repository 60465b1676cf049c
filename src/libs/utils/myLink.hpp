#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/service/ServiceValue.hpp"
#include "libs/utils/myLinkScenes.hpp"
#include "platform/log/Logger.hpp"
#include "platform/loop/Lifetime.hpp"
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

// What every overlay opener tells about itself.
class OverlayOpenerInfo {
  public:
    explicit OverlayOpenerInfo(const char* name) : name_(name) {}
    virtual ~OverlayOpenerInfo() = default;
    const char* name() const { return name_; }
    virtual bool isBound() const = 0;
    // Opens the overlay with empty arguments (no record, no callback): the table of every screen opens each
    // overlay so.
    virtual void openWithDefaults() const = 0;

  protected:
    const char* name_;
};

// The overlay openers of a link, and the lives its callers' code runs under.
struct OverlayRegistry {
    std::vector<const OverlayOpenerInfo*> openers;
    platform::LifeScopes& lifetimes;
};

namespace detail {
template <class T>
inline constexpr bool kIsVoidFunction = false;
template <class... P>
inline constexpr bool kIsVoidFunction<std::function<void(P...)>> = true;
}  // namespace detail

// An overlay popup's opener: bound to the popup's `new` when the popup is built; until then a call only logs.
// It adds itself to its owner's list of openers.
//
// The functions a caller hands an overlay (on done, on close, the receiver of a reply) are the caller's code:
// whenever the overlay calls them they run under the caller's life, so what they send belongs to the caller
// (the screen below, or no screen for a map) and not to an overlay that closes right after.
template <class... Args>
class OverlayOpener : public OverlayOpenerInfo {
  public:
    OverlayOpener(OverlayRegistry& registry, const char* name)
        : OverlayOpenerInfo(name), registry_(registry) {
        registry.openers.push_back(this);
    }
    OverlayOpener(const OverlayOpener&) = delete;
    OverlayOpener& operator=(const OverlayOpener&) = delete;
    void bind(std::function<void(Args...)> open) { open_ = std::move(open); }
    bool isBound() const override { return static_cast<bool>(open_); }
    void operator()(Args... args) const {
        if (open_)
            open_(forCaller(std::forward<Args>(args))...);
        else
            platform::Logger("myLink").warn("overlay not available yet", name_);
    }
    void openWithDefaults() const override { (*this)(emptyArgument<std::decay_t<Args>>()...); }

  private:
    template <class T>
    decltype(auto) forCaller(T&& value) const {
        if constexpr (detail::kIsVoidFunction<std::decay_t<T>>)
            return runsForCaller(std::decay_t<T>(std::forward<T>(value)));
        else
            return std::forward<T>(value);
    }
    // The same function, run under the life current now (the caller's), whether or not it has ended since:
    // code of a screen that has gone then acts, as before, for whoever opened it.
    template <class... P>
    std::function<void(P...)> runsForCaller(std::function<void(P...)> fn) const {
        if (!fn) return fn;
        platform::LifeScopes* lifetimes = &registry_.lifetimes;
        return [fn = std::move(fn), caller = lifetimes->current(), lifetimes](P... args) {
            platform::LifeScopes::Scope scope(*lifetimes, caller);
            fn(std::forward<P>(args)...);
        };
    }

    template <class T>
    static T emptyArgument() {
        if constexpr (requires { typename T::element_type; })
            return std::make_shared<typename T::element_type>();  // a held record, empty
        else
            return T{};
    }

    OverlayRegistry& registry_;
    std::function<void(Args...)> open_;
};

// Screen changes inside the game: one go-function per scene entry, the overlay openers, and the purge of the
// popup scenes opened so far.
class MyLink {
  public:
    using Callback = std::function<void()>;

    MyLink(platform::SceneManager& scenes, platform::DeviceInfo& device, platform::LifeScopes& lifetimes)
        : overlayOpeners_{{}, lifetimes}, scenes_(scenes), device_(device) {}
    MyLink(const MyLink&) = delete;
    MyLink& operator=(const MyLink&) = delete;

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
    // Every overlay opener, in declaration order.
    const std::vector<const OverlayOpenerInfo*>& overlayOpeners() const {
        return overlayOpeners_.openers;
    }

  private:
    OverlayRegistry overlayOpeners_;  // before the openers, which add themselves

  public:
    // The Academy's and the Training Ground's level-up dialogs: the opener's entry handler, on close.
    OverlayOpener<Callback> goTrainingListUpgrade{overlayOpeners_, "goTrainingListUpgrade"};
    OverlayOpener<Callback, Callback> goResearchUpgrade{overlayOpeners_, "goResearchUpgrade"};
    OverlayOpener<Callback, Callback> goUpgrade{overlayOpeners_, "goUpgrade"};  // on done, on close
    OverlayOpener<Callback> goCharge{overlayOpeners_, "goCharge"};
    OverlayOpener<Callback> goChargeGift{overlayOpeners_, "goChargeGift"};
    OverlayOpener<Callback> goMilRecruiting{overlayOpeners_, "goMilRecruiting"};
    // The formation (a hero's `MilFormed`, held jointly so that a choice is never written into a record a
    // reply has replaced; the opener copies it back), the slot, on every close.
    OverlayOpener<std::shared_ptr<nlohmann::json>, int, Callback> goMilitarySelect{overlayOpeners_,
                                                                                   "goMilitarySelect"};
    OverlayOpener<> goArenaRanking{overlayOpeners_, "goArenaRanking"};
    OverlayOpener<> goBWarRanking{overlayOpeners_, "goBWarRanking"};
    OverlayOpener<> goEnemyAlert{overlayOpeners_, "goEnemyAlert"};
    OverlayOpener<> goReconSelect{overlayOpeners_, "goReconSelect"};
    OverlayOpener<> goRegionRefresh{overlayOpeners_, "goRegionRefresh"};
    OverlayOpener<Callback> goStaminaCharge{overlayOpeners_, "goStaminaCharge"};
    OverlayOpener<int, Callback> goProclamationCharge{overlayOpeners_,
                                                      "goProclamationCharge"};  // kind of order, on done
    // {heroId, regionId, hour} of the dispatch to confirm, and the function that receives the start's reply.
    OverlayOpener<const nlohmann::json&, std::function<void(const libs::service::ServiceValue&)>>
        goDispatchAlert{overlayOpeners_, "goDispatchAlert"};
    OverlayOpener<> goExpansionHelp{overlayOpeners_, "goExpansionHelp"};
    // The list's rebuild (a tab, the fallback flag), the tab to hand back to it, the list's close.
    OverlayOpener<std::function<void(int, bool)>, int, Callback> goQuestInfo{overlayOpeners_, "goQuestInfo"};
    OverlayOpener<> goRegionNavigation{overlayOpeners_, "goRegionNavigation"};
    OverlayOpener<> goTutorialList{overlayOpeners_, "goTutorialList"};
    OverlayOpener<const nlohmann::json&> goHardcoreGatewayCost{overlayOpeners_,
                                                               "goHardcoreGatewayCost"};  // quote

  private:
    bool goEntry(const SceneEntry& entry);

    platform::SceneManager& scenes_;
    platform::DeviceInfo& device_;
    std::vector<std::string> opened_;
    platform::Logger log_{"myLink"};
};

}  // namespace libs::utils
