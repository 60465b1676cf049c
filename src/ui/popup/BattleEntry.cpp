/*
 * Checks on the client whether a hero's troops suffice, sends the battle command for the current
 * battle type, and passes the reply on to the battle screen. send and sendCorps note the type when
 * they send, and both replies meet in onReply, which either shows an error text or stores the
 * battle record, starts the prefetch, asks for the battle screen and then updates the user data.
 * The reply handlers hold a weak pointer to alive_, so a reply that comes after the object is gone
 * does nothing.
 */
#include "ui/popup/BattleEntry.hpp"

#include <map>
#include <vector>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BattleType.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/Region.hpp"
#include "ui/popup/BattleScreen.hpp"

namespace ui::popup {

namespace BattleType = libs::enum_::BattleType;
using cls::utils::jsonInt;
using nlohmann::json;

BattleEntry::BattleEntry(Client& client, MapShared& shared)
    : client_(client),
      shared_(shared),
      battles_(libs::model::ModelContext::of(client)),
      heroList_(libs::model::ModelContext::of(client), battles_) {}

bool BattleEntry::troopsShort(const json& hero, const json& mil,
                              const std::function<double(int type)>& popuValue) {
    std::vector<std::pair<int, int>> cells;  // type, cells holding it, in the order the types first stand
    for (const json& cell : cls::utils::jsonArray(hero, "MilFormed")) {
        const int type = static_cast<int>(jsonInt(cell, "Id"));
        if (type == 0) continue;
        auto it = std::find_if(cells.begin(), cells.end(), [type](const auto& c) { return c.first == type; });
        if (it == cells.end())
            cells.emplace_back(type, 1);
        else
            ++it->second;
    }
    const int64_t leadership = jsonInt(hero, "LeadershipMax");
    // The remainder is shared by all types, and an earlier type can use it up before a later one,
    // which is why cells is a vector in order of first appearance and not a sorted map.
    double remainder = static_cast<double>(leadership % static_cast<int64_t>(kCellShare));
    const double share = static_cast<double>(leadership) / kCellShare;
    for (const auto& [type, count] : cells) {
        double stock = 0;
        if (mil.is_array()) {
            const auto entry = std::find_if(mil.begin(), mil.end(),
                                            [type](const json& e) { return jsonInt(e, "Id") == type; });
            if (entry != mil.end()) stock = static_cast<double>(jsonInt(*entry, "Count"));
        }
        const double p = popuValue(type);
        double taken = 0;
        // A population value of 0 skips the loop, which would otherwise never end.
        while (p > 0 && p <= remainder) {
            remainder -= p;
            taken += p;
        }
        // Leadership 103 gives a share of 20.6 and a remainder of 3. Three cells of a type worth 2
        // take 2 of the remainder and ask for 61.8 + 2 = 63.8; a stock of 30 gives (30 + 2) * 2 =
        // 64 and passes, 29 gives 62 and is short.
        if ((stock + p) * p < share * count + taken) return true;
    }
    return false;
}

bool BattleEntry::troopsShort(const json& hero) const {
    return troopsShort(hero, cls::utils::jsonArray(client_.masterData.User, "Mil"), [this](int type) {
        const json p = heroList_.getPopuValue(type);
        return p.is_number() ? p.get<double>() : 0.0;
    });
}

void BattleEntry::discardBattleScene() {
    client_.platform.loop.scenes().removeScene(kBattleScene);
}

void BattleEntry::send(int heroId, std::function<void()> done) {
    const int type = shared_.battleType;
    auto reply = [this, type, alive = std::weak_ptr<char>(alive_),
                  done = std::move(done)](const libs::service::ServiceValue& value) {
        // This test comes before any use of this; done is not called either when the object is
        // gone.
        if (alive.expired()) return;
        onReply(value, type);
        if (done) done();
    };
    switch (type) {
        case BattleType::EXPATION:
            heroList_.warExp(heroId, std::move(reply));
            break;
        case BattleType::CHALLENGE:
            heroList_.warChallenge(heroId, std::move(reply));
            break;
        case BattleType::ARENA:
            heroList_.arenaBattle(std::move(reply));
            break;
        case BattleType::BWAR:
            heroList_.baseWarBattle(std::move(reply));
            break;
        default: {
            auto& region = client_.var.selectedRegion();
            heroList_.war(heroId, region.selMapId.value_or(0),
                          cls::utils::jsonInt32(region.targetEnemy, "mapPointId"), std::move(reply));
        }
    }
}

void BattleEntry::sendCorps(const std::vector<int>& heroIds, std::function<void(bool fought)> done) {
    const int type = shared_.battleType;
    battles_.warBigWar(heroIds, [this, type, alive = std::weak_ptr<char>(alive_),
                                 done = std::move(done)](const libs::service::ServiceValue& value) {
        if (alive.expired()) return;
        const bool fought = onReply(value, type);
        if (done) done(fought);
    });
}

bool BattleEntry::onReply(const libs::service::ServiceValue& value, int battleType) {
    // An object is required, since reply.value below throws on any other JSON type.
    if (value.isCode() || !value.value().is_object()) {
        client_.baseFunction.alert(client_.text.getErrorMsg(value.value()));
        return false;
    }
    const json& reply = value.value();
    if (Region* region = Region::live(client_.platform.loop.scenes())) region->disalbeBtn();
    client_.var.battleData.data = reply.value("Data", json());
    if (battleType == BattleType::CHALLENGE &&
        jsonInt(client_.var.battleData.data, "Result") != MapShared::kBattleWon)
        client_.alert.challengeResult();
    if (battleType == BattleType::HARDCORECHALLENGE &&
        jsonInt(client_.var.battleData.data, "Result") != MapShared::kBattleWon)
        client_.alert.hardcoreChallengeResult();
    // prefetch reads the record just stored and picks the ground picture, so it has to follow the
    // assignment to battleData.data and come before the screen is built.
    BattleScreen::prefetch(client_);
    client_.myLink.goBattle();
    client_.masterData.update(reply.value("User", json()));
    if (reply.contains("Heroes") && reply["Heroes"].is_array())
        client_.masterData.updateHeroes(reply["Heroes"]);
    return true;
}

}  // namespace ui::popup
