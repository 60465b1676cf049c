#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Scene.hpp"
#include "platform/time/Transitions.hpp"

namespace platform {

class Stage;
class DeferQueue;

enum class SceneEffect { None, Fade, CrossFade, SlideLeft, SlideRight, SlideUp, SlideDown };

// Scenes registered by name. `gotoScene` creates the new scene before it returns; the switch itself
// (will-enter, the effect, exit on the old scene, enter on the new one) starts at the next safe point of the
// frame.
class SceneManager {
  public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Stage& stage, Transitions& transitions, DeferQueue& defer);

    void registerScene(const std::string& name, Factory factory);
    bool isRegistered(const std::string& name) const { return factories_.count(name) > 0; }
    std::vector<std::string> registeredNames() const;  // in name order
    // False for an unknown scene.
    bool gotoScene(const std::string& name, SceneEffect effect = SceneEffect::None, int64_t ms = 0,
                   SceneParams params = {});
    // Destroys a scene's view; its next entry creates it again. The current scene is never purged.
    void purgeScene(const std::string& name);
    // Purges the scene and forgets its instance.
    void removeScene(const std::string& name);
    void purgeAll();
    void removeAll();

    const std::string& currentSceneName() const { return current_; }
    const std::string& previousSceneName() const { return previous_; }
    Scene* scene(const std::string& name) const;
    Scene* currentScene() const { return scene(current_); }
    bool isChanging() const { return changing_ || !pending_.empty(); }
    // Whether the screen a change is bringing in is on view yet: faded in some or slid onto the screen;
    // true when no change is under way.
    bool enteringShown() const;
    // Told of every change: when one is asked for, before its scene is made, and when its scene has entered.
    struct ChangeObserver {
        std::function<void(const std::string& name)> asked;
        std::function<void(const std::string& name)> entered;
    };
    void setChangeObserver(ChangeObserver observer) { observer_ = std::move(observer); }

  private:
    struct Change {
        std::string name;
        SceneEffect effect;
        int64_t ms;
        SceneParams params;
    };
    Scene* ensureCreated(const std::string& name, const SceneParams& params);
    void startNext();
    void finish(const std::string& from, const std::string& to, const SceneParams& params);
    void resetView(Group& view) const;

    Stage& stage_;
    Transitions& transitions_;
    DeferQueue& defer_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
    std::deque<Change> pending_;
    bool changing_ = false;
    std::string current_, previous_;
    std::string entering_;  // the scene of the change under way
    ChangeObserver observer_;
};

}  // namespace platform
