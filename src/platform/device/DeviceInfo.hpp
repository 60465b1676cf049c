#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace platform {

/// What the client knows of the device it runs on, and the device switches it may flip. Every value can be
/// set, so tests can pose as any device.
class DeviceInfo {
  public:
    using MemoryProbe = std::function<std::size_t()>;
    using CollectHook = std::function<void()>;
    using HookId = int;

    /// The values of this desktop: platform "Linux", model "Desktop", the kernel release, the machine's
    /// application-specific id, environment "device"; script memory is the heap in use.
    static DeviceInfo desktop();

    const std::string& platformName() const { return platformName_; }
    const std::string& model() const { return model_; }
    const std::string& architecture() const { return architecture_; }
    const std::string& osVersion() const { return osVersion_; }
    const std::string& deviceId() const { return deviceId_; }
    /// "simulator" or "device".
    const std::string& environment() const { return environment_; }
    bool isSimulator() const { return environment_ == "simulator"; }

    void setPlatformName(std::string value) { platformName_ = std::move(value); }
    void setModel(std::string value) { model_ = std::move(value); }
    void setArchitecture(std::string value) { architecture_ = std::move(value); }
    void setOsVersion(std::string value) { osVersion_ = std::move(value); }
    void setDeviceId(std::string value) { deviceId_ = std::move(value); }
    void setEnvironment(std::string value) { environment_ = std::move(value); }

    /// Memory of the client's own logic in use, in kilobytes, and texture memory in use, in bytes.
    double scriptMemoryKilobytes() const;
    std::size_t textureMemoryBytes() const;
    void setScriptMemoryProbe(MemoryProbe bytesInUse) { scriptMemoryProbe_ = std::move(bytesInUse); }
    void setTextureMemoryProbe(MemoryProbe bytesInUse) { textureMemoryProbe_ = std::move(bytesInUse); }

    /// Full collection: every registered hook releases what it caches. A hook may add or remove hooks; those
    /// changes apply from the next collection.
    HookId addCollectHook(CollectHook hook);
    void removeCollectHook(HookId id);
    void collectGarbage() const;

    /// Device switches. On the desktop they only record the request.
    void setConsoleUnbuffered(bool on) { consoleUnbuffered_ = on; }
    void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }
    void setIdleTimerDisabled(bool disabled) { idleTimerDisabled_ = disabled; }
    bool consoleUnbuffered() const { return consoleUnbuffered_; }
    bool statusBarHidden() const { return statusBarHidden_; }
    bool idleTimerDisabled() const { return idleTimerDisabled_; }

  private:
    std::string platformName_;
    std::string model_;
    std::string architecture_;
    std::string osVersion_;
    std::string deviceId_;
    std::string environment_ = "device";
    MemoryProbe scriptMemoryProbe_;
    MemoryProbe textureMemoryProbe_;
    std::map<HookId, CollectHook> collectHooks_;
    HookId nextHookId_ = 1;
    bool consoleUnbuffered_ = false;
    bool statusBarHidden_ = false;
    bool idleTimerDisabled_ = false;
};

}  // namespace platform
