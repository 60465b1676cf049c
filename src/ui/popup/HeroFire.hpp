#pragma once

#include <cstdint>
#include <functional>

#include "libs/service/BattleService.hpp"
#include "libs/service/HeroListService.hpp"

class Client;

namespace ui::popup {

// The confirmation dialog that dismisses a hero for good ("FireHero"). The roster opens it after refusing the
// default hero and a hero with equipment; every other refusal comes back from the server as an error code.
class HeroFire {
  public:
    explicit HeroFire(Client& client);

    // `new`: asks to dismiss the hero of that id; on success stores the records, moves `ListNumber` of
    // selectedHero back by one (not below 1) and runs `refreshRoster`.
    void open(int64_t heroId, std::function<void()> refreshRoster);

  private:
    void onReply(const libs::service::ServiceValue& value, const std::function<void()>& refreshRoster);

    Client& client_;
    libs::service::BattleService battles_;
    libs::service::HeroListService heroList_;
};

}  // namespace ui::popup
