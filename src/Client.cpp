#include "Client.hpp"

#include <cassert>

#include "platform/device/DeviceInfo.hpp"
#include "platform/log/LogLevel.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/store/Files.hpp"

namespace {

Client* currentClient = nullptr;

}  // namespace

Client::Client(PlatformContext context, const config::BuildSettings& settings)
    : platform(std::move(context)),
      application(config::buildApplication(settings, platform.device.model())),
      staticDb(platform.directories.resourceDir / "data"),
      text(libs::model::TextModel(staticDb, application.db.staticName)),
      masterData(platform.loop.timers(), platform.loop.clock(), hooks),
      var(masterData),
      requests(application, masterData, hooks, platform.poster),
      lifecycle(requests, staticDb, application, masterData, hooks),
      myLink(platform.loop.scenes(), platform.device),
      optionStore(platform::Files(platform.directories)),
      option(optionStore, masterData, hooks),
      labels(platform.fonts, platform.loop.stage().contentWidth()),
      imageEx(platform.images),
      images(platform.images, staticDb, application.db.staticName, masterData),
      validator(masterData, staticDb, application.db.staticName, text, hooks),
      auth(platform::Files(platform.directories), application.auth),
      platformInfo(application, platform.device, masterData),
      deviceUtil(platform.device, platform.nativeCode),
      talpo(platform.device, application.constant.STORE_TYPE, &platform.messenger, platform.nativeCode),
      cpiCheck(application, auth, deviceUtil, platform.poster,
               libs::utils::attributionKeysFrom(settings.extra)) {
    // The logger level comes first: every module logger compares against it.
    if (const auto level = platform::parseLogLevel(application.logger.level))
        platform::setMinimumLogLevel(*level);
    application.server.url = application.server.loginserver;
    hooks.currentSceneName = [this] { return platform.loop.scenes().currentSceneName(); };
    hooks.cpiCheck = [this] { cpiCheck.check(); };
    systemListener_ = platform.loop.system().onSystem(
        [this](platform::SystemEventType type) { lifecycle.onSystemEvent(type); });
    assert(!currentClient && "one client at a time");
    currentClient = this;
}

Client::~Client() {
    platform.loop.system().remove(systemListener_);
    staticDb.closeAll();
    currentClient = nullptr;
}

Client& Client::current() {
    assert(currentClient && "no client is running");
    return *currentClient;
}
