/*
 * Turns building commands into sends and building rows into display texts. The two commands
 * deliver the user record or a code, the two quotes pass the reply on unchanged, and both kinds
 * end in the caller's callback. The text methods send nothing: they read one row by id and level,
 * pick its numbered columns and join them with names from `text_`, which is held by reference and
 * so must outlive the service.
 */
#include "libs/service/UpgradeService.hpp"

#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/utils/MyText.hpp"

namespace libs::service {

using libs::model::BuildingModel;

namespace {

// Requirement types of the building rows.
enum Requirement { kBuilding = 0, kResearch = 1, kItem = 2, kUserLevel = 3, kExpansions = 4 };
constexpr int kRequirements = 5;

// Gives a null value for an absent column, so callers can test its type or pass it on without a
// pointer check.
nlohmann::json column(const platform::Row& row, const std::string& key) {
    const nlohmann::json* value = cls::utils::jsonField(row, key);
    return value ? *value : nlohmann::json();
}

}  // namespace

UpgradeService::UpgradeService(const libs::model::ModelContext& context)
    : model_(context), text_(context.text) {}

void UpgradeService::upgrade(int siteId, ServiceCallback callback) {
    send(model_, BuildingModel::upgrade(siteId), Delivery::userOrCode(), std::move(callback));
}

void UpgradeService::build(int siteId, int buildingType, ServiceCallback callback) {
    send(model_, BuildingModel::build(siteId, buildingType), Delivery::userOrCode(), std::move(callback));
}

void UpgradeService::getResourceBldgUp(int siteId, ServiceCallback callback) {
    send(model_, BuildingModel::getResourceBldgUp(siteId), Delivery::asItCame(), std::move(callback));
}

void UpgradeService::getResourceBldg(int buildingType, ServiceCallback callback) {
    send(model_, BuildingModel::getResourceBldg(buildingType), Delivery::asItCame(), std::move(callback));
}

std::vector<std::string> UpgradeService::getCondition(int id, int level) const {
    std::vector<std::string> texts;
    const auto row = model_.getCondition(id, level);
    if (!row) return texts;
    const std::string unit = text_.getName("UI", "TEXT_AMOUNT_UNIT");
    const std::string levelWord = text_.getName("UI", "TEXT_LEVER");
    const std::string userLevel = text_.getName("UI", "TEXT_USER_LEVEL");
    const std::string expansions = text_.getName("UI", "TEXT_EXPANSION_REGION");
    for (int i = 0; i < kRequirements; ++i) {
        const std::string n = std::to_string(i);
        const nlohmann::json type = column(*row, "reqtype" + n);
        // A slot without an integer type is skipped, so the list can be shorter than five while
        // the order of the slots is kept.
        if (!type.is_number_integer()) continue;
        // Hides the method's `id` inside the loop: this one names the required object, not the
        // building asked about.
        const nlohmann::json id = column(*row, "reqid" + n);
        const std::string value = cls::utils::scalarText(column(*row, "reqvalue" + n));
        switch (type.get<int64_t>()) {
            case kBuilding:
                // With id 3, value 5 and a level word of "Lv", the text is the name of building 3,
                // a space and then "5Lv".
                texts.push_back(text_.getName("BLDG", id) + " " + value + levelWord);
                break;
            case kResearch:
                texts.push_back(text_.getName("RSCH", id) + " " + value + levelWord);
                break;
            case kItem:
                texts.push_back(text_.getName("ITEM", id) + " " + value + unit);
                break;
            case kUserLevel:
                texts.push_back(userLevel + " " + value);
                break;
            case kExpansions:
                texts.push_back(expansions + " " + value + unit);
                break;
            default:
                break;
        }
    }
    return texts;
}

std::string UpgradeService::getDesc(int id, int level) const {
    // Without a row an empty object stands in, so all six values are null and the description is
    // still looked up.
    const platform::Row row = model_.getCondition(id, level).value_or(platform::Row::object());
    return text_.getDesc2("BLDG", id,
                          {column(row, "efvalue1"), column(row, "val2"), column(row, "val3"),
                           column(row, "val4"), column(row, "val5"), column(row, "val6")});
}

}  // namespace libs::service
