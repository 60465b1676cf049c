#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "ClientHooks.hpp"
#include "libs/model/StaticDatabase.hpp"
#include "platform/log/Logger.hpp"

namespace ui {
class MasterData;
}

namespace libs::utils {

class MyText;

// Client-side tests that only shape screens (the server decides every action): cool-time over, orders and
// resources at hand, enough gems or honour points, quest requirements met.
class MyValidator {
  public:
    struct Result {
        bool allowed = true;
        std::string reason;  // "" when allowed
    };

    static constexpr const char* kNoResource = "1자원이 부족합니다.";
    static constexpr const char* kCooling = "쿨타임이 남았습니다.";
    static constexpr const char* kNoPatrolOrder = "순찰령이 부족합니다.";
    static constexpr const char* kGatheringCooling = "1쿨타임이 남았습니다.";
    static constexpr const char* kNoGatherOrder = "2채집령이 부족합니다.";

    MyValidator(const ui::MasterData& masterData, libs::model::StaticDatabase& db, std::string dbName,
                const MyText& text, const ClientHooks& hooks)
        : masterData_(masterData), db_(db), dbName_(std::move(dbName)), text_(text), hooks_(hooks) {}

    // Stone, iron, lumber and gold of the stored record against the same fields of the cost.
    Result checkRes(const nlohmann::json& cost) const;
    // A cool-time slot (`CooltimeActType`) over, then the cost.
    Result checkArrange(int slot, const nlohmann::json& cost) const;
    Result checkDonate(int slot, const nlohmann::json& cost) const;
    Result checkPatrol(int slot, const nlohmann::json& cost) const;
    Result checkGathering(int slot, const nlohmann::json& cost) const;
    // The production cool-time of a building type over, then the cost.
    Result checkProduce(int buildingType, const nlohmann::json& cost) const;
    Result checkItemPriceBuy(double price) const;
    Result checkItemPointBuy(double price) const;
    // Whether the requirements of a `t_SDQuest` row ({qtype, v0, v1}) are met.
    bool checkQuest(const nlohmann::json& quest) const;
    // A building of that type with a level above 0.
    bool checkBuilding(int buildingType) const;
    // Always allowed.
    Result checkBuildTree(int buildingType, int level) const;

    // Cooling: the entry exists and its Remain less the seconds since the last update is above 0.
    bool isCooling(const nlohmann::json& entry) const;

  private:
    bool slotCooling(int slot) const;
    Result cooltimeThenRes(int slot, const nlohmann::json& cost) const;
    // The first building of a type in the stored record, or null.
    const nlohmann::json* firstBuilding(int buildingType) const;
    bool researchRequirementsMet(const nlohmann::json& quest) const;
    bool specialtyAvailable(int specialty) const;
    std::optional<platform::Row> buildingRow(const nlohmann::json& quest) const;

    const ui::MasterData& masterData_;
    libs::model::StaticDatabase& db_;
    std::string dbName_;
    const MyText& text_;
    const ClientHooks& hooks_;
    platform::Logger log_{"MyValidator"};
};

}  // namespace libs::utils
