/*
 * A join runs in stages: find the session row, compare the hero's level, ask with the cost, check
 * the gold, register and store the reply. The arena and the race war differ in the first stages
 * and in the service they call, while ask and afterRegistration serve both. Two flags allow one
 * join at a time, covering first the open question and then the request. The callbacks hold a weak
 * pointer to alive_, so they do nothing once this object is gone.
 */
#include "ui/popup/RosterJoin.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using nlohmann::json;

namespace {

// Returns a copy, because the rows passed in are temporaries of the callers.
std::optional<platform::Row> firstOf(const platform::Rows& rows) {
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

}  // namespace

RosterJoin::RosterJoin(Client& client)
    : client_(client),
      arena_(libs::model::ModelContext::of(client), client.var.selectedArena.arenaInfo),
      bwar_(libs::model::ModelContext::of(client)) {}

std::optional<platform::Row> RosterJoin::arenaRow() const {
    const auto& chosen = client_.var.selectedArena;
    if (!chosen.selArena) return std::nullopt;
    return firstOf(arena_.getArena(*chosen.selArena, chosen.selTime));
}

std::optional<platform::Row> RosterJoin::bwarRow() const {
    const auto& chosen = client_.var.selectedBWar;
    if (!chosen.selBWar) return std::nullopt;
    return firstOf(bwar_.getBWar(*chosen.selBWar, chosen.selTime));
}

bool RosterJoin::levelFits(const platform::Row& row, const json* hero) {
    if (!hero) return false;
    const int64_t level = jsonInt(*hero, "Lv");
    // Both ends belong to the range: with limits 10 and 20 a hero of level 10 or 20 fits, one of
    // level 21 does not.
    return level >= jsonInt(row, "levelmin") && level <= jsonInt(row, "levelmax");
}

void RosterJoin::joinArena(const json* hero, std::function<void()> close) {
    const auto row = arenaRow();
    if (!row) return;
    const int arenaType = client_.var.selectedArena.selArena.value_or(0);
    // This test also catches a missing hero, which the dereference further down relies on. Neither
    // early return runs `close`.
    if (!levelFits(*row, hero)) {
        client_.alert.create(client_.alert.label(client_.text.getDesc("ARENA", arenaType)));
        return;
    }
    // The id is copied because the answer comes later, when the hero's record may have been moved
    // or replaced.
    const int heroId = cls::utils::jsonInt32(*hero, "Id");
    ask("HEROS_LIST_ARENA_JOIN_DESC", "HEROS_LIST_ARENA_NOT_COIN", jsonInt(*row, "cost"),
        [this, arenaType, heroId, close = std::move(close)] {
            arena_.arenaRegister(arenaType, heroId, afterRegistration(close));
        });
}

void RosterJoin::joinBWar(const json* hero, std::function<void()> close) {
    const auto row = bwarRow();
    // Unlike the arena join, a hero out of range ends this one without a dialog.
    if (!row || !levelFits(*row, hero)) return;
    const int regionId = client_.var.selectedBWar.selBWar.value_or(0);
    const int heroId = cls::utils::jsonInt32(*hero, "Id");
    ask("HEROS_LIST_BWAR_JOIN_DESC", "HEROS_LIST_BWAR_NOT_COIN", jsonInt(*row, "cost"),
        [this, regionId, heroId, close = std::move(close)] {
            bwar_.baseWarRegister(regionId, heroId, afterRegistration(close));
        });
}

void RosterJoin::ask(const char* questionKey, const char* shortageKey, int64_t cost,
                     std::function<void()> registration) {
    // One join at a time: a join tapped again while the first one's "Form" was in flight asks nothing more.
    if (questionOpen_ || registering_) return;
    questionOpen_ = true;
    const auto& text = client_.text;
    auto question = client_.alert.label(text.getName("UI", questionKey, {cost}));
    client_.alert.create(
        question, {text.getName("UI", "TEXT_JOIN"), text.getName("UI", "BUTTON_CANCEL")},
        [this, shortageKey, cost, registration = std::move(registration),
         alive = std::weak_ptr<char>(alive_)](int button) {
            // Tested before any member is touched: alive_ is the sole owner, so the weak pointer
            // expires together with this object.
            if (alive.expired()) return;
            // Released for either answer, so a cancelled question can be asked again.
            questionOpen_ = false;
            if (button != 1) return;
            const json& res = cls::utils::jsonObject(client_.masterData.User, "Res");
            // The gold is read when the answer comes, not when the question is put. At a cost of
            // 500, a stock of 500 goes on and 499 shows the shortage, leaving registering_ false
            // for another try.
            if (cls::utils::jsonNumber(res, "Gold") < static_cast<double>(cost)) {
                client_.alert.create(client_.alert.label(client_.text.getName("UI", shortageKey)));
                return;
            }
            // Set before the call, since the reply handler clears it; in the other order an
            // immediate reply would leave the flag set for good.
            registering_ = true;
            registration();
        });
}

// Clears the flags only; a request already sent is not cancelled.
void RosterJoin::forget() {
    questionOpen_ = false;
    registering_ = false;
}

libs::service::ServiceCallback RosterJoin::afterRegistration(std::function<void()> close) {
    return [this, close = std::move(close),
            alive = std::weak_ptr<char>(alive_)](const libs::service::ServiceValue& value) {
        if (alive.expired()) return;
        // Cleared ahead of the result check, so a refused registration can be tried again too.
        registering_ = false;
        if (value.isCode() || !value.value().is_object()) {
            client_.baseFunction.alert(client_.text.getErrorMsg(value.value()));
        } else {
            const json& reply = value.value();
            // A reply without "User" passes a null value on, and the heroes are updated only from
            // an array.
            client_.masterData.update(reply.value("User", json()));
            if (reply.contains("Heroes") && reply["Heroes"].is_array())
                client_.masterData.updateHeroes(reply["Heroes"]);
        }
        if (close) close();
    };
}

}  // namespace ui::popup
