/*
 * Fills in the description of a Linux desktop and serves its memory readings and cache-release
 * hooks. Memory readings come from replaceable probes, and a missing probe reads as zero. Hooks
 * are kept by id in a sorted map, so a collection runs them in the order they were added.
 */
#include "platform/device/DeviceInfo.hpp"

#include <malloc.h>
#include <sys/utsname.h>

#include "platform/device/DesktopDeviceId.hpp"

namespace platform {

namespace {

std::size_t heapBytesInUse() {
    return mallinfo2().uordblks;
}

}  // namespace

DeviceInfo DeviceInfo::desktop() {
    DeviceInfo info;
    info.platformName_ = "Linux";
    info.model_ = "Desktop";
    utsname system{};
    // If uname() fails, the version and architecture stay empty.
    if (uname(&system) == 0) {
        info.osVersion_ = system.release;
        info.architecture_ = system.machine;
    }
    info.deviceId_ = desktopDeviceId();
    info.scriptMemoryProbe_ = heapBytesInUse;
    return info;
}

double DeviceInfo::scriptMemoryKilobytes() const {
    return scriptMemoryProbe_ ? static_cast<double>(scriptMemoryProbe_()) / 1024.0 : 0.0;
}

std::size_t DeviceInfo::textureMemoryBytes() const {
    return textureMemoryProbe_ ? textureMemoryProbe_() : 0;
}

DeviceInfo::HookId DeviceInfo::addCollectHook(CollectHook hook) {
    const HookId id = nextHookId_++;
    collectHooks_.emplace(id, std::move(hook));
    return id;
}

void DeviceInfo::removeCollectHook(HookId id) {
    collectHooks_.erase(id);
}

void DeviceInfo::collectGarbage() const {
    // A copy, so that hooks may change the set while it runs.
    const auto hooks = collectHooks_;
    for (const auto& [id, hook] : hooks) {
        // Calling an empty std::function would throw, so an empty hook is skipped.
        if (hook) hook();
    }
}

}  // namespace platform
