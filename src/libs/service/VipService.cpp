/*
 * Answers which VIP level opens a feature and what the player's own level gives, and sends the
 * reward and invitation commands. Each level question maps the feature name to a row id and then
 * reads that row by level: `firstLevel` scans upward from 1, while `getValidation` reads just the
 * player's level. The master data is held by reference, so an answer follows the player's current
 * level.
 */
#include "libs/service/VipService.hpp"

#include <map>

#include "cls/utils/JsonRead.hpp"
#include "ui/MasterData.hpp"

namespace libs::service {

using libs::model::VipModel;

namespace {

constexpr const char* kInven = "Inven";

const std::map<std::string, int, std::less<>>& featureRows() {
    // Two names can share a row: "Gathering" and "Military" both read row 3.
    static const std::map<std::string, int, std::less<>> rows = {
        {"Patrol", 2},    {"Gathering", 3},  {"Military", 3},    {"Inven", 6},
        {"HeroHire", 11}, {"Dispatch5", 14}, {"Dispatch10", 15}, {"Dispatch15", 16}};
    return rows;
}

// The first VIP level from 1 whose value passes the test, or 0 past the last level. `past` is set to the
// first level without a value.
template <class Test>
int firstLevel(const platform::Row& row, Test test, int* past = nullptr) {
    for (int level = 1;; ++level) {
        const nlohmann::json value = VipModel::levelValue(row, level);
        // A null value is the only end mark of a row, so the levels must be stored without gaps; a
        // gap would end the search early.
        if (value.is_null()) {
            if (past) *past = level;
            return 0;
        }
        if (test(cls::utils::asNumber(value))) return level;
    }
}

}  // namespace

VipService::VipService(const libs::model::ModelContext& context)
    : model_(context), masterData_(context.masterData) {}

void VipService::getReward(int eventType, ServiceCallback callback) {
    send(model_, VipModel::getReward(eventType), Delivery::replyOrCode({kUserField}), std::move(callback));
}

void VipService::invite(const std::string& talpoUserId, ServiceCallback callback) {
    send(model_, VipModel::invite(talpoUserId), Delivery::asItCame(), std::move(callback));
}

std::optional<platform::Row> VipService::featureRow(const std::string& feature) const {
    const auto it = featureRows().find(feature);
    if (it == featureRows().end()) return std::nullopt;
    return model_.getVipData(it->second);
}

int VipService::getReqVipLv(const std::string& feature) const {
    const auto row = featureRow(feature);
    return row ? firstLevel(*row, [](double value) { return value == 1; }) : 0;
}

nlohmann::json VipService::getValidation(const std::string& feature) const {
    const auto row = featureRow(feature);
    const int vip = cls::utils::jsonInt32(masterData_.User, "Vip");
    const nlohmann::json value = row ? VipModel::levelValue(*row, vip) : nlohmann::json();
    // The type of the result depends on the feature: a whole number for the inventory, with any
    // fraction cut off, and a bool for the rest.
    if (feature == kInven) return vip > 1 ? static_cast<int64_t>(cls::utils::asNumber(value)) : int64_t{0};
    return cls::utils::asNumber(value) == 1;
}

int VipService::getInvenAddLv(double invenSize) const {
    const auto row = featureRow(kInven);
    if (!row) return 1;
    int past = 1;
    // With values 0, 1 and 2 for levels 1 to 3, a size of 1 gives level 3; a size of 2 finds none
    // and gives `past`, which is 4.
    const int level = firstLevel(
        *row, [invenSize](double value) { return value > invenSize; }, &past);
    return level ? level : past;
}

}  // namespace libs::service
