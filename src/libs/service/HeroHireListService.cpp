/*
 * Sends the hiring commands, each with its own delivery. The visitor list passes through
 * unchecked, hireHero hands over just the picked user and hero fields, and hireNamedHero hands
 * over the whole reply once both fields are found in it.
 */
#include "libs/service/HeroHireListService.hpp"

#include "libs/service/ReplyForms.hpp"

namespace libs::service {

using libs::model::HeroModel;

void HeroHireListService::getVisitHeroes(bool refreshed, ServiceCallback callback) {
    send(model_, HeroModel::getVisitHeroes(refreshed), Delivery::asItCame(), std::move(callback));
}

void HeroHireListService::hireHero(int visitingHeroId, ServiceCallback callback) {
    send(model_, HeroModel::hireHero(visitingHeroId),
         Delivery::shapedOrCode(pickFields({kUserField, replyField::kHeroes})), std::move(callback));
}

void HeroHireListService::hireNamedHero(int namedHeroId, ServiceCallback callback) {
    send(model_, HeroModel::hireNamedHero(namedHeroId),
         Delivery::replyOrCode({kUserField, replyField::kHeroes}), std::move(callback));
}

}  // namespace libs::service
