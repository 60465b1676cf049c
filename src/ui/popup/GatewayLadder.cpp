/*
 * Holds the two ladder configurations and the places where their behaviour differs, so that
 * callers work with one interface. Methods that reach a service or an alert choose the call by
 * isHardcore(), while the counters are read through the configured field name and index, with
 * defaults for absent data. start also evens out the two reply shapes into one user record or an
 * error code. The stage texts and the title are helpers for the ladder screens.
 */
#include "ui/popup/GatewayLadder.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/CoinAct.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/popup/LadderPosition.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using cls::utils::jsonNumber;
using cls::utils::jsonText;
using nlohmann::json;

// One object lives until the program ends, so screens may keep a reference to it. The initialisers
// are positional and must follow the field order of the struct.
const GatewayLadder& GatewayLadder::gateway() {
    static const GatewayLadder ladder{Kind::Gateway,
                                      "Challenge",
                                      1,
                                      "GATEWAY_TITLE",
                                      "GATEWAY_ENTER_DESC",
                                      "ui.popup.Gateway",
                                      "ui.popup.GatewayList",
                                      "ui.popup.GatewayInfo",
                                      "ui.popup.GatewayRank",
                                      "goGateway",
                                      "goGatewayList",
                                      "goGatewayInfo",
                                      "goGatewayRank"};
    return ladder;
}

const GatewayLadder& GatewayLadder::hardcore() {
    // Reads its entries from CountAct index 5 where the gateway uses index 1, so the two ladders'
    // daily entries count separately.
    static const GatewayLadder ladder{Kind::Hardcore,
                                      "BigWar",
                                      5,
                                      "HARDCOREGATEWAY_TITLE",
                                      "HARDCOREGATEWAY_ENTER_DESC",
                                      "ui.popup.HardcoreGatewayIntro",
                                      "ui.popup.HardcoreGatewayList",
                                      "ui.popup.HardcoreGatewayInfo",
                                      "ui.popup.HardcoreGatewayRank",
                                      "goHardcoreGatewayIntro",
                                      "goHardcoreGatewayList",
                                      "goHardcoreGatewayInfo",
                                      "goHardcoreGatewayRank"};
    return ladder;
}

int64_t GatewayLadder::runCounter(const json& user) const {
    // A record without the counter reads as -1, the value GatewayEntry takes as no run under way.
    return jsonInt(user, counter, -1);
}

int64_t GatewayLadder::entriesToday(const json& user) const {
    const json& counters = cls::utils::jsonArray(user, "CountAct");
    // An array too short for the index means no entry yet: with index 5, five or fewer elements
    // give 0.
    if (entryCounter >= counters.size()) return 0;
    return jsonInt(counters[entryCounter], "Count");
}

platform::Rows GatewayLadder::stages(const libs::service::ChallengeService& service) const {
    return isHardcore() ? service.getHardcoreChallengeNPCList() : service.getChallengeNPCList();
}

std::optional<platform::Row> GatewayLadder::difficulty(const libs::service::ChallengeService& service,
                                                       int64_t lap) const {
    const int seq = static_cast<int>(lap);
    return isHardcore() ? service.getHardcoreChallengeDif(seq) : service.getChallengeDif(seq);
}

void GatewayLadder::start(libs::service::ChallengeService& service,
                          std::function<void(std::optional<json> user, int code)> done) const {
    // Taken by value so the reply handler does not depend on this object.
    const bool userAlone = isHardcore();
    auto callback = [userAlone, done = std::move(done)](const libs::service::ServiceValue& value) {
        // isCode() comes first so value() is read only when the reply is no code. A value that
        // isn't an object is reported as kNoReplyCode.
        if (value.isCode() || !value.value().is_object()) {
            done(std::nullopt, value.isCode() ? value.code() : libs::service::kNoReplyCode);
            return;
        }
        // The hardcore reply is the user record itself; the gateway reply carries it under "User",
        // and an empty object stands in when that key is absent. Code 0 goes with success.
        done(userAlone ? value.value() : value.value().value("User", json::object()), 0);
    };
    if (isHardcore())
        service.hardcoreChallengeStart(std::move(callback));
    else
        service.challengeStart(std::move(callback));
}

void GatewayLadder::ranking(libs::service::ChallengeService& service,
                            libs::service::ServiceCallback callback) const {
    if (isHardcore())
        service.hardcoreChallengeRanking(std::move(callback));
    else
        service.challengeRanking(std::move(callback));
}

void GatewayLadder::askReset(Client& client, std::function<void()> onConfirm) const {
    if (isHardcore())
        client.alert.doHardcoreGatewayReset(std::move(onConfirm));
    else
        client.alert.doGatewayReset(std::move(onConfirm));
}

int GatewayLadder::coinAct() const {
    return isHardcore() ? libs::enum_::CoinAct::HARDCORE_GATEWAY : libs::enum_::CoinAct::GATEWAY;
}

// Levels and stats add the lap's values, while leadership is scaled by the multiplier: stage lv 10
// with lap lv 5 prints "Lv.15", and stat0 100 with att 20 prints 120. Without milcnt the
// multiplier is 1.
std::string StageTexts::npcLine(Client& client, const json& stage, const json& difficulty,
                                const char* afterName) {
    const auto& text = client.text;
    const double multiplier = jsonNumber(difficulty, "milcnt", 1);
    const auto value = [](int64_t n) { return std::to_string(n); };
    return jsonText(stage, "name") + afterName + "(Lv." +
           value(jsonInt(stage, "lv") + jsonInt(difficulty, "lv")) + "," +
           text.getName("UI", "TEXT_COMMAND") +
           value(ladder::scaled(jsonInt(stage, "leadership"), multiplier)) + "," +
           text.getName("UI", "TEXT_ATTACK") + value(jsonInt(stage, "stat0") + jsonInt(difficulty, "att")) +
           "," + text.getName("UI", "TEXT_DEFENCE") +
           value(jsonInt(stage, "stat1") + jsonInt(difficulty, "def")) + ")";
}

std::string StageTexts::rewardLine(Client& client, const json& stage, int64_t raceId) {
    const auto& text = client.text;
    // The reward field depends on the race: raceId 2 reads "rew2". A value of 0 gives the
    // TEXT_NOT_EXIST text instead of an item name.
    const int64_t item = jsonInt(stage, "rew" + std::to_string(raceId));
    return text.getName("UI", "TEXT_GAIN_ITEM") + " : " +
           (item == 0 ? text.getName("UI", "TEXT_NOT_EXIST") : text.getName("ITEM", item));
}

// The label is centred on the x it is given, so that x is the frame's middle: a frame at 100 with
// width 600 puts it at 400.
void insertLadderTitle(const control::ControlContext& context, control::BasePopup& frame,
                       const std::string& titleKey, double top, double size) {
    const auto& p = frame.getPos();
    frame.insert(context.labels.create({.text = context.text.getName("UI", titleKey),
                                        .x = p.x + p.w / 2,
                                        .y = p.y + top,
                                        .size = size,
                                        .color = libs::enum_::MyColorCode::get("title"),
                                        .align = cls::utils::Align::Center}));
}

}  // namespace ui::popup
