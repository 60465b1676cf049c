#pragma once

#include "ClientHooks.hpp"
#include "libs/model/BaseModel.hpp"
#include "platform/input/SystemEvents.hpp"
#include "platform/log/Logger.hpp"

namespace config {
struct Application;
}
namespace ui {
class MasterData;
}

namespace libs::model {

// The client's answer to the application's life cycle: notifications cancelled at start, the away
// notifications planned on suspend and exit (before the database closes), the user record reloaded on resume
// once a game server was entered.
class AppLifecycle {
  public:
    AppLifecycle(RequestLayer& layer, StaticDatabase& db, config::Application& application,
                 ui::MasterData& masterData, ClientHooks& hooks);
    void onSystemEvent(platform::SystemEventType type);

  private:
    BaseModel model_;
    StaticDatabase& db_;
    config::Application& application_;
    ui::MasterData& masterData_;
    ClientHooks& hooks_;
    platform::Logger log_{"BaseModel"};
};

}  // namespace libs::model
