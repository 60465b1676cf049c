#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientHooks.hpp"
#include "platform/log/Logger.hpp"
#include "platform/time/Timers.hpp"

namespace platform {
class Clock;
}

namespace ui {

// The client's copy of the player's state between replies: the user record, the hero lists and the login
// cookie, with update callbacks and named schedules run by one repeating 10-second timer per login.
class MasterData {
  public:
    static constexpr int64_t kScheduleMs = 10'000;
    static constexpr int kHeroStateDispatched = 5;
    using Callback = std::function<void(const nlohmann::json& user)>;
    using Schedule = std::function<void()>;
    using GradeReader = std::function<std::optional<nlohmann::json>(int level)>;

    MasterData(platform::Timers& timers, const platform::Clock& clock, ClientHooks& hooks);
    ~MasterData();
    MasterData(const MasterData&) = delete;
    MasterData& operator=(const MasterData&) = delete;

    std::string LoginId;
    std::string Cookie;
    nlohmann::json User;  // null until the first record
    nlohmann::json Heroes = nlohmann::json::array();
    nlohmann::json HeroesDispatched = nlohmann::json::array();
    int64_t lastUpdatedTime = 0;

    bool hasUser() const { return User.is_object(); }
    // Stores a user record; reacts to a level rise while the town exists. A null, empty or non-object record
    // is ignored (a reply that left the record out keeps the stored one).
    void update(const nlohmann::json& user);
    enum class HeroLevelUps { Announce, Silent };
    void updateHeroes(const nlohmann::json& list, HeroLevelUps levelUps = HeroLevelUps::Announce);
    // Stores the hero list a reply carries under "Heroes"; a reply without one keeps the stored lists.
    void updateHeroesFrom(const nlohmann::json& reply);

    // Callbacks are registered under a name; registering a taken name is refused and logged.
    bool addCallback(const std::string& name, Callback fn);
    void removeCallback(const std::string& name);
    void addSchedule(const std::string& name, Schedule fn);
    void removeSchedule(const std::string& name);
    bool hasSchedule(const std::string& name) const { return schedules_.count(name) > 0; }

    const nlohmann::json* getHero(int64_t id) const;
    std::optional<int> getStartRegion() const;
    std::vector<int> getMyRegions() const;
    // The highest inner building site open at a town level (the stored level when none is given).
    int getInnerBldg(std::optional<int> level = std::nullopt) const;
    void setGradeReader(GradeReader reader) { gradeReader_ = std::move(reader); }
    int64_t getTimeAfterLastUpdated() const;

    // Back to the state of a fresh start, with exactly one new schedule timer running.
    void reset();
    // The account the client is logged in as now: a number that changes at every log-out and reset, so a
    // reply sent for an earlier account can tell.
    int accountSession() const { return accountSession_; }
    void leaveAccount() { ++accountSession_; }
    void stopTimer();
    bool timerRunning() const { return timer_.isActive(); }

    // Typed reads of the stored record.
    int userLevel() const;

  private:
    void startTimer();
    void runSchedules();
    int64_t nowSeconds() const;

    platform::Timers& timers_;
    const platform::Clock& clock_;
    ClientHooks& hooks_;
    std::map<std::string, Callback> callbacks_;
    std::map<std::string, Schedule> schedules_;
    platform::TimerHandle timer_;
    GradeReader gradeReader_;
    int accountSession_ = 0;
    platform::Logger log_{"MasterData"};
};

}  // namespace ui
