#pragma once

#include <cstdint>
#include <functional>

#include "libs/service/HeroHireListService.hpp"

class Client;

namespace ui::popup {

// The confirmation that hires a visiting hero ("HireHero"). On success the records are stored and the hiring
// screen refreshes; an error shows its text and changes nothing.
class HeroHire {
  public:
    HeroHire(Client& client, libs::service::HeroHireListService& service);

    // `new`: asks to hire the visitor of that id; `refreshList` runs after a hire.
    void open(int64_t visitorId, std::function<void()> refreshList);

  private:
    Client& client_;
    libs::service::HeroHireListService& service_;
};

}  // namespace ui::popup
