#pragma once

#include <cstdint>
#include <optional>

#include "libs/model/ChallengeModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The gateway and hardcore gateway ladders: the day's entries, the hardcore battle cost, the rankings, and
// the static stage lists and lap difficulties.
class ChallengeService : public GameService {
  public:
    explicit ChallengeService(const libs::model::ModelContext& context) : model_(context) {}

    // "ChallengeStart" (no values): the reply on success ({User}), else the code.
    void challengeStart(ServiceCallback callback);
    // "ChallengeRanking", "BigWarRanking" (no values): the reply as it came, a bare list of ranking rows; a
    // JSON null reply as nothing.
    void challengeRanking(ServiceCallback callback);
    void hardcoreChallengeRanking(ServiceCallback callback);
    // "BigWarStart" (no values): the user record itself on success, else the code.
    void hardcoreChallengeStart(ServiceCallback callback);
    // "GetResourceDraftM": the commander's hero id, the corps' leadership. The reply as it came ({Gold,
    // Lumber, Stone, Iron, Items}); a JSON null reply as nothing.
    void getHardcoreChallengeResource(int heroId, int64_t leadership, ServiceCallback callback);

    platform::Rows getChallengeNPCList() const { return model_.getChallengeNPCList(); }
    platform::Rows getHardcoreChallengeNPCList() const { return model_.getHardcoreChallengeNPCList(); }
    std::optional<platform::Row> getChallengeDif(int lap) const { return model_.getChallengeDif(lap); }
    std::optional<platform::Row> getHardcoreChallengeDif(int lap) const {
        return model_.getHardcoreChallengeDif(lap);
    }

  private:
    libs::model::ChallengeModel model_;
};

}  // namespace libs::service
