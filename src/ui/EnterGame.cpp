#include "ui/EnterGame.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "ui/GemScenes.hpp"
#include "ui/Town.hpp"
#include "ui/popup/AttendanceBoard.hpp"

namespace ui {

namespace {

constexpr int64_t kTutorialStepsBelowLevel = 3;

}  // namespace

void EnterGame::fromServerChoice(std::optional<int64_t> serverId, const nlohmann::json& reply) {
    const nlohmann::json& user = cls::utils::jsonObject(reply, "User");
    prefetchTownPictures(client_, user);
    callHook(client_.hooks.showFrame);  // storing the user re-checks the HUD's map buttons
    storeUser(user);
    saveLogin(serverId, user);
    storeHeroes(reply);
    client_.myLink.goTownFade();
    startTutorial(user, false);
    showAttendance(reply);
    client_.stream.play_town();
    chargeKeptPayments(client_);
}

void EnterGame::fromCreation(std::optional<int64_t> serverId, const nlohmann::json& reply) {
    const nlohmann::json& user = cls::utils::jsonObject(reply, "User");
    prefetchTownPictures(client_, user);
    saveLogin(serverId, user);
    storeHeroes(reply);
    callHook(client_.hooks.showFrame);
    storeUser(user);
    startTutorial(user, true);
    client_.myLink.goTownFade();
    client_.stream.play_town();
    showAttendance(reply);
    chargeKeptPayments(client_);
}

void EnterGame::storeUser(const nlohmann::json& user) {
    client_.masterData.update(user);
    client_.var.selectedRegion().selMapId = client_.masterData.getStartRegion();
}

void EnterGame::saveLogin(std::optional<int64_t> serverId, const nlohmann::json& user) {
    client_.application.server.id = serverId;
    auto& auth = client_.auth;
    if (serverId) {
        nlohmann::json& mirror = client_.application.auth;
        if (!mirror.is_object()) mirror = nlohmann::json::object();
        nlohmann::json& names = mirror["USERLIST"];
        if (!names.is_object()) names = nlohmann::json::object();
        names[std::to_string(*serverId)] = cls::utils::jsonText(user, "Name");
        auth.setUSERLIST(names);
        auth.setSELECTSERVERID(serverId);
    }
    const auto& info = client_.platformInfo;
    auth.setAUTH(info.guid, info.authToken);
    auth.setUSERID(info.userId);
    auth.setTALPOID(info.talpoUserId);
    auth.setTALPOACCESSTOKEN(info.talpoAccessToken);
    if (!auth.save()) log_.error("the login could not be stored");
}

void EnterGame::storeHeroes(const nlohmann::json& reply) {
    if (const nlohmann::json* heroes = cls::utils::jsonField(reply, "Heroes"))
        client_.masterData.updateHeroes(*heroes);
}

void EnterGame::startTutorial(const nlohmann::json& user, bool showList) {
    const bool next = cls::utils::jsonInt(user, "Lv", kTutorialStepsBelowLevel) < kTutorialStepsBelowLevel;
    callHook(client_.hooks.tutorialStart, next, showList);
}

void EnterGame::showAttendance(const nlohmann::json& reply) {
    const nlohmann::json* mask = cls::utils::jsonField(reply, "Att");
    const nlohmann::json* time = cls::utils::jsonField(reply, "Time");
    if (!mask || !time || client_.platform.device.isSimulator()) return;
    if (!client_.attendance.keep(*mask, *time)) {
        log_.warn("no attendance board: mask or time is not a number");
        return;
    }
    popup::AttendanceBoard::open(client_);
}

}  // namespace ui
