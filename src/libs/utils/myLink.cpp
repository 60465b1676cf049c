/*
 * Turns go-names into scene changes. MYLINK_SCENES is expanded here into both the entry table and
 * the go functions, and each function looks its own name up in that table, so a scene added to the
 * list gets both. Paths of recorded scenes gather in opened_ until purgeAll.
 */
#include "libs/utils/myLink.hpp"

#include <algorithm>

#include "platform/device/DeviceInfo.hpp"

namespace libs::utils {

bool SceneEntry::recorded() const {
    // Made a std::string so that == compares the text and not the pointers.
    const std::string n = name;
    return std::string(folder) == "ui.popup" || n == "Login" || n == "CreateAccount";
}

const std::vector<SceneEntry>& sceneEntries() {
    using platform::SceneEffect;
    static const std::vector<SceneEntry> entries = {
#define MYLINK_ENTRY(entry, folder, name, effect, ms) {"go" #entry, folder, name, SceneEffect::effect, ms},
        MYLINK_SCENES(MYLINK_ENTRY)
#undef MYLINK_ENTRY
    };
    return entries;
}

bool MyLink::goEntry(const SceneEntry& entry) {
    const std::string path = entry.modulePath();
    if (!scenes_.gotoScene(path, entry.effect, entry.timeMs))
        return false;  // not built yet: stay where we are
    // Recorded only after the change succeeded; a scene opened twice is listed twice.
    if (entry.recorded()) opened_.push_back(path);
    return true;
}

bool MyLink::go(const std::string& goName) {
    const auto& entries = sceneEntries();
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const SceneEntry& e) { return goName == e.goName; });
    if (it == entries.end()) {
        log_.warn("no scene entry", goName);
        return false;
    }
    return goEntry(*it);
}

#define MYLINK_DEFINE(entry, folder, name, effect, ms) \
    void MyLink::go##entry() {                         \
        go("go" #entry);                               \
    }
MYLINK_SCENES(MYLINK_DEFINE)
#undef MYLINK_DEFINE

void MyLink::goMap(int currentMap) {
    constexpr int kRegion = 2, kWorld = 3;
    if (currentMap == kRegion)
        goRegionFade();
    else if (currentMap == kWorld)
        goWorld();
    else
        goTownFade();
}

void MyLink::purgeAll() {
    for (const auto& path : opened_) {
        scenes_.purgeScene(path);
        log_.debug("purge", path);
    }
    opened_.clear();
    // Collected last, once every listed scene has been purged.
    device_.collectGarbage();
}

}  // namespace libs::utils
