/*
 * Connects the client's hooks to the dialogs, the result screens and the gem purchase, and gathers
 * what the alerts need from the client. The lambdas hold references to the client, the alert, the
 * result list and the gem dialog, so these must outlive the hooks and the context that carry them.
 */
#include "ui/control/DialogHooks.hpp"

#include "Client.hpp"
#include "libs/factory/StoreTypeFactory.hpp"
#include "platform/log/Logger.hpp"
#include "platform/native/NativeUi.hpp"
#include "ui/popup/ErrorPopup.hpp"

namespace ui::control {

MyAlertContext makeAlertContext(Client& client, const ControlContext& controls,
                                std::function<void()> startLevelTutorial) {
    // Stays empty without a native bridge, so a user of the context has to test it before calling.
    // The bridge pointer is read once here, the store constants only when the page is opened.
    std::function<void()> openStorePage;
    if (platform::NativeBridge* bridge = client.platform.nativeCode) {
        openStorePage = [&client, bridge] {
            const auto& constant = client.application.constant;
            libs::factory::StoreTypeFactory::goMarket(constant.STORE_TYPE,
                                                      {constant.TSTORE_APP_ID, constant.GOOGLE_APP_ID},
                                                      bridge, client.platform.nativeUi);
        };
    }
    return {.controls = controls,
            .masterData = client.masterData,
            .models = libs::model::ModelContext::of(client),
            .application = client.application,
            .exitProcess = [&client] { client.platform.nativeUi.exitProcess(); },
            .openStorePage = std::move(openStorePage),
            .startLevelTutorial = std::move(startLevelTutorial)};
}

void installDialogHooks(ClientHooks& hooks, MyAlert& alert) {
    hooks.serverConnect = [&alert](bool connected, std::function<void()> retry) {
        alert.serverConnect(connected, std::move(retry));
    };
    hooks.userLvUp = [&alert](int level) { alert.userLvUp(level); };
    hooks.heroLvUp = [&alert](const std::string& name, int level) { alert.heroLvUp(name, level); };
    hooks.dialog = [&alert](std::shared_ptr<platform::Group> content, std::vector<std::string> captions,
                            std::function<void(int index)> onButton) {
        alert.create(content, std::move(captions), std::move(onButton));
    };
    // Goes straight to ErrorPopup and takes only the controls from the alert. MenuDispatch shows
    // its notice through this hook.
    hooks.alert = [&alert](const std::string& message, std::function<void()> onClose) {
        popup::ErrorPopup::create(alert.controls(), message, std::move(onClose));
    };
    hooks.alertAllPop = [&alert] { alert.allPop(); };
    hooks.alreadyEvent = [&alert] { alert.alreadyEvent(); };
    hooks.doExit = [&hooks, &alert] {
        alert.doExit([&hooks, &alert] {
            // The push setting has to come before the process is ended. Its hook is read from
            // hooks when this runs, so it may be installed later than this one.
            callHook(hooks.pushAlertSetting);
            alert.endProcess();
        });
    };
}

void installResultHooks(ClientHooks& hooks, ResultList& results, UseMagicGem& magicGem) {
    hooks.resultDonate = [&results](const nlohmann::json& bless) { results.DONATE(bless); };
    hooks.useMagicGem = [&magicGem](int entry, std::function<void()> action) {
        using Key = libs::enum_::MagicGemType::Key;
        // The hook carries a plain int, so the range is checked before the cast to the enum: valid
        // entries run from 0 to kKeyCount - 1. For anything else the error is logged and the
        // action is dropped without being run.
        if (entry < 0 || entry >= Key::kKeyCount) {
            platform::Logger("UseMagicGem").error("no gem price for entry", entry);
            return;
        }
        magicGem.create(static_cast<Key>(entry), std::move(action));
    };
}

}  // namespace ui::control
