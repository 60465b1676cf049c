/*
 * Sends the start, ranking and cost requests of the two gateway ladders. The hardcore methods use
 * the bigWar commands of ChallengeModel, and the rankings and the cost are handed on unshaped,
 * with null turned into nothing.
 */
#include "libs/service/ChallengeService.hpp"

#include "libs/service/ReplyForms.hpp"

namespace libs::service {

using libs::model::ChallengeModel;

void ChallengeService::challengeStart(ServiceCallback callback) {
    send(model_, ChallengeModel::challengeStart(), Delivery::replyOrCode({kUserField}), std::move(callback));
}

void ChallengeService::challengeRanking(ServiceCallback callback) {
    send(model_, ChallengeModel::challengeRanking(), Delivery::asItCame(),
         nullAsNothing(std::move(callback)));
}

void ChallengeService::hardcoreChallengeRanking(ServiceCallback callback) {
    send(model_, ChallengeModel::bigWarRanking(), Delivery::asItCame(), nullAsNothing(std::move(callback)));
}

// Unlike challengeStart, whose callback finds the user under User in the reply, this one hands
// over the user record directly, so the two callbacks are not interchangeable.
void ChallengeService::hardcoreChallengeStart(ServiceCallback callback) {
    send(model_, ChallengeModel::bigWarStart(), Delivery::userOrCode(), std::move(callback));
}

void ChallengeService::getHardcoreChallengeResource(int heroId, int64_t leadership,
                                                    ServiceCallback callback) {
    send(model_, ChallengeModel::getResourceDraftM(heroId, leadership), Delivery::asItCame(),
         nullAsNothing(std::move(callback)));
}

}  // namespace libs::service
