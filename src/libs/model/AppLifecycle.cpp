/*
 * Reacts to the application's start, exit, suspend and resume by running client hooks, closing the
 * database, or reloading the user record. Resume is the one asynchronous case: its work finishes
 * when the server's reply arrives.
 */
#include "libs/model/AppLifecycle.hpp"

#include "cls/utils/JsonRead.hpp"
#include "config.hpp"
#include "ui/MasterData.hpp"

namespace libs::model {

// Apart from its own model, the object keeps references, so everything passed in must outlive it.
AppLifecycle::AppLifecycle(RequestLayer& layer, StaticDatabase& db, config::Application& application,
                           ui::MasterData& masterData, ClientHooks& hooks)
    : model_(layer, db), db_(db), application_(application), masterData_(masterData), hooks_(hooks) {}

void AppLifecycle::onSystemEvent(platform::SystemEventType type) {
    using platform::SystemEventType;
    switch (type) {
        case SystemEventType::Start:
            log_.info("System - applicationStart");
            callHook(hooks_.notificationAllCancel);
            break;
        case SystemEventType::Exit:
            log_.info("System - applicationExit");
            callHook(hooks_.pushAlertSetting);  // the planner reads static data: before the database closes
            db_.closeAll();
            break;
        case SystemEventType::Suspend:
            log_.info("System - applicationSuspend");
            callHook(hooks_.pushAlertSetting);
            break;
        case SystemEventType::Resume:
            log_.info("System - applicationResume");
            // With the flag off, resume sends no request and leaves the pending alerts alone.
            if (!application_.constant.IS_APPLICATION_RESUME) break;
            // Capturing this is sound because model_ is a member: the request layer runs no
            // completion once the model is destroyed.
            model_.call("GetUserInfo", {}, [this](const CustomEvent& e) {
                // A missing ECode reads as -1 and counts as a failure, as does an empty or
                // undecodable reply. Only 0 goes on.
                if (!e.data || cls::utils::jsonInt(*e.data, "ECode", -1) != 0) return;
                const nlohmann::json* user = cls::utils::jsonField(*e.data, "User");
                if (!user || !user->is_object()) {
                    // Storing nothing in its place would wipe the player's record.
                    log_.warn("GetUserInfo: a success reply without a user record; the stored one stays");
                    return;
                }
                masterData_.update(*user);
                // Reached only after the record was stored, so a failed reload leaves the alerts
                // in place.
                callHook(hooks_.pushAlertAllCancel);
            });
            break;
    }
}

}  // namespace libs::model
