#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/Group.hpp"

namespace platform {

using SceneParams = nlohmann::json;

// A screen of the scene manager. Its view is made before `create` and lives until the scene is purged; a kept
// scene enters again without `create`.
class Scene {
  public:
    virtual ~Scene() = default;
    virtual void create(Group& view, const SceneParams& params) {
        (void)view;
        (void)params;
    }
    virtual void willEnter(Group& view, const SceneParams& params) {
        (void)view;
        (void)params;
    }
    virtual void enter(Group& view, const SceneParams& params) {
        (void)view;
        (void)params;
    }
    virtual void exit(Group& view) { (void)view; }
    virtual void destroy(Group& view) { (void)view; }

    const std::string& sceneName() const { return name_; }
    // Empty while the scene has no view (before its creation and after a purge).
    const std::shared_ptr<Group>& view() const { return view_; }

  private:
    friend class SceneManager;
    std::string name_;
    std::shared_ptr<Group> view_;
};

}  // namespace platform
