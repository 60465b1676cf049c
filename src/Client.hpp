#pragma once

#include "ClientHooks.hpp"
#include "cls/utils/ImageEx.hpp"
#include "cls/utils/MyLabel.hpp"
#include "config.hpp"
#include "libs/enum/ButtonData.hpp"
#include "libs/enum/MagicGemType.hpp"
#include "libs/model/AppLifecycle.hpp"
#include "libs/model/BaseModel.hpp"
#include "libs/model/StaticDatabase.hpp"
#include "libs/service/CommonService.hpp"
#include "libs/utils/BaseFunction.hpp"
#include "libs/utils/BaseVariables.hpp"
#include "libs/utils/CPICheckUtil.hpp"
#include "libs/utils/DeviceUtil.hpp"
#include "libs/utils/LoginRoad.hpp"
#include "libs/utils/MyAuth.hpp"
#include "libs/utils/MyImage.hpp"
#include "libs/utils/MyOption.hpp"
#include "libs/utils/MyStore.hpp"
#include "libs/utils/MyText.hpp"
#include "libs/utils/MyValidator.hpp"
#include "libs/utils/NotificationUtil.hpp"
#include "libs/utils/PushAlert.hpp"
#include "libs/utils/SecedeUtil.hpp"
#include "libs/utils/StoreProofs.hpp"
#include "libs/utils/TalpoUtil.hpp"
#include "libs/utils/myLink.hpp"
#include "platform/device/Random.hpp"
#include "platform/sprite/SheetCache.hpp"
#include "platform/store/Directories.hpp"
#include "platform/store/OptionStore.hpp"
#include "sheets/SheetLibrary.hpp"
#include "ui/MasterData.hpp"
#include "ui/control/ControlContext.hpp"
#include "ui/control/Download.hpp"
#include "ui/control/MyAlert.hpp"
#include "ui/control/MyEffect.hpp"
#include "ui/control/MyStream.hpp"
#include "ui/control/ResultList.hpp"
#include "ui/control/UseMagicGem.hpp"
#include "ui/popup/AttendanceEvent.hpp"
#include "ui/var/Selections.hpp"
#include "ui/var/TolvarPlatformInfo.hpp"

namespace platform {
class AudioDevice;
class EventLoop;
class FontLibrary;
class ImageLibrary;
class DeviceInfo;
class HttpTransport;
class LocalNotifications;
class Messenger;
class NativeBridge;
class NativeUi;
class PurchaseService;
}  // namespace platform

// The platform facilities the client runs on, made by the program (or a test) that makes the client.
struct PlatformContext {
    platform::EventLoop& loop;
    platform::FontLibrary& fonts;
    platform::ImageLibrary& images;
    platform::DeviceInfo& device;
    platform::Directories directories;
    libs::model::HttpPoster poster;
    platform::HttpTransport& http;  // downloads
    platform::NativeUi& nativeUi;
    platform::LocalNotifications& notifications;
    platform::PurchaseService& purchases;
    platform::AudioDevice& audio;
    platform::Messenger& messenger;      // the messenger library (iOS)
    platform::NativeBridge* nativeCode;  // the native bridge (Android); null where there is none
};

// Owner of the client's shared state: the configuration, the text lookup, the user-record store, the request
// layer and the other tables every screen reads. One is made by the program and afresh by each test.
class Client {
  public:
    Client(PlatformContext platform, const config::BuildSettings& settings);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The client being run. Only valid while one exists.
    static Client& current();

    PlatformContext platform;
    config::Application application;
    libs::utils::BaseVariables global;
    ClientHooks hooks;
    libs::model::StaticDatabase staticDb;
    libs::utils::MyText text;
    ui::MasterData masterData;
    ui::var::Selections var;
    libs::model::RequestLayer requests;
    libs::model::AppLifecycle lifecycle;
    libs::utils::MyLink myLink;
    platform::Random random;
    platform::OptionStore optionStore;
    libs::utils::MyOption option;
    cls::utils::MyLabel labels;
    cls::utils::ImageEx imageEx;
    libs::utils::MyImage images;
    libs::utils::MyValidator validator;
    libs::utils::MyAuth auth;
    ui::var::TolvarPlatformInfo platformInfo;
    libs::utils::DeviceUtil deviceUtil;
    libs::utils::TalpoUtil talpo;
    libs::utils::CPICheckUtil cpiCheck;
    platform::SheetCache sheetCache;
    sheets::SheetLibrary sheets;
    libs::service::CommonService commonService;
    // The vocabulary tables that read texts and rows when they are built.
    libs::enum_::TextSource textSource;
    libs::enum_::ButtonData buttonData;
    libs::enum_::MagicGemType magicGemType;
    libs::utils::BaseFunction baseFunction;
    // The map the player is on: 1 town, 2 region, 3 world.
    int currentMap = 1;
    ui::control::MyEffect effects;
    ui::control::MyStream stream;
    ui::control::Download download;
    ui::control::ControlContext controls;
    // Local notifications and the away-notification planner.
    libs::utils::NotificationUtil notify;
    ui::popup::AttendanceEvent attendance;
    libs::utils::PushAlert pushAlert;
    ui::control::MyAlert alert;
    ui::control::ResultList results;
    ui::control::UseMagicGem magicGem;
    // Store payments on their way to the game server: the bridge's proofs kept on the device, and the one
    // listener of the in-app purchase service.
    libs::utils::StoreProofs storeProofs;
    libs::utils::MyStore store;
    // The way into the game; made last, from everything above.
    libs::utils::LoginRoad login;
    // The deletion of the account on every game server, which outlives the screen that asks for it.
    libs::utils::SecedeUtil secede;

  private:
    // `bg` of the region the region map shows, for its music.
    std::optional<int> fieldBackground();

    int systemListener_ = 0;
};
