#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "libs/service/ChallengeService.hpp"
#include "ui/control/BasePopup.hpp"
#include "ui/control/ControlContext.hpp"

class Client;

namespace ui::popup {

// What sets the two gateway ladders apart: the user record's run and day counters, the static stages and
// lap rows, the commands, the texts and the screens of each. The ladder screens are one set of screens run
// on either.
struct GatewayLadder {
    enum class Kind { Gateway, Hardcore };

    Kind kind;
    const char* counter;       // the run counter of the user record
    std::size_t entryCounter;  // the day's entry counter, an index into `CountAct`
    const char* title;         // "UI" text of the titles
    const char* description;   // "UI" text of the entry's description
    const char* entryScene;
    const char* listScene;
    const char* infoScene;
    const char* rankScene;
    const char* goEntry;
    const char* goList;
    const char* goInfo;
    const char* goRank;

    static const GatewayLadder& gateway();
    static const GatewayLadder& hardcore();

    bool isHardcore() const { return kind == Kind::Hardcore; }
    int64_t runCounter(const nlohmann::json& user) const;
    int64_t entriesToday(const nlohmann::json& user) const;

    platform::Rows stages(const libs::service::ChallengeService& service) const;
    std::optional<platform::Row> difficulty(const libs::service::ChallengeService& service,
                                            int64_t lap) const;
    // Starts today's run; `done` gets the new user record, or the error code.
    void start(libs::service::ChallengeService& service,
               std::function<void(std::optional<nlohmann::json> user, int code)> done) const;
    void ranking(libs::service::ChallengeService& service, libs::service::ServiceCallback callback) const;
    // The gem question of a further entry; confirm runs `onConfirm`.
    void askReset(Client& client, std::function<void()> onConfirm) const;
    int coinAct() const;
};

// The texts of a stage in a lap: the NPC line with the lap's values, the reward line of the player's race.
struct StageTexts {
    static std::string npcLine(Client& client, const nlohmann::json& stage, const nlohmann::json& difficulty,
                               const char* afterName);
    static std::string rewardLine(Client& client, const nlohmann::json& stage, int64_t raceId);
};

// The centred title of a ladder screen: the "UI" text of the key in the title colour.
void insertLadderTitle(const control::ControlContext& context, control::BasePopup& frame,
                       const std::string& titleKey, double top, double size);

}  // namespace ui::popup
