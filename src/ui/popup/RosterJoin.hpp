#pragma once

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "libs/service/ArenaService.hpp"
#include "libs/service/BWarService.hpp"
#include "platform/db/SqlTypes.hpp"

class Client;

namespace ui::popup {

// The roster's registrations for the arena and the race war chosen before (`selectedArena`, `selectedBWar`):
// the session row with its hero level range and gold cost, the questions and the shortage dialogs, and the
// registration itself.
class RosterJoin {
  public:
    explicit RosterJoin(Client& client);

    // The first session row of the chosen arena or race war; none without a choice or a row.
    std::optional<platform::Row> arenaRow() const;
    std::optional<platform::Row> bwarRow() const;
    // The hero's level lies within the row's `levelmin` to `levelmax`; false without a hero.
    static bool levelFits(const platform::Row& row, const nlohmann::json* hero);

    // The arena join: the arena's description for a hero out of range, else the question with the cost, the
    // gold check and "ArenaRegister"; `close` runs after the reply (a refusal shows its text first).
    void joinArena(const nlohmann::json* hero, std::function<void()> close);
    // The race-war join, for a hero in range: the question, the gold check and "BaseWarRegister".
    void joinBWar(const nlohmann::json* hero, std::function<void()> close);

    // A new showing of the roster: a join of the one before (its reply never came back to it) holds nothing.
    void forget();

  private:
    // The question with the cost; joining checks the gold and runs `registration`.
    void ask(const char* questionKey, const char* shortageKey, int64_t cost,
             std::function<void()> registration);
    // The reply of a registration: the records stored, or the refusal's text; then `close`.
    libs::service::ServiceCallback afterRegistration(std::function<void()> close);

    Client& client_;
    libs::service::ArenaService arena_;
    libs::service::BWarService bwar_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    // A join under way: its question is open, or its registration is in flight.
    bool questionOpen_ = false, registering_ = false;
};

}  // namespace ui::popup
