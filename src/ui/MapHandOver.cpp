/*
 * Looks up the maps that still live by scene name, fades them and decides in the fade's completion
 * what becomes of each. A running fade keeps no pointer to the map scene, only its name and the
 * shared count, because the scene may be removed before the fade ends.
 */
#include "ui/MapHandOver.hpp"

namespace ui {

// Null for an unknown scene, for one that is no MapScene (the cast fails) and for one whose map
// was already removed.
MapScene* MapHandOver::liveMap(platform::SceneManager& scenes, const std::string& name) {
    auto* map = dynamic_cast<MapScene*>(scenes.scene(name));
    return map && map->mapView() ? map : nullptr;
}

void MapHandOver::removeMaps(platform::SceneManager& scenes) {
    for (const char* name : kMapScenes) {
        // The map goes first, because it hangs outside the scene's view and is reached only
        // through the scene. The scene is removed even when it has no live map.
        if (MapScene* map = liveMap(scenes, name)) map->removeMap();
        scenes.removeScene(name);
    }
}

void MapHandOver::takeOver(const std::string& entering) {
    callHook(hooks_.mapEntered, entering);
    for (const char* name : kMapScenes) {
        if (entering == name) continue;
        if (MapScene* map = liveMap(scenes_, name)) fadeOut(name, *map);
    }
}

void MapHandOver::fadeOut(const std::string& name, MapScene& map) {
    log_.debug("hand-over from", name);
    map.disableButtons();
    callHook(hooks_.mapButtonsActive, false);
    // One count per fade: with two maps fading it reaches 2, and running() turns false after the
    // second completion.
    ++*running_;
    platform::SceneManager& scenes = scenes_;
    const ClientHooks& hooks = hooks_;
    transitions_.to(
        map.mapView(),
        {.timeMs = kFadeMs, .alpha = 0.0, .onComplete = [&scenes, &hooks, name, running = running_] {
             --*running;
             // Looked up again by name, as the scene seen when the fade began may be gone or built
             // anew by now.
             MapScene* faded = liveMap(scenes, name);
             if (faded && scenes.currentSceneName() == name) {
                 faded->mapView()->setAlpha(1);  // entered again meanwhile: it stays
             } else {
                 if (faded) faded->removeMap();
                 scenes.removeScene(name);
             }
             callHook(hooks.mapButtonsActive, true);
             // After the buttons are active again, so that the gates have the last word on them.
             callHook(hooks.checkMapButtons);
         }});
}

}  // namespace ui
