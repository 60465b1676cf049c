/*
 * Assembles the running client: the constructor builds the services, models, sound, store and
 * login from the platform context and the build settings, and hands them to one another. Where a
 * part needs something built later or changing over time, it gets a lambda that looks it up when
 * called. Once the members exist, the constructor body fills the shared hooks, connects scene
 * changes and system events, and publishes the object for Client::current(). The destructor first
 * cuts the connections that lead back into the client, then closes the static databases.
 */
#include "Client.hpp"

#include "platform/store/AtomicFile.hpp"

#include <cassert>

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/DeviceInfo.hpp"
#include "libs/service/ChargeService.hpp"
#include "libs/service/EventService.hpp"
#include "libs/service/ShopService.hpp"
#include "libs/utils/LogoutUtil.hpp"
#include "libs/utils/PushAlertClient.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/log/LogLevel.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/native/NativeUi.hpp"
#include "platform/store/AtomicFile.hpp"
#include "platform/store/Files.hpp"
#include "ui/MapHandOver.hpp"
#include "ui/control/DialogHooks.hpp"

namespace {

// Set at the end of the constructor and cleared by the destructor; it does not own the client.
Client* currentClient = nullptr;

// The charge of a store transaction for whom its purchase was bound to. A gift goes as the App Store's.
void sendStoreCharge(libs::service::ChargeService& charges,
                     const libs::utils::MyStore::ChargeRequest& request,
                     libs::service::ServiceCallback done) {
    // Used for both kinds of gift; a purchase for oneself sends the store code of its request
    // instead.
    constexpr int kAppStore = 1;
    const auto& order = request.order;
    // Each case hands done on to exactly one call. A new kind of recipient needs its own case
    // here, or nothing is sent and done is never called.
    switch (order.recipient) {
        case libs::utils::StoreProofs::Recipient::Oneself:
            charges.coinCharge2(request.storeCode, "", request.receipt, std::move(done));
            return;
        case libs::utils::StoreProofs::Recipient::Friend:
            charges.coinChargeFriend(kAppStore, "", order.friendId, request.receipt, std::move(done));
            return;
        case libs::utils::StoreProofs::Recipient::Named:
            // On the wire: store type, receipt, "", name.
            charges.coinChargeName(kAppStore, request.receipt, "", order.name, std::move(done));
            return;
    }
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order written here.
// Many initialisers read earlier members, so moving a declaration can make one use an object not
// yet built. The context is moved into platform, so everything after it must read platform and not
// context.
Client::Client(PlatformContext context, const config::BuildSettings& settings)
    : platform(std::move(context)),
      application(config::buildApplication(settings, platform.device.model())),
      staticDb(platform.directories.staticData()),
      text(libs::model::TextModel(staticDb, application.db.staticName)),
      masterData(platform.loop.timers(), platform.loop.clock(), hooks),
      var(masterData),
      requests(application, masterData, hooks, platform.poster, &platform.loop.lifetimes()),
      lifecycle(requests, staticDb, application, masterData, hooks),
      myLink(platform.loop.scenes(), platform.device, platform.loop.lifetimes()),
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
               libs::utils::attributionKeysFrom(settings.extra)),
      sheetCache(platform.images, platform.loop.clock(), platform.loop.frameListeners()),
      sheets(sheetCache),
      commonService(libs::model::ModelContext::of(*this)),
      textSource([this](libs::enum_::TextField field, std::string_view type, std::string_view id,
                        std::span<const std::string> values) {
          // The values arrive as a view of the caller's strings and are copied into the container
          // type that the text model takes.
          const libs::model::TextValues filled(values.begin(), values.end());
          return field == libs::enum_::TextField::Name
                     ? text.getName(std::string(type), std::string(id), filled)
                     : text.getDesc(std::string(type), std::string(id), filled);
      }),
      buttonData(textSource),
      magicGemType(textSource,
                   [this](std::string_view reader) {
                       // Only the coin price reader is served; any other name gets an empty array
                       // and no request to the shop service.
                       if (reader != libs::enum_::MagicGemType::kCoinPriceReader)
                           return nlohmann::json::array();
                       // The service's rows are gathered into one JSON array, the form in which
                       // this callback also answers for unknown readers.
                       nlohmann::json rows = nlohmann::json::array();
                       for (auto& row :
                            libs::service::ShopService(libs::model::ModelContext::of(*this)).getCoinPrice())
                           rows.push_back(std::move(row));
                       return rows;
                   }),
      baseFunction({hooks, text, masterData, platform.loop, labels, platform.device, random,
                    [this](int actionId, libs::service::ServiceCallback done) {
                        // Goes through the client at call time, so baseFunction needs no reference
                        // to the service itself.
                        commonService.coinAction(actionId, std::move(done));
                    }}),
      effects(platform.audio),
      stream({platform.audio, platform.loop.timers(), random, [this] { return option.getBGM(); },
              [this] { return cls::utils::jsonInt32(masterData.User, "RaceId"); },
              [this] { return fieldBackground(); }, [this] { return currentMap; }}),
      download(platform.http, platform::Files(platform.directories)),
      controls{platform.loop,
               imageEx,
               labels,
               text,
               effects,
               [this](const std::string& key) { return baseFunction.checkActivity(key); },
               [this] { return var.selectedBuilding.data; },
               [this] { platform.nativeUi.setKeyboardFocus(nullptr); },
               libs::enum_::DeviceInfo::isIPad(platform.device.model())},
      notify(platform.device, platform.notifications, platform.nativeCode),
      attendance([this] {
          // The event is asked for when attendance calls this, not while the client is being
          // built.
          return libs::service::EventService(libs::model::ModelContext::of(*this)).getEventData(5);
      }),
      pushAlert(notify, libs::utils::pushAlertSources(*this, attendance)),
      alert(ui::control::makeAlertContext(*this, controls, [this] { callHook(hooks.tutorialForLevel); })),
      results({controls, images, libs::model::ModelContext::of(*this), masterData, alert,
               [this](const std::string& text, int64_t ms) { baseFunction.textAmazingAction(text, ms); }}),
      magicGem({alert, masterData, magicGemType, myLink,
                [this](int64_t coin) { callHook(hooks.resBarShowGems, static_cast<double>(coin)); },
                [this](int type) { var.chargeInfo.type = type; }}),
      storeProofs(platform::Files(platform.directories), libs::model::ModelContext::of(*this).lasting()),
      store(
          platform.purchases, platform.device.platformName(), text,
          libs::utils::StoreOrders(platform::Files(platform.directories)),
          // The service lives with the listener: a reply reaches its callback only while its service does.
          // A charge is the store's work, whichever screen stands when it is sent.
          [charges = std::make_shared<libs::service::ChargeService>(
               libs::model::ModelContext::of(*this).lasting())](
              const libs::utils::MyStore::ChargeRequest& request, libs::service::ServiceCallback done) {
              sendStoreCharge(*charges, request, std::move(done));
          },
          [this](const std::string& message) { baseFunction.alert(message); }),
      login(*this, libs::utils::developmentLoginFrom(settings.extra)),
      secede(platform.loop.timers(), platform.poster, platformInfo, application.server.gatewayFileName,
             {.unlinkMessenger = [this] { talpo.talpoUnregister(libs::utils::protalpoLogout); },
              .removeTutorialStart = [this] { callHook(hooks.tutorialRemoveStartBtn); },
              .deleteQuestEffect = {},
              .goLoginPage = [this] { login.loginUtil.goLoginPage(); }}) {
    // The logger level comes first: every module logger compares against it.
    if (const auto level = platform::parseLogLevel(application.logger.level))
        platform::setMinimumLogLevel(*level);
    // What writes a killed process left half done goes before anything is written.
    if (const int swept = platform::sweepInterruptedWrites(platform.directories.documentsDir))
        platform::Logger("Client").info("temporary files of interrupted writes removed", swept);
    // The address in use starts as the login server's; loginserver itself is left unchanged.
    application.server.url = application.server.loginserver;
    // The hooks are filled only here because they reach into members that are built after the
    // first ones given the hooks. A member's constructor therefore cannot count on any of them
    // being set.
    hooks.currentSceneName = [this] { return platform.loop.scenes().currentSceneName(); };
    hooks.cpiCheck = [this] { cpiCheck.check(); };
    hooks.notificationAllCancel = [this] { notify.allCancel(); };
    hooks.notificationCancel = [this] { notify.cancel(); };
    hooks.pushAlertSetting = [this] { pushAlert.setting(); };
    hooks.pushAlertAllCancel = [this] { pushAlert.allCancle(); };
    // Needs alert, and the next call needs results and magicGem, which are all complete by the
    // time the constructor body runs.
    ui::control::installDialogHooks(hooks, alert);
    ui::control::installResultHooks(hooks, results, magicGem);
    hooks.noticeToFront = [this] { login.pushNotice.toFront(); };
    hooks.hideActivityIndicator = [this] { platform.nativeUi.setActivityIndicator(false); };
    // The effects are switched by the saved sound option here, while the music needs no such line:
    // stream was given a callback that reads the music option itself.
    hooks.rebuildSoundPlayers = [this] {
        stream.init();
        option.getSOUND() ? effects.on() : effects.off();
    };
    hooks.removeMaps = [this] { ui::MapHandOver::removeMaps(platform.loop.scenes()); };
    // Passed in now and not to masterData's constructor, because masterData stands before
    // commonService in the initialiser list.
    masterData.setGradeReader([this](int level) { return commonService.getGrade(level); });
    hooks.playEffect = [this](int effect) { effects.play(effect); };
    // Switches the player only; the stored option is not written here. The hook for the music
    // below works the same way.
    hooks.myEffectSwitch = [this](bool on) { on ? effects.on() : effects.off(); };
    hooks.myStreamSwitch = [this](bool on) { on ? stream.on() : stream.off(); };
    // Pictures decoded ahead of a screen that did not come are let go at the scene changes.
    platform.loop.scenes().setChangeObserver(
        {[this](const std::string& name) { this->platform.images.sceneAsked(name); },
         [this](const std::string& name) { this->platform.images.sceneEntered(name); }});
    // The handle is kept so that the destructor can remove the listener. Registering after the
    // hooks are set means a system event finds them in place when it reaches lifecycle.
    systemListener_ = platform.loop.system().onSystem(
        [this](platform::SystemEventType type) { lifecycle.onSystemEvent(type); });
    assert(!currentClient && "one client at a time");
    // The last step, so current() does not hand out a client whose hooks and listeners are still
    // being set up.
    currentClient = this;
}

// This body runs before any member is destroyed, so everything it touches is still alive.
Client::~Client() {
    // The observer's lambdas hold this client's address; an empty observer takes their place
    // before the client goes away.
    platform.loop.scenes().setChangeObserver({});
    platform.loop.system().remove(systemListener_);
    // Comes after the listener is removed, because lifecycle was given staticDb and a system event
    // could otherwise reach it with the databases closed.
    staticDb.closeAll();
    currentClient = nullptr;
}

// The background of the selected region, read by stream through a callback. It is looked up on
// each call, so a newly selected region takes effect without anyone being told.
std::optional<int> Client::fieldBackground() {
    const auto region = var.selectedRegion().selMapId;
    if (!region) return std::nullopt;
    // The region's selMapId is matched against regionid, and only the bg column is fetched.
    const auto row =
        staticDb.getDb(application.db.staticName)
            .selectFirst({.from = "t_SDWorld", .columns = "bg", .equal = {{"regionid", *region}}});
    // A region missing from the table gives the same empty result as no selected region, so a
    // caller has one case to handle and never sees a made-up number.
    if (!row || !row->contains("bg")) return std::nullopt;
    return cls::utils::jsonInt32(*row, "bg");
}

// Valid only between the end of the constructor and the destructor. The reference must not be kept
// beyond the client's life.
Client& Client::current() {
    assert(currentClient && "no client is running");
    return *currentClient;
}
