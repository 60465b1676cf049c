/*
 * Sends the roster commands and builds the formation text that one of them carries. Commands that
 * change the roster deliver checked fields or a code, while the drafting commands and the hero
 * list deliver the reply as it came. A caller makes the text with formationIds first and then
 * passes it to form.
 */
#include "libs/service/HeroListService.hpp"

#include "cls/utils/JsonRead.hpp"
#include "libs/model/BattleRecord.hpp"
#include "libs/service/ReplyForms.hpp"

namespace libs::service {

namespace {

using libs::model::HeroModel;

// Shared by renaming, dismissal and formation, so their callbacks can handle success in the same
// way.
Delivery userAndHeroes() {
    return Delivery::shapedOrCode(pickFields({kUserField, replyField::kHeroes}));
}

}  // namespace

void HeroListService::setDefHero(int heroId, ServiceCallback callback) {
    send(model_, HeroModel::setDefHero(heroId), Delivery::replyOrCode({kUserField}), std::move(callback));
}

void HeroListService::renameHero(int heroId, const std::string& name, ServiceCallback callback) {
    send(model_, HeroModel::renameHero(heroId, name), userAndHeroes(), std::move(callback));
}

void HeroListService::fireHero(int heroId, ServiceCallback callback) {
    send(model_, HeroModel::fireHero(heroId), userAndHeroes(), std::move(callback));
}

void HeroListService::form(int heroId, const std::string& mIds, ServiceCallback callback) {
    send(model_, HeroModel::form(mIds, heroId), userAndHeroes(), std::move(callback));
}

void HeroListService::getDraftable(ServiceCallback callback) {
    send(model_, HeroModel::getDraftable(), Delivery::asItCame(), std::move(callback));
}

void HeroListService::getResourceDraft(int heroId, ServiceCallback callback) {
    send(model_, HeroModel::getResourceDraft(heroId), Delivery::asItCame(), std::move(callback));
}

void HeroListService::draft(int heroId, ServiceCallback callback) {
    send(model_, HeroModel::draft(heroId), Delivery::asItCame(), std::move(callback));
}

void HeroListService::getHeroes(ServiceCallback callback) {
    send(model_, HeroModel::getHeroes(), Delivery::asItCame(), std::move(callback));
}

std::string HeroListService::formationIds(const nlohmann::json& milFormed) {
    std::string ids;
    for (std::size_t cell = 0; cell < static_cast<std::size_t>(libs::model::kFormationSlots); ++cell) {
        // A short list, or a value that is no array, gives 0 for the cells it lacks, so the text
        // has kFormationSlots numbers whatever comes in. Entries beyond that count are ignored.
        const bool present = milFormed.is_array() && cell < milFormed.size();
        const int64_t id = present ? cls::utils::jsonInt(milFormed[cell], "Id") : 0;
        // The separator goes before each cell but the first. Two entries with ids 3 and 5 give
        // "3|5|0|0|0|0|0|0|0".
        ids += (cell ? "|" : "") + std::to_string(id);
    }
    return ids;
}

}  // namespace libs::service
