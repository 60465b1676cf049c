#include "ui/EnterGame.hpp"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/log/Logger.hpp"
#include "ui/GemScenes.hpp"
#include "ui/PictureWait.hpp"
#include "ui/Town.hpp"
#include "ui/popup/AttendanceBoard.hpp"

namespace ui {

namespace {

constexpr int64_t kTutorialStepsBelowLevel = 3;

const platform::Logger& entryLog() {
    static const platform::Logger logger("EnterGame");
    return logger;
}

// The entry's work, in its fixed order, cut into pieces that each run on a frame of their own: the pieces
// after the first run one frame apart, each after the frame before has been drawn, so that the town opening
// never holds the loop for all of it. A piece waits a few frames more while the pictures prefetched for the
// town are still decoding, rather than block the loop on them. What is left is dropped when the account is
// left in between.
using Pieces = std::vector<std::function<void()>>;

// Holds while the player stays on the account played now.
std::function<bool()> onThisAccount(Client& client) {
    return [&client, account = client.masterData.accountSession()] {
        return client.masterData.accountSession() == account;
    };
}

void runOnNextFrame(Client& client, std::shared_ptr<const Pieces> pieces, std::size_t next,
                    std::function<bool()> onAccount) {
    if (next >= pieces->size()) return;
    whenPicturesDecoded(client, onAccount, [&client, pieces, next, onAccount] {
        (*pieces)[next]();
        runOnNextFrame(client, pieces, next + 1, onAccount);
    });
}

void runFrameByFrame(Client& client, Pieces pieces) {
    auto onAccount = onThisAccount(client);
    pieces.front()();
    runOnNextFrame(client, std::make_shared<const Pieces>(std::move(pieces)), 1, std::move(onAccount));
}

void storeUser(Client& client, const nlohmann::json& user) {
    client.masterData.update(user);
    client.var.selectedRegion().selMapId = client.masterData.getStartRegion();
}

void saveLogin(Client& client, std::optional<int64_t> serverId, const nlohmann::json& user) {
    client.application.server.id = serverId;
    auto& auth = client.auth;
    if (serverId) {
        nlohmann::json& mirror = client.application.auth;
        if (!mirror.is_object()) mirror = nlohmann::json::object();
        nlohmann::json& names = mirror["USERLIST"];
        if (!names.is_object()) names = nlohmann::json::object();
        names[std::to_string(*serverId)] = cls::utils::jsonText(user, "Name");
        auth.setUSERLIST(names);
        auth.setSELECTSERVERID(serverId);
    }
    const auto& info = client.platformInfo;
    auth.setAUTH(info.guid, info.authToken);
    auth.setUSERID(info.userId);
    auth.setTALPOID(info.talpoUserId);
    auth.setTALPOACCESSTOKEN(info.talpoAccessToken);
    if (!auth.save()) entryLog().error("the login could not be stored");
}

void storeHeroes(Client& client, const nlohmann::json& reply) {
    if (const nlohmann::json* heroes = cls::utils::jsonField(reply, "Heroes"))
        client.masterData.updateHeroes(*heroes);
}

void startTutorial(Client& client, const nlohmann::json& user, bool showList) {
    const bool next = cls::utils::jsonInt(user, "Lv", kTutorialStepsBelowLevel) < kTutorialStepsBelowLevel;
    callHook(client.hooks.tutorialStart, next, showList);
}

void showAttendance(Client& client, const nlohmann::json& reply) {
    const nlohmann::json* mask = cls::utils::jsonField(reply, "Att");
    const nlohmann::json* time = cls::utils::jsonField(reply, "Time");
    if (!mask || !time || client.platform.device.isSimulator()) return;
    if (!client.attendance.keep(*mask, *time)) {
        entryLog().warn("no attendance board: mask or time is not a number");
        return;
    }
    // Opened once its pictures are decoded, however long the maps' pictures decoding ahead beside them take;
    // not over another account or the title should the player leave meanwhile.
    whenPicturesDecoded(client, popup::AttendanceBoard::prefetch(client, Town::kSceneName),
                        onThisAccount(client), [&client] { popup::AttendanceBoard::open(client); });
}

}  // namespace

// The town's pictures decode on workers while the HUD and the records are set up; the town is built a frame
// later, and a frame after that the attendance board's pictures start decoding, the board built once they
// are.
void EnterGame::fromServerChoice(std::optional<int64_t> serverId, const nlohmann::json& loginReply) {
    Client& client = client_;
    auto reply = std::make_shared<const nlohmann::json>(loginReply);
    const nlohmann::json& user = cls::utils::jsonObject(*reply, "User");
    runFrameByFrame(
        client, {[&client, reply, &user, serverId] {
                     prefetchTownPictures(client, user);
                     callHook(client.hooks.showFrame);  // storing the user re-checks the HUD's map buttons
                     storeUser(client, user);
                     saveLogin(client, serverId, user);
                     storeHeroes(client, *reply);
                 },
                 [&client, reply, &user] {
                     client.myLink.goTownFade();
                     startTutorial(client, user, false);
                 },
                 [&client, reply] {
                     showAttendance(client, *reply);
                     client.stream.play_town();
                     chargeKeptPayments(client);
                 }});
}

void EnterGame::fromCreation(std::optional<int64_t> serverId, const nlohmann::json& userReply) {
    Client& client = client_;
    auto reply = std::make_shared<const nlohmann::json>(userReply);
    const nlohmann::json& user = cls::utils::jsonObject(*reply, "User");
    runFrameByFrame(client, {[&client, reply, &user, serverId] {
                                 prefetchTownPictures(client, user);
                                 saveLogin(client, serverId, user);
                                 storeHeroes(client, *reply);
                                 callHook(client.hooks.showFrame);
                                 storeUser(client, user);
                                 startTutorial(client, user, true);
                             },
                             [&client, reply] {
                                 client.myLink.goTownFade();
                                 client.stream.play_town();
                             },
                             [&client, reply] {
                                 showAttendance(client, *reply);
                                 chargeKeptPayments(client);
                             }});
}

}  // namespace ui
