#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ClientHooks.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/log/Logger.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/time/Transitions.hpp"

namespace ui {

// A map scene (the town, the region map, the world map). Its map lives outside the scene's view, on the
// stage behind everything, so that popup scenes open over it.
class MapScene {
  public:
    virtual ~MapScene() = default;
    // The map's display tree; null once the map is removed.
    virtual std::shared_ptr<platform::DisplayObject> mapView() const = 0;
    // Stops the map's own controls before it fades out.
    virtual void disableButtons() {}
    // Removes the map's display tree and what ties it to the rest of the client.
    virtual void removeMap() = 0;
};

// One map at a time: the map scene being entered fades every other live map out in 200 ms and then removes
// it with its scene, while the HUD map buttons are dimmed and inert so no second map change can start.
class MapHandOver {
  public:
    static constexpr int64_t kFadeMs = 200;
    static constexpr std::array<const char*, 3> kMapScenes{"ui.Town", "ui.Region", "ui.World"};

    MapHandOver(platform::SceneManager& scenes, platform::Transitions& transitions, const ClientHooks& hooks)
        : scenes_(scenes), transitions_(transitions), hooks_(hooks) {}

    // Called when the map scene `entering` is entered: tells the hooks (`mapEntered`), and each other map
    // scene whose map still lives fades out and goes; the map buttons then come back with their gates.
    void takeOver(const std::string& entering);
    bool running() const { return *running_ > 0; }

    // The live map of a map scene; null when the scene or its map is gone.
    static MapScene* liveMap(platform::SceneManager& scenes, const std::string& name);
    // Removes every map with its scene (logout and the login scenes).
    static void removeMaps(platform::SceneManager& scenes);

  private:
    void fadeOut(const std::string& name, MapScene& map);

    platform::SceneManager& scenes_;
    platform::Transitions& transitions_;
    const ClientHooks& hooks_;
    // Shared with the fades, which may end after their starter is gone.
    std::shared_ptr<int> running_ = std::make_shared<int>(0);
    platform::Logger log_{"MapHandOver"};
};

}  // namespace ui
