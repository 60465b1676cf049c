/*
 * Completes a patrol row with its reward text. `text_` is a reference to the context's texts,
 * which must outlive this service.
 */
#include "libs/service/ResultService.hpp"

#include "cls/utils/JsonRead.hpp"
#include "libs/utils/MyText.hpp"

namespace libs::service {

namespace {

constexpr int kItemReward = 8;

}  // namespace

ResultService::ResultService(const libs::model::ModelContext& context)
    : model_(context), text_(context.text) {}

std::optional<platform::Row> ResultService::getPatrolResult(int id) const {
    auto row = model_.getPatrolResult(id);
    if (!row) return row;
    const nlohmann::json* type = cls::utils::jsonField(*row, "rwtype1");
    const nlohmann::json rewardType = type ? *type : nlohmann::json();
    // A missing type reads as -1 and so is not taken for an item.
    if (cls::utils::jsonInt(*row, "rwtype1", -1) == kItemReward)
        (*row)["rwvalue1"] = text_.getName("ITEM", (*row).value("rwvalue1", nlohmann::json()));
    // Read after the replacement above, so an item's text is filled with its name and not its id.
    const nlohmann::json* value = cls::utils::jsonField(*row, "rwvalue1");
    (*row)["resultTxt"] = text_.getDesc("PATROL_REWARD", rewardType, {value ? *value : nlohmann::json()});
    return row;
}

}  // namespace libs::service
